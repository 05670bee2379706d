#!/usr/bin/env bash
# One lesson through the rest of the notes section, each exercise opened from
# the main menu's notes panel: Н3, Н5 (typed) and Н4, Н6 (pointing) are
# answered wrong once and then tried until right, and left by "Вопросы"; Н8 is
# answered wrong twice and given up. The pupil then finishes the lesson, and
# the results file must be the header, the attempt texts and the summary,
# byte for byte, as the attempts seen on the screen make them.
here=$(dirname "$0")
source "$here/lib.sh"
e2e_start "$1" 1280x1024

e2e_start_standalone "Сидоров"
e2e_open_notes_panel
wx=$(e2e_window_left) wy=$(e2e_bar_bottom)
band=$(e2e_geom "$wx" "$wy" 733 25)

count() { { e2e_results | grep -o -- "$1" || true; } | wc -l; }
attempts=""
rights=""
wrongs=""
correct=0
questions=5 # one question for each exercise opened

# Opens an exercise with its button in the notes panel (120 twips in, at the
# given top and width, 255 high). The menu's bar takes the height of its
# captions when the menu comes back, so the panel and the window hang from
# where the bar ends now.
open_exercise() {
    wy=$(e2e_bar_bottom)
    band=$(e2e_geom "$wx" "$wy" 733 25)
    e2e_click_shows $(((120 + $2 / 2) / 15)) $((wy + ($1 + 127) / 15)) "$band" "$3"
    box_y=$((wy + (2270 + 180 + 172) / 15)) ok_y=$((wy + (2270 + 240 + 135) / 15))
    typed_verdicts=$(e2e_geom $((wx + 5)) $((wy + 2950 / 15)) 723 100)
}

# Вопросы in Frame9 (962.5, 7254): 3900, 120, 1245 x 240 twips. It hands the
# window's counts to the summary and brings the menu back with its panel.
back_to_section() {
    e2e_click_shows $((wx + (962 + 3900 + 622) / 15)) $((wy + (7254 + 120 + 120) / 15)) \
        "$band" "$1: back to the notes panel"
}

# Ответы of a typed window at 2207.5, 2270: the box, OK and Сдаюсь (their
# heights are set when the window opens).
box_x=$((wx + (2208 + 2010 + 922) / 15)) ok_x=$((wx + (2208 + 4350 + 427) / 15))
give_up_x=$((wx + (2208 + 5460 + 427) / 15))

# Types an answer into the emptied box and clicks OK; says "wrong" or "right"
# by whether the results file gained the wrong text.
type_answer() {
    local wrong_text=$1 text=$2 before
    # The click puts the cursor where it falls: End, then the text goes.
    e2e_click "$box_x" "$box_y"
    LC_ALL=C.UTF-8 xdotool key End
    LC_ALL=C.UTF-8 xdotool key --repeat 20 BackSpace
    e2e_type "$text"
    before=$(count "$wrong_text")
    e2e_click_judged "$ok_x" "$ok_y" "$typed_verdicts" "the answer \"$text\""
    if [ "$(count "$wrong_text")" -gt "$before" ]; then echo wrong; else echo right; fi
}

# A typed exercise: "До" (never right), then each possible answer until one
# is right. Adds the attempt texts and the wrong entry.
typed_until_right() {
    local code=$1 wrong_text=$2 wrong=0 verdict
    shift 2
    [ "$(type_answer "$wrong_text" "До")" = wrong ] || fail "$code: \"До\" was judged right"
    wrong=1
    for candidate in "$@"; do
        verdict=$(type_answer "$wrong_text" "$candidate")
        [ "$verdict" = right ] && break
        wrong=$((wrong + 1))
    done
    [ "$verdict" = right ] || fail "$code: no answer was judged right"
    attempts+=$(printf "$wrong_text%.0s" $(seq "$wrong"))
    wrongs+="$code/$wrong "
}

# Clicks a note ("x:y" in twips in зад2, at 242.5, 1160 in the window at its
# first activation, 21 lower later); says "wrong" or "right" by whether the
# results file gained the wrong text.
click_note() {
    local code=$1 no=$2 verdicts=$3 place=$4 before
    before=$(count "$no")
    e2e_click_judged $((wx + (242 + ${place%:*}) / 15)) $((wy + (1160 + lower + ${place#*:}) / 15)) \
        "$verdicts" "$code: the note at $place"
    if [ "$(count "$no")" -gt "$before" ]; then echo wrong; else echo right; fi
}

# A pointing exercise: first a note that answers one question only, then the
# notes from left to right until one is right. Should that first note be
# right, Повтор brings another question, for which it is wrong.
pointing_wrong_then_right() {
    local code=$1 yes=$2 no=$3 verdicts=$4 single=$5 wrong=1 found=
    shift 5
    lower=0
    if [ "$(click_note "$code" "$no" "$verdicts" "$single")" = right ]; then
        attempts+=$yes rights+=" $code" correct=$((correct + 1)) questions=$((questions + 1))
        e2e_click_shows $((wx + (962 + 7530 + 502) / 15)) $((wy + (7254 + 90 + 127) / 15)) \
            "$verdicts" "$code: the next question"
        lower=21
        [ "$(click_note "$code" "$no" "$verdicts" "$single")" = wrong ] ||
            fail "$code: the note at $single answered two questions"
    fi
    for place in "$@"; do
        [ "$place" != "$single" ] || continue
        if [ "$(click_note "$code" "$no" "$verdicts" "$place")" = right ]; then
            found=$place
            break
        fi
        wrong=$((wrong + 1))
    done
    [ -n "$found" ] || fail "$code: no note was judged right"
    attempts+=$(printf "$no%.0s" $(seq "$wrong"))
    wrongs+="$code/$wrong "
}

# Н3 (В_2 at 720): a whole note with a sharp or a flat.
open_exercise 720 1995 "Н3"
typed_until_right "Н3" " Н3 - нет," "си бемоль" "ля бемоль" "ми бемоль" "ре бемоль" \
    "до диез" "ре диез" "фа диез" "соль диез"
back_to_section "Н3"

# Н4 (В_3 at 1020): the notes with their signs; the window writes Н2's texts.
open_exercise 1020 1905 "Н4"
# D flat (1620:977) answers only "D flat".
pointing_wrong_then_right "N4" " N2 - yes," " N2 - no," \
    "$(e2e_geom $((wx + 5)) $((wy + 3100 / 15)) 723 60)" 1620:977 1620:977 2272:735 2962:945 3322:420 4222:835 5092:1050 5632:525 6232:625 7057:900 \
    7350:477 7987:790 8857:690 9697:590
back_to_section "Н4"

# Н5 (В_4 at 1320): a note on the bass staff.
open_exercise 1320 1950 "Н5"
typed_until_right "Н5" " Н5 - no," "до" "ми" "ля" "соль" "ре" "фа" "си"
back_to_section "Н5"

# Н6 (В_5 at 1620): the bass staff, the notes at Н2's places.
open_exercise 1620 1935 "Н6"
# B2 (4222:825) answers only "си", as B3 does.
pointing_wrong_then_right "Н6" " Н6 - да," " Н6 - нет," \
    "$(e2e_geom $((wx + 5)) $((wy + 2720 / 15)) 723 60)" 4222:825 1560:967 2272:725 2962:935 3322:420 4222:825 5092:1050 5632:505 6232:615 7057:890 \
    7320:457 7987:780 8857:680 9697:570
back_to_section "Н6"

# Н8 (В_7 at 2220): wrong twice, then Сдаюсь, which hides the window and
# brings the menu back; the give-up entry starts with a Latin N.
open_exercise 2220 2085 "Н8"
for attempt in 1 2; do
    [ "$(type_answer " Н8 - нет," "шестнадцатая")" = wrong ] || fail "Н8: a rest judged a sixteenth"
done
before=$(e2e_region_sig "$band")
e2e_click_logged "$give_up_x" "$ok_y" "Н8: Сдаюсь"
e2e_wait_region_change 10 "Н8 to close" "$band" "$before"
attempts+=" Н8 - нет, Н8 - нет, Н8 - пропуск, "
wrongs+="N8/2/0 "

# The menu's finish icon, then the results window's own (330 twips square at
# its top right, 20 twips down), which writes the summary.
rx=$(e2e_window_left) ry=$(e2e_bar_bottom)
e2e_click_shows $(((19200 - 15 - 180) / 15)) $(((22 + 180) / 15)) "$(e2e_geom "$rx" "$ry" 733 25)" \
    "the results window"
e2e_click_logged $((rx + (11000 - 165) / 15)) $((ry + (20 + 165) / 15)) "the summary"

e2e_wait_until 10 "the summary line" eval 'e2e_results | grep -q "неправильные ответы"'
content=$(e2e_results)
expected_re=$'^\r\n\r\nЗвуколад      [0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2}'
expected_re+="Сидоров"
expected="$attempts"$'\r\n'
expected+=" Общее количество вопросов:  $questions  Количество правильных ответов: $correct "
expected+=", правильные ответы: $rights, неправильные ответы: $wrongs"$'\r'
[[ "$content" =~ $expected_re ]] || fail "no header: $(printf '%q' "$content")"
[ "${content#"${BASH_REMATCH[0]}"}" = "$expected" ] ||
    fail "unexpected results file: $(printf '%q' "$content"), expected after the header: $(printf '%q' "$expected")"
echo "PASS: $(printf '%q' "$content")"
