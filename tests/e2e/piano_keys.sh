#!/usr/bin/env bash
# A pupil works through the piano-keyboard section: К1, К2, К3 and К4 opened
# from the main menu, each question answered wrong once and then right, and
# the lesson finished from К4. What the question asks is read off the screen:
# the red keys of К1 and К3, the asked name of К2 and К4. In К2 a click on a
# black key (over the columns of two white keys) is no answer; in К4 the
# answers are black keys. The results file holds the header, one wrong text
# per exercise with a Latin K and the summary, byte for byte.
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/read_text.sh"
e2e_start "$1" 1280x1024

syllables=(фа соль ля си до ре ми) # the white keys from фа
letters=FGABCDE

# The runs of one colour along a row of the screen: "r g b first last" each.
row_runs() {
    import -window root -crop "${3}x1+${1}+${2}" +repage -depth 8 txt:- 2>/dev/null |
        awk -F'[ ,:()]+' -v x0="$1" 'NR > 1 {
            c = $3 " " $4 " " $5
            if (c != last) { if (last != "") print last, start, x0 + $1 - 1; start = x0 + $1; last = c }
        } END { print last, start, x0 + $1 }'
}

# A keyboard read along a row: its left and right edges (the keys' edge
# colour) and the middle of the first red run.
read_keyboard() {
    row_runs "$@" | awk '
        $1 == 40 && $2 == 40 && $3 == 40 { if (left == "") left = $4; right = $5 }
        $1 > 180 && $2 < 80 && $3 < 80 && red == "" { red = int(($4 + $5) / 2) }
        END { if (left == "" || red == "") exit 1; print left, right, red }'
}

# Opens the exercise of the keyboard panel's k-th button (0 to 3); sets wx, wy.
open_exercise() {
    e2e_open_keyboard_panel
    wx=$(e2e_window_left) wy=$(e2e_bar_bottom)
    e2e_click_shows 170 $((wy + (60 + 300 * $1 + 127) / 15)) "$(e2e_geom "$wx" "$wy" 733 25)" "$2"
}

# Types an answer into Ответ (emptied first) of a typed window whose Ответы
# is at the given top, and clicks OK.
type_answer() {
    e2e_click $((wx + (2208 + 2010 + 922) / 15)) $((wy + ($1 + 180 + 172) / 15))
    LC_ALL=C.UTF-8 xdotool key ctrl+a BackSpace
    e2e_type "$2"
    e2e_click $((wx + (2208 + 4350 + 427) / 15)) $((wy + ($1 + 240 + 135) / 15))
}

# Меню in Frame9 (at 962.5 and the given top): back to the main menu.
back_to_menu() {
    e2e_click_shows $((wx + (962 + 960 + 367) / 15)) $((wy + ($1 + 90 + 120) / 15)) \
        "$(e2e_geom "$wx" "$wy" 733 25)" "the main menu over $2"
}

e2e_start_standalone "Сидоров"

# К1 (P0): the task panel at 767.5, 475 holds the keyboard (19 white keys from
# ми, 1800 twips high at 600 in the panel); a row near the keys' foot shows
# the red white keys. Ответы at 3170, the verdict at 4285, Frame9 at 7905.
open_exercise 0 "К1"
read -r left right red < <(read_keyboard "$wx" $((wy + (475 + 600 + 1650) / 15)) 733) ||
    fail "К1: no red key on the keyboard"
i=$(((red - left) * 19 / (right - left))) # the first red key, 0 the first ми
answer=${syllables[$(((i + 6) % 7))]}
echo "К1: red keys from x=$red: $answer"
verdicts=$(e2e_geom $((wx + 5)) $((wy + 4285 / 15)) 723 40)
before=$(e2e_results_state)
type_answer 3170 "${syllables[$((i % 7))]}" # the name of the key right of it
e2e_wait_results_change 10 "К1: the wrong answer" "$before"
before=$(e2e_region_sig "$verdicts")
type_answer 3170 "$answer"
e2e_wait_region_change 10 "К1: the right answer" "$verdicts" "$before"
back_to_menu 7905 "К1"

# К2 (P1): зад2 at 362.5, 475; the asked syllable after the heading (Label3
# at 5280, 210); the 25 white keys from фа fill 700, 630, 8895 x 1680 in зад2.
open_exercise 1 "К2"
asked=$(e2e_read_text "$(e2e_geom $((wx + (362 + 5280) / 15 - 1)) $((wy + (475 + 210) / 15 - 1)) 70 18)" \
    "${syllables[@]}")
echo "К2 asks: $asked"
n=0
while [ "${syllables[$n]}" != "$asked" ]; do n=$((n + 1)); done
key_x() { # white key $1 (0 the first фа) at $2 hundredths of its width (its middle if not given)
    echo $((wx + (10625 + (4 + 100 * $1 + ${2:-50}) * 88950 / 2508) / 150))
}
key_top=$((wy + (475 + 630) / 15)) foot=$((wy + (475 + 630 + 1500) / 15))
# до диез lies over до and ре, 0.1 key left of their common edge: a click on
# it is no answer, as resting on a white key shows once the click is handled.
wrong=$(((n + 1) % 7))
e2e_clicks_unlogged "К2: a click on до диез" "$(key_x "$wrong")" "$foot" \
    "$(e2e_geom $(($(key_x "$wrong") - 15)) $((foot - 10)) 30 20)" "$(key_x 4 90)" $((key_top + 35))
e2e_click_logged "$(key_x "$wrong")" "$foot" "К2: the wrong key ${syllables[$wrong]}"
verdicts=$(e2e_geom $((wx + 5)) $((wy + 3510 / 15)) 723 40)
e2e_click_judged "$(key_x $((n + 7)))" "$foot" "$verdicts" "К2: the right key $asked"
back_to_menu 7254 "К2"

# К3 (P2): the keyboard at 480 in the task panel; a row through the black
# keys shows the red ones. Ответы at 2930, the verdict at 3865, Frame9 at 8370.
open_exercise 2 "К3"
read -r left right red < <(read_keyboard "$wx" $((wy + (475 + 480 + 640) / 15)) 733) ||
    fail "К3: no red key on the keyboard"
# A black key lies across the edge between its two white keys: the nearest
# edge tells the white key on its left.
i=$((((red - left) * 38 / (right - left) + 1) / 2 - 1))
answer="${syllables[$(((i + 6) % 7))]} диез"
echo "К3: red keys from x=$red: $answer"
verdicts=$(e2e_geom $((wx + 5)) $((wy + 3865 / 15)) 723 40)
before=$(e2e_results_state)
type_answer 2930 "${syllables[$((i % 7))]} диез" # the sharp of the white key on its right
e2e_wait_results_change 10 "К3: the wrong answer" "$before"
before=$(e2e_region_sig "$verdicts")
type_answer 2930 "$answer"
e2e_wait_region_change 10 "К3: the right answer" "$verdicts" "$before"
back_to_menu 8370 "К3"

# К4 (P3): зад2 at 257.5, 475; the asked name after the heading; the keyboard
# (27 white keys from ми and a half ре at each end) fills 420, 480, 9615 x
# 1695 in зад2; the black keys of its first octave from ре диез.
open_exercise 3 "К4"
names=("ми бемоль" "ре диез" "соль бемоль" "фа диез" "ля бемоль" "соль диез" "си бемоль" "ля диез"
    "ре бемоль" "до диез")
asked=$(e2e_read_text "$(e2e_geom $((wx + (257 + 5568) / 15)) $((wy + (475 + 180) / 15 - 1)) 130 18)" \
    "${names[@]}")
echo "К4 asks: $asked"
n=0
while [ "${names[$n]}" != "$asked" ]; do n=$((n + 1)); done
# The middles of the first octave's black keys, ре диез, фа диез, соль диез,
# ля диез and до диез, in hundredths of a white key from the left edge of the
# first ре (half of it on view; the picture's 28.08 keys begin 0.46 in).
middles=(110 286 400 514 690)
black_x() { # black key $1 of the octave $2 (0 the first)
    echo $((wx + (6775 + (${middles[$1]} - 46 + 700 * $2) * 96150 / 2808) / 150))
}
black_y=$((wy + (475 + 480 + 500) / 15))
e2e_click_logged "$(black_x $(((n / 2 + 1) % 5)) 0)" "$black_y" "К4: a wrong black key"
verdicts=$(e2e_geom $((wx + 5)) $((wy + 3360 / 15)) 723 40)
e2e_click_judged "$(black_x $((n / 2)) 2)" "$black_y" "$verdicts" "К4: the right black key"

# The finish icon of К4, 360 twips square, 80 from the right edge, brings the
# results window; its own finish icon writes the summary.
rx=$(e2e_window_left) ry=$(e2e_bar_bottom)
e2e_click_shows $((wx + (10560 + 180) / 15)) $((wy + (18 + 180) / 15)) "$(e2e_geom "$rx" "$ry" 733 25)" \
    "the results window"
e2e_click_logged $((rx + (11000 - 165) / 15)) $((ry + (20 + 165) / 15)) "the summary"

e2e_wait_until 10 "the summary line" eval 'e2e_results | grep -q "неправильные ответы"'
content=$(e2e_results)
expected_re=$'^\r\n\r\nЗвуколад      [0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2}Сидоров'
expected_re+=$' K1 - нет, K2 - нет, K3 - нет, K4 - нет,\r\n'
expected_re+=$' Общее количество вопросов:  4  Количество правильных ответов: 0 '
expected_re+=$', правильные ответы: , неправильные ответы: K1/1 K2/1 K3/1 K4/1 \r$'
[[ "$content" =~ $expected_re ]] || fail "unexpected results file: $(printf '%q' "$content")"
echo "PASS: $(printf '%q' "$content")"
