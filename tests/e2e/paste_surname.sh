#!/usr/bin/env bash
# A surname pasted with a line break and a forged summary after it: the box
# takes it on one line, without the digits, and the results file gets the
# header and, at the end of the lesson, one summary line, nothing forged.
here=$(dirname "$0")
source "$here/lib.sh"
e2e_start "$1" 1280x1024

forged=$'Иванов\r\n Общее количество вопросов: 10  Количество правильных ответов: 10 '
printf '%s' "$forged" | xclip -selection clipboard -i
e2e_focus
LC_ALL=C.UTF-8 xdotool key ctrl+v
e2e_click_shows $(((7189 + 1485) / 15)) $(((9330 + 450) / 15)) \
    "$(e2e_geom 0 0 "$E2E_SCREEN_W" 27)" "the main menu"
e2e_wait_until 10 "the lesson header" test -s "$E2E_RESULTS_FILE"

# Finish at once: the menu's finish icon, the results window's finish icon
# (the summary), then Нет to printing (as in finish_lesson.sh).
rx=$(e2e_window_left) ry=$(e2e_bar_bottom)
e2e_click_shows $(((19200 - 360 - 15 + 180) / 15)) $(((405 - 360) / 2 / 15 + 12)) \
    "$(e2e_geom "$rx" "$ry" 733 25)" "the results window"
frame2_top=$((412 + 615 + 50 + 555 + 50 + 2745 + 50 + 495 + 50))
frame2_left=$(((11000 - 5145) / 2))
frame2=$(e2e_geom $((rx + frame2_left / 15)) $((ry + frame2_top / 15)) $((5145 / 15)) $((555 / 15)))
before=$(e2e_region_sig "$frame2")
e2e_click_logged $((rx + (11000 - 165) / 15)) $((ry + (20 + 165) / 15)) "the summary"
e2e_wait_region_change 10 "the question about printing" "$frame2" "$before"
e2e_click $((rx + (frame2_left + 4110 + 322) / 15)) $((ry + (frame2_top + 180 + 135) / 15))
e2e_wait_exit 10 "the answer Нет"

content=$(e2e_results)
lines=$(printf '%s' "$content" | grep -c $'\r$' || true)
header_re=$'^\r\n\r\nЗвуколад      [0-9.]+ [0-9:]+Иванов Общее количество вопросов:   Количество правильных ответов:  \r\n'
header_re+=$' Общее количество вопросов:  0  Количество правильных ответов: 0 , правильные ответы: , неправильные ответы: \r$'
[[ "$content" =~ $header_re ]] || fail "unexpected results file: $(printf '%q' "$content")"
# Two blank lines, the header and the summary: nothing else.
[ "$lines" = 4 ] || fail "$lines lines instead of 4: $(printf '%q' "$content")"
echo "PASS: $(printf '%q' "$content")"
