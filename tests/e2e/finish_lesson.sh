#!/usr/bin/env bash
# A pupil starts a lesson, finishes it at once with the menu's finish icon,
# finishes again in the results window and answers "Нет" to printing: the
# program ends and the results file ends with the summary of 0 questions.
here=$(dirname "$0")
source "$here/lib.sh"
e2e_start "$1" 1280x1024

e2e_start_standalone "Петров"

# The menu's finish icon: 24 x 24 pixels at the right end of the title bar,
# its left 15 twips short of the edge (screen 19200 twips wide). The results
# window hangs under the menu's bar, centred.
rx=$(e2e_window_left) ry=$(e2e_bar_bottom)
e2e_click_shows $(((19200 - 360 - 15 + 180) / 15)) $(((405 - 360) / 2 / 15 + 12)) \
    "$(e2e_geom "$rx" "$ry" 733 25)" "the results window"

# Its finish icon is 330 twips square at the window's top right, 20 twips
# down; it writes the summary and shows Frame2, the question about printing.
# The panels stack from 1.1 x 375 down, each 50 below the one above: Задание
# 615, Оц 555, Рез 2745, Frame1 495 high; Frame2 is centred (5145 x 555) and
# Нет sits at 4110, 180 in it (645 x 270).
frame2_top=$((412 + 615 + 50 + 555 + 50 + 2745 + 50 + 495 + 50))
frame2_left=$(((11000 - 5145) / 2))
frame2=$(e2e_geom $((rx + frame2_left / 15)) $((ry + frame2_top / 15)) $((5145 / 15)) $((555 / 15)))
before=$(e2e_region_sig "$frame2")
e2e_click_logged $((rx + (11000 - 165) / 15)) $((ry + (20 + 165) / 15)) "the summary"
e2e_wait_region_change 10 "the question about printing" "$frame2" "$before"

e2e_click $((rx + (frame2_left + 4110 + 322) / 15)) $((ry + (frame2_top + 180 + 135) / 15))
e2e_wait_window_gone 10
e2e_wait_exit 10 "the answer Нет"

content=$(e2e_results)
summary=$' Общее количество вопросов:  0  Количество правильных ответов: 0 , правильные ответы: , неправильные ответы: \r'
last_line=$(printf '%s' "$content" | tail -n1)
[ "$last_line" = "$summary" ] || fail "unexpected last line: $(printf '%q' "$last_line")"
[ "$(printf '%s' "$content" | grep -c 'Общее количество вопросов')" = 1 ] || fail "not one summary"
header_re='Звуколад      [0-9.]+ [0-9:]+Петров'
[[ "$content" =~ $header_re ]] || fail "no header: $(printf '%q' "$content")"
echo "PASS: program ended, summary written: $(printf '%q' "$last_line")"
