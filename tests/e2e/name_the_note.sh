#!/usr/bin/env bash
# A pupil opens Н1 from the main menu, answers wrong twice, gives up and
# finishes the lesson: the results file holds the header, the three attempt
# texts and the summary line, byte for byte.
here=$(dirname "$0")
source "$here/lib.sh"
e2e_start "$1" 1280x1024

e2e_start_standalone "Иванов"

# The "Нотный стан" item of the menu bar, then its highlighted form, then В_0
# (140, 120, 1740 x 255 twips in the panel under the bar). В0 hangs under the
# bar; its title band (no text box there) shows it has opened.
e2e_open_notes_panel
wx=$(e2e_window_left) wy=$(e2e_bar_bottom)
e2e_click_shows $(((140 + 870) / 15)) $((wy + (120 + 127) / 15)) "$(e2e_geom "$wx" "$wy" 733 25)" "В0"

# Ответы sits at 2207.5, 2270 in В0.
box_x=$((wx + (2208 + 2010 + 922) / 15)) box_y=$((wy + (2270 + 180 + 172) / 15))
ok_x=$((wx + (2208 + 4350 + 427) / 15)) ok_y=$((wy + (2270 + 240 + 135) / 15))
give_up_x=$((wx + (2208 + 5460 + 427) / 15))
for attempt in 1 2; do
    e2e_click "$box_x" "$box_y"
    e2e_type "До"
    e2e_click_logged "$ok_x" "$ok_y" "wrong answer $attempt"
done
# Сдаюсь logs the give-up and closes В0; the menu comes back and lays its bar
# out anew.
before=$(e2e_region_sig "$(e2e_geom "$wx" "$wy" 733 25)")
e2e_click_logged "$give_up_x" "$ok_y" "Сдаюсь"
e2e_wait_region_change 10 "В0 to close" "$(e2e_geom "$wx" "$wy" 733 25)" "$before"

# The menu's finish icon, then the results window's own, 330 twips square at
# the window's top right, 20 twips down.
rx=$(e2e_window_left) ry=$(e2e_bar_bottom)
e2e_click_shows $(((19200 - 15 - 180) / 15)) $(((22 + 180) / 15)) "$(e2e_geom "$rx" "$ry" 733 25)" \
    "the results window"
e2e_click_logged $((rx + (11000 - 165) / 15)) $((ry + (20 + 165) / 15)) "the summary"

e2e_wait_until 10 "the summary line" eval 'e2e_results | grep -q "неправильные ответы"'
content=$(e2e_results)
expected_re=$'^\r\n\r\nЗвуколад      [0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2}Иванов'
expected_re+=$' Н1 - нет, Н1 - нет, Н1 - пропуск, \r\n'
expected_re+=$' Общее количество вопросов:  1  Количество правильных ответов: 0 '
expected_re+=$', правильные ответы: , неправильные ответы: Н1/2/0 \r$'
[[ "$content" =~ $expected_re ]] || fail "unexpected results file: $(printf '%q' "$content")"
echo "PASS: $(printf '%q' "$content")"
