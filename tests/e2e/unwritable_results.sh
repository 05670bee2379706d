#!/usr/bin/env bash
# The results file cannot be written when the lesson starts: the teacher's
# folder for it does not exist yet. The message about it stands above the
# main menu (its box over the middle of the screen, the menu's bar darkened
# under the veil), the lesson goes on with the records waiting in the
# journal, and once the folder is made every record reaches the file, once,
# in order, the summary after them.
here=$(dirname "$0")
source "$here/lib.sh"


# The teacher's standalone path leads into a folder that is not there.
class="$E2E_TMP/class"
mkdir -p "$E2E_TMP/home/.config"
printf '[Position]\nff=%s/ms.txt\n' "$class" >"$E2E_TMP/home/.config/zvukolad.ini"
e2e_start "$1" 1280x1024

# Until the folder exists each logged step changes the journal instead.
E2E_RESULTS_FILE="$HOME/.local/share/zvukolad/outbox/journal"
e2e_start_standalone "Иванов"

# "R,G,B" of one pixel of the screen.
pixel() {
    import -window root -crop "1x1+$1+$2" +repage txt:- 2>/dev/null |
        sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}
# The most frequent colour in a part of the screen.
main_colour() {
    import -window root -crop "$1" +repage -format %c histogram:info:- 2>/dev/null |
        sort -rn | head -n1 | sed 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/'
}
middle=$(e2e_geom 590 502 101 21)
_message_on_top() {
    local bar
    bar=$(pixel 1270 40)
    [ "$(main_colour "$middle")" = "255,255,192" ] && [ "${bar%%,*}" -lt 230 ]
}
e2e_wait_until 10 "the message above the main menu" _message_on_top
[ -f "$class/ms.txt" ] && fail "the results file exists without its folder"

# OK has the keyboard: Enter closes the message and the menu is bright again.
before=$(e2e_region_sig "$middle")
LC_ALL=C.UTF-8 xdotool key Return
e2e_wait_region_change 10 "the message to close" "$middle" "$before"
bar=$(pixel 1270 40)
[ "${bar%%,*}" -ge 230 ] || fail "the menu's bar is still darkened: $bar"

# The lesson goes on: Н1, two wrong answers and a give-up (as name_the_note.sh).
e2e_open_notes_panel
wx=$(e2e_window_left) wy=$(e2e_bar_bottom)
e2e_click_shows $(((140 + 870) / 15)) $((wy + (120 + 127) / 15)) "$(e2e_geom "$wx" "$wy" 733 25)" "В0"
box_x=$((wx + (2208 + 2010 + 922) / 15)) box_y=$((wy + (2270 + 180 + 172) / 15))
ok_x=$((wx + (2208 + 4350 + 427) / 15)) ok_y=$((wy + (2270 + 240 + 135) / 15))
give_up_x=$((wx + (2208 + 5460 + 427) / 15))
for attempt in 1 2; do
    e2e_click "$box_x" "$box_y"
    e2e_type "До"
    e2e_click_logged "$ok_x" "$ok_y" "wrong answer $attempt, kept in the journal"
done
before=$(e2e_region_sig "$(e2e_geom "$wx" "$wy" 733 25)")
e2e_click_logged "$give_up_x" "$ok_y" "Сдаюсь, kept in the journal"
e2e_wait_region_change 10 "В0 to close" "$(e2e_geom "$wx" "$wy" 733 25)" "$before"

# The teacher makes the folder: the waiting records arrive by themselves.
mkdir "$class"
E2E_RESULTS_FILE="$class/ms.txt"
_arrived() { [ -f "$E2E_RESULTS_FILE" ] && e2e_results | grep -q "пропуск"; }
e2e_wait_until 20 "the waiting records in the results file" _arrived

rx=$(e2e_window_left) ry=$(e2e_bar_bottom)
e2e_click_shows $(((19200 - 15 - 180) / 15)) $(((22 + 180) / 15)) "$(e2e_geom "$rx" "$ry" 733 25)" \
    "the results window"
# The results window's finish icon writes the summary and asks about
# printing (Frame2, placed as in finish_lesson.sh); "Нет" ends the program,
# which has nothing left to wait for.
frame2_top=$((412 + 615 + 50 + 555 + 50 + 2745 + 50 + 495 + 50))
frame2_left=$(((11000 - 5145) / 2))
frame2=$(e2e_geom $((rx + frame2_left / 15)) $((ry + frame2_top / 15)) $((5145 / 15)) $((555 / 15)))
before=$(e2e_region_sig "$frame2")
e2e_click_logged $((rx + (11000 - 165) / 15)) $((ry + (20 + 165) / 15)) "the summary"
e2e_wait_region_change 10 "the question about printing" "$frame2" "$before"
e2e_click $((rx + (frame2_left + 4110 + 322) / 15)) $((ry + (frame2_top + 180 + 135) / 15))
e2e_wait_exit 10 "the answer Нет"

content=$(e2e_results)
expected_re=$'^\r\n\r\nЗвуколад      [0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2}Иванов'
expected_re+=$' Н1 - нет, Н1 - нет, Н1 - пропуск, \r\n'
expected_re+=$' Общее количество вопросов:  1  Количество правильных ответов: 0 '
expected_re+=$', правильные ответы: , неправильные ответы: Н1/2/0 \r$'
[[ "$content" =~ $expected_re ]] || fail "unexpected results file: $(printf '%q' "$content")"
echo "PASS${E2E_WM:+ under $E2E_WM}: $(printf '%q' "$content")"
