#!/usr/bin/env bash
# A pupil opens Н1 from the main menu, answers wrong twice, gives up and
# finishes the lesson: the results file holds the header, the three attempt
# texts and the summary line, byte for byte.
here=$(dirname "$0")
source "$here/lib.sh"
e2e_start "$1" 1280x1024

e2e_start_standalone "Иванов"
sleep 0.5

# The "Нотный стан" item of the menu bar, then its highlighted form, then В_0.
e2e_open_notes_panel
e2e_click $(((140 + 870) / 15)) $(((981 + 120 + 127) / 15))

# В0 is 7800 twips (520 pixels) high; Ответы sits at 2207.5, 2270 in it.
read -r wx wy < <(window_of_height 520)
box_x=$((wx + (2208 + 2010 + 922) / 15)) box_y=$((wy + (2270 + 180 + 172) / 15))
ok_x=$((wx + (2208 + 4350 + 427) / 15)) ok_y=$((wy + (2270 + 240 + 135) / 15))
give_up_x=$((wx + (2208 + 5460 + 427) / 15))
for attempt in 1 2; do
    e2e_click "$box_x" "$box_y"
    e2e_type "До"
    e2e_click "$ok_x" "$ok_y"
done
e2e_click "$give_up_x" "$ok_y"

# The menu's finish icon, then the results window's own (about 9800 twips high).
e2e_click $(((19200 - 15 - 180) / 15)) $(((22 + 180) / 15))
read -r rx ry < <(window_of_height 600 700)
e2e_click $((rx + (11000 - 165) / 15)) $((ry + (20 + 165) / 15))

n=0
until e2e_results 2>/dev/null | grep -q "неправильные ответы"; do
    sleep 0.1
    n=$((n + 1))
    [ $n -lt 50 ] || fail "no summary line: $(e2e_results | od -c | tail -5)"
done
content=$(e2e_results)
expected_re=$'^\r\n\r\nЗвуколад      [0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2}Иванов'
expected_re+=$' Н1 - нет, Н1 - нет, Н1 - пропуск, \r\n'
expected_re+=$' Общее количество вопросов:  1  Количество правильных ответов: 0 '
expected_re+=$', правильные ответы: , неправильные ответы: Н1/2/0 \r$'
[[ "$content" =~ $expected_re ]] || fail "unexpected results file: $(printf '%q' "$content")"
echo "PASS: $(printf '%q' "$content")"
