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
# under it at (11132, 6962) with its "OK" at 570, 2190, 945 x 240.
e2e_click $(((11151 + 1612) / 15)) $(((6547 + 157) / 15))
e2e_focus
e2e_type "472918"
e2e_click $(((11132 + 570 + 472) / 15)) $(((6962 + 2190 + 120) / 15))
sleep 0.5
e2e_type 'C:\Comand\sdf.txt'
# "OK" of the window: its main panel is centred, 10395 twips wide, under the
# title; the input panel at 1650, 1110 and the button at 1740, 630, 855 x 270.
title_top=$((15360 * 55 / 1000))
panel_top=$((title_top + 255 + 15360 / 100))
e2e_click $(((19200 - 10395) / 2 / 15 + (1650 + 1740 + 427) / 15)) $(((panel_top + 1110 + 630 + 135) / 15))
settings="$HOME/.config/zvukolad.ini"
grep -qF 'ff=C:\\Comand\\sdf.txt' "$settings" || fail "path not stored: $(cat "$settings" 2>/dev/null)"

mkdir -p "$HOME/.local/share/zvukolad/drives/C/Comand"
e2e_type "Иванов"
e2e_click $(((7189 + 1485) / 15)) $(((9330 + 450) / 15))
file="$HOME/.local/share/zvukolad/drives/C/Comand/sdf.txt"
n=0
until [ -s "$file" ]; do
    sleep 0.1
    n=$((n + 1))
    [ $n -lt 50 ] || fail "no header in $file"
done
content=$(iconv -f WINDOWS-1251 -t UTF-8 "$file")
[[ "$content" == *"Иванов" ]] || fail "unexpected header: $(printf '%q' "$content")"
echo "PASS: the lesson logs to the teacher's path"
