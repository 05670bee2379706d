#!/usr/bin/env bash
# A teacher moves the results file: the access code on the start window opens
# "Замена секретного файла", the path is typed on the (emulated) Russian
# layout starting with the key of the capital "С", and a pupil's standalone
# lesson then writes its header to the new file.
here=$(dirname "$0")
source "$here/lib.sh"
e2e_start "$1" 1280x1024

# Positions on a 1280 x 1024 screen, from the start window's layout in twips:
# the link "Замена секретного файла" at (11151, 6547), 3225 x 315; the panel
# under it at (11132, 6962), 3465 x 2685, with the prompt over its top 555
# twips (the code box is lower) and its "OK" at 570, 2190, 945 x 240.
e2e_click_shows $(((11151 + 1612) / 15)) $(((6547 + 157) / 15)) \
    "$(e2e_geom $((11132 / 15)) $((6962 / 15)) $((3465 / 15)) $((555 / 15)))" "the access code panel"
e2e_focus
e2e_type "472918"
# The window's title, 255 twips high at 5.5 % of the screen's height (15360
# twips), centred: 400 pixels across its middle hold no text box.
title=$(e2e_geom 440 $((15360 * 55 / 1000 / 15)) 400 $((255 / 15)))
e2e_click_shows $(((11132 + 570 + 472) / 15)) $(((6962 + 2190 + 120) / 15)) "$title" \
    "the window Замена секретного файла"
e2e_type 'C:\Comand\sdf.txt'
# "OK" of the window: its main panel is centred, 10395 twips wide, under the
# title; the input panel at 1650, 1110 and the button at 1740, 630, 855 x 270.
# The window closes and the path is stored.
title_top=$((15360 * 55 / 1000))
panel_top=$((title_top + 255 + 15360 / 100))
e2e_click_shows $(((19200 - 10395) / 2 / 15 + (1650 + 1740 + 427) / 15)) $(((panel_top + 1110 + 630 + 135) / 15)) \
    "$title" "the window Замена секретного файла to close"
settings="$HOME/.config/zvukolad.ini"
stored() { grep -qF 'ff=C:\\Comand\\sdf.txt' "$settings" 2>/dev/null; }
e2e_wait_until 10 "the path in $settings (now: $(cat "$settings" 2>/dev/null | tr '\n' ' '))" stored

# The path left the English layout on; the pupil switches to Russian with
# Alt+Shift before typing the surname.
mkdir -p "$HOME/.local/share/zvukolad/drives/C/Comand"
LC_ALL=C.UTF-8 xdotool key alt+shift
e2e_type "Иванов"
e2e_click $(((7189 + 1485) / 15)) $(((9330 + 450) / 15))
file="$HOME/.local/share/zvukolad/drives/C/Comand/sdf.txt"
e2e_wait_until 10 "the header in $file" test -s "$file"
content=$(iconv -f WINDOWS-1251 -t UTF-8 "$file")
[[ "$content" == *"Иванов" ]] || fail "unexpected header: $(printf '%q' "$content")"
echo "PASS: the lesson logs to the teacher's path"
