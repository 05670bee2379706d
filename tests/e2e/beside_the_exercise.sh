#!/usr/bin/env bash
# With Н1 open, a pupil clicks the greyed main menu around it (left, right,
# below, its bar and its finish icon) and presses Alt+Tab and Alt+Shift+Tab:
# whatever the window manager, Н1 stays in front and answers as before, and
# those clicks write nothing to the results file. The program maps one
# top-level window all along.
here=$(dirname "$0")
source "$here/lib.sh"
e2e_start "$1" 1280x1024
e2e_check_one_window "the start window"

e2e_start_standalone "Иванов"
e2e_check_one_window "the main menu"

# В_0 in the notes panel opens Н1 (В0), 733 x 520 pixels, under the bar.
e2e_open_notes_panel
wx=$(e2e_window_left) wy=$(e2e_bar_bottom) ww=733 wh=520
band=$(e2e_geom "$wx" "$wy" "$ww" 25)
e2e_click_shows $(((140 + 870) / 15)) $((wy + (120 + 127) / 15)) "$band" "В0"
e2e_check_one_window "Н1"
shown=$(e2e_region_sig "$band")
before=$(e2e_results)

# The greyed menu: left of Н1, right of it, below it, the bar item "Нотный
# стан" and the menu's finish icon; then the window switching keys.
e2e_click $((wx / 2)) $((wy + wh / 2))
e2e_click $(((wx + ww + E2E_SCREEN_W) / 2)) $((wy + wh / 2))
e2e_click $((wx + ww / 2)) $(((wy + wh + E2E_SCREEN_H) / 2))
e2e_click 40 46
e2e_click $(((19200 - 15 - 180) / 15)) $(((22 + 180) / 15))
e2e_switch_windows Tab
e2e_switch_windows shift+Tab

# Н1 still answers: a wrong syllable typed into Ответ and OK log one attempt
# (as in the lesson, Ответ sits at 2207.5, 2270 in В0). The program takes
# input in order, so the clicks above have been handled by then.
box_x=$((wx + (2208 + 2010 + 922) / 15)) box_y=$((wy + (2270 + 180 + 172) / 15))
ok_x=$((wx + (2208 + 4350 + 427) / 15)) ok_y=$((wy + (2270 + 240 + 135) / 15))
e2e_click "$box_x" "$box_y"
e2e_type "До"
e2e_click_logged "$ok_x" "$ok_y" "the answer after the clicks beside Н1"
after=$(e2e_results)
[ "$after" = "$before Н1 - нет," ] || fail "the results file after the clicks and the answer:" \
    "$(printf '%q' "${after#"$before"}") added"
[ "$(e2e_region_sig "$band")" = "$shown" ] || fail "Н1's title band is no longer in front"
e2e_check_one_window "Н1 after the clicks beside it"
echo "PASS${E2E_WM:+ under $E2E_WM}: Н1 stayed in front; the results file grew by one attempt"
