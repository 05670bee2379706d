#!/usr/bin/env bash
# One lesson through all sixteen exercises, as a pupil does it: each opened
# from its section of the main menu and one question answered. The typed ones
# are answered wrong twice and given up; the pointing and choice ones are
# clicked target after target, option after option, until one is judged
# right. Each answered window is left by "Меню", the last by its red cross;
# the summary is written and the report printed. There is no printer here, so
# the report is saved as an A5 PDF in the documents folder; the program says
# so and ends once that is acknowledged.
#
# Every click is checked at once for what it adds to the results file (the
# wrong text, the right text of a first answer, nothing after wrong ones, the
# give-up text), and at the end the whole file byte for byte (only the date
# and time of its header vary) and the PDF's text line by line.
#
# With E2E_SHOTS=<folder>, a screenshot of each window is kept after its last
# wrong answer; E2E_SIZE (default 1280x1024) sets the screen.
here=$(dirname "$0")
source "$here/lib.sh"
e2e_start "$1" "${E2E_SIZE:-1280x1024}"

wx=$(e2e_window_left)
# A point of an exercise window, from twips in it.
px() { echo $((wx + ${1%.*} / 15)); }
py() { echo $((wy + ${1%.*} / 15)); }
band() { e2e_geom "$wx" "$wy" 733 25; }
region() { e2e_geom $((wx + 5)) "$(py "$1")" 723 "$2"; }

shot() {
    [ -n "${E2E_SHOTS:-}" ] || return 0
    mkdir -p "$E2E_SHOTS"
    import -window root "$E2E_SHOTS/$1-${E2E_SCREEN_W}x${E2E_SCREEN_H}.png"
}

# What the lesson has written so far, built as the clicks are judged.
attempts=""
correct_list=""
wrong_list=""
right_count=0
questions=0

# What a click added to the results file, which must only grow.
logged_before=""
note_results() { logged_before=$(e2e_results); }
gained() {
    local now
    now=$(e2e_results)
    [ "${now:0:${#logged_before}}" = "$logged_before" ] ||
        fail "the results file changed before its end: $(printf '%q' "$now")"
    printf '%s' "${now:${#logged_before}}"
}

# --- Opening an exercise ----------------------------------------------------------

# From a section of the menu bar, as the pointer does it: resting on
# the bar's free part and then on the menu's work area puts the bar and the
# panels back; resting on the item highlights it and resting on its
# highlighted form drops the section's panel (the pointer moves on a pixel at
# a time until it has). The item: the middle of its caption and its left
# edge, where the panel drops (pixels); the button: left, top, width twips in
# the panel.
open_exercise() {
    local item_x panel_x left top width drop k deadline
    read -r item_x panel_x <<<"$1"
    read -r left top width <<<"$2"
    drop=$(e2e_geom "$panel_x" $(($(e2e_bar_bottom) + 2)) 100 20)
    _one_colour() { [ "$(import -window root -crop "$drop" +repage -format %k info: 2>/dev/null)" = 1 ]; }
    _dropped() { ! _one_colour; }
    LC_ALL=C.UTF-8 xdotool mousemove $((E2E_SCREEN_W - 100)) 46 \
        mousemove $((E2E_SCREEN_W - 30)) $((E2E_SCREEN_H - 30))
    e2e_wait_until 10 "no panel under the bar" _one_colour
    for ((k = 0; ; k++)); do
        LC_ALL=C.UTF-8 xdotool mousemove $((item_x + k % 4)) $((46 + k % 2))
        deadline=$(($(e2e_now) + 500000))
        until _dropped || [ "$(e2e_now)" -gt "$deadline" ]; do
            sleep 0.05 # the polling interval
        done
        _dropped && break
        [ "$k" -lt 10 ] || fail "the panel of the item at $item_x did not drop"
    done
    e2e_wait_region_settle 10 "the section's panel" "$drop"
    wy=$(e2e_bar_bottom)
    e2e_click_shows $((panel_x + (left + width / 2) / 15)) $((wy + (top + 127) / 15)) "$(band)" "$3"
}

# --- Answering ---------------------------------------------------------------------

# A typed window (Ответы at 2207.5 and the given top): a text that names
# nothing typed twice, each judged wrong, then Сдаюсь (usable from the second
# wrong answer), which logs the give-up, hides the window and hands the menu
# back. The summary counts it as wrong twice and given up.
typed_give_up() {
    local code=$1 top=$2 no=$3 cancel=$4 listed=$5 attempt before
    for attempt in 1 2; do
        e2e_click "$(px $((2208 + 2010 + 922)))" "$(py $((top + 180 + 172)))"
        LC_ALL=C.UTF-8 xdotool key ctrl+a BackSpace
        e2e_type "ля-ля"
        note_results
        e2e_click_logged "$(px $((2208 + 4350 + 427)))" "$(py $((top + 240 + 135)))" \
            "$code: wrong answer $attempt"
        [ "$(gained)" = "$no" ] || fail "$code: wrong answer $attempt logged $(printf '%q' "$(gained)")"
    done
    shot "$code"
    note_results
    before=$(e2e_region_sig "$(band)")
    e2e_click_logged "$(px $((2208 + 5460 + 427)))" "$(py $((top + 240 + 135)))" "$code: Сдаюсь"
    e2e_wait_region_change 10 "$code to close" "$(band)" "$before"
    [ "$(gained)" = "$cancel" ] || fail "$code: Сдаюсь logged $(printf '%q' "$(gained)")"
    attempts+="$no$no$cancel"
    wrong_list+="$listed/2/0 "
    questions=$((questions + 1))
}

# Clicks "x y" points in turn until one is judged right: a wrong one logs the
# wrong text, a right first click the right text, a right one after wrong
# ones nothing.
until_right() {
    local code=$1 yes=$2 no=$3 verdicts=$4 wrongs=0 k=0 x y got
    shift 4
    for point in "$@"; do
        k=$((k + 1))
        read -r x y <<<"$point"
        note_results
        e2e_click_judged "$x" "$y" "$verdicts" "$code: click $k at $x,$y"
        got=$(gained)
        if [ "$got" = "$no" ]; then
            wrongs=$((wrongs + 1))
            attempts+=$no
            shot "$code"
            continue
        fi
        if [ "$wrongs" = 0 ]; then
            [ "$got" = "$yes" ] ||
                fail "$code: a right first click logged $(printf '%q' "$got")"
            attempts+=$got
            correct_list+=" $code"
            right_count=$((right_count + 1))
        else
            [ -z "$got" ] || fail "$code: a right click after wrong ones logged $(printf '%q' "$got")"
            wrong_list+="$code/$wrongs "
        fi
        questions=$((questions + 1))
        echo "$code: right at click $k after $wrongs wrong"
        return 0
    done
    fail "$code: nothing was judged right"
}

# The options of a choice window whose Ответы is at left, top, clicked in the
# given order; their design centres in Ответы, 360 down. The right text of
# the fourth option has a space more in front.
choose() {
    local code=$1 left=$2 top=$3 yes=$4 no=$5 order=$6 centres k points=()
    read -r -a centres <<<"$7"
    for k in $order; do
        points+=("$(px $((${left%.*} + ${centres[$((k - 1))]}))) $(py $((${top%.*} + 360 + 135)))")
    done
    [ "${order%% *}" != 4 ] || yes=" $yes"
    until_right "$code" "$yes" "$no" "$(region $((${top%.*} + 825 + 30)) 300)" "${points[@]}"
}

# Меню in Frame9 (at 962.5 and the given top) hands the window's counts to the
# summary and the menu back.
leave_by_menu() {
    local before
    before=$(e2e_region_sig "$(band)")
    note_results
    e2e_click "$(px $((962 + 960 + 367)))" "$(py $(($1 + 90 + 120)))"
    e2e_wait_region_change 10 "the menu back" "$(band)" "$before"
    [ -z "$(gained)" ] || fail "Меню logged $(printf '%q' "$(gained)")"
}

# --- The notes section ---------------------------------------------------------------

# The sections' items on the bar: the middle of the caption and the left edge
# of the panel (pixels; the program carries its fonts, so the bar is laid out
# alike on every screen).
notes="40 0" keys="160 95"

e2e_start_standalone "Иванов"

open_exercise "$notes" "140 120 1740" "Н1"
typed_give_up Н1 2270 " Н1 - нет," " Н1 - пропуск, " Н1

# Н2: the notes from left to right, "centre step" (зад2 at 242.5, 1160; the
# staff's top line 505 twips under its top, a step 53.5 twips).
open_exercise "$notes" "120 420 1725" "Н2"
points=()
for note in "1560 -1" "2272 4" "2962 0" "3322 10" "4222 2" "5092 -2" "5632 8" "6232 6" "7057 1" \
    "7320 9" "7987 3" "8857 5" "9697 7"; do
    read -r cx step <<<"$note"
    points+=("$((wx + (2425 + cx * 10) / 150)) $(((wy * 150 + (1160 + 505) * 10 + (8 - step) * 535) / 150))")
done
until_right N2 " N2 - yes," " N2 - no," "$(region $((1160 + 1785 + 30)) 280)" "${points[@]}"
leave_by_menu 7254

open_exercise "$notes" "120 720 1995" "Н3"
typed_give_up Н3 2270 " Н3 - нет," " Н3 - пропуск, " Н3

# Н4 and Н6: the notes at "x:y" twips in зад2 (242.5, 1160), left to right.
notes_at() {
    local place
    for place in "$@"; do
        echo "$((wx + (242 + ${place%:*}) / 15)) $((wy + (1160 + ${place#*:}) / 15))"
    done
}
open_exercise "$notes" "120 1020 1905" "Н4"
mapfile -t points < <(notes_at 1620:977 2272:735 2962:945 3322:420 4222:835 5092:1050 5632:525 \
    6232:625 7057:900 7350:477 7987:790 8857:690 9697:590)
until_right N4 " N2 - yes," " N2 - no," "$(region 3100 60)" "${points[@]}"
leave_by_menu 7254

open_exercise "$notes" "120 1320 1950" "Н5"
typed_give_up Н5 2270 " Н5 - no," " Н5 - cancel, " Н5

open_exercise "$notes" "120 1620 1935" "Н6"
mapfile -t points < <(notes_at 1560:967 2272:725 2962:935 3322:420 4222:825 5092:1050 5632:505 \
    6232:615 7057:890 7320:457 7987:780 8857:680 9697:570)
until_right Н6 " Н6 - да," " Н6 - нет," "$(region 2720 60)" "${points[@]}"
leave_by_menu 7254

open_exercise "$notes" "120 1920 2055" "Н7"
choose Н7 1337.5 2350.6 " Н7 - да, " " Н7 - нет, " "1 2 3 4" "1057 3112 5182 7192"
leave_by_menu 7905

open_exercise "$notes" "120 2220 2085" "Н8"
typed_give_up Н8 2270 " Н8 - нет," " Н8 - пропуск, " N8

# --- The keyboard section --------------------------------------------------------------

open_exercise "$keys" "60 60 2130" "К1"
typed_give_up K1 3170 " K1 - нет," " K1 - пропуск, " K1

# К2: the white keys of the second octave from фа, at their feet (the 25 keys
# fill 700, 630, 8895 x 1680 in зад2 at 362.5, 475).
open_exercise "$keys" "60 360 2130" "К2"
points=()
for n in 7 8 9 10 11 12 13; do
    points+=("$((wx + (10625 + (54 + 100 * n) * 88950 / 2508) / 150)) $((wy + (475 + 630 + 1500) / 15))")
done
until_right K2 " K2 - да," " K2 - нет," "$(region 3510 40)" "${points[@]}"
leave_by_menu 7254

open_exercise "$keys" "60 660 2130" "К3"
typed_give_up K3 2930 " K3 - нет," " K3 - пропуск, " K3

# К4: the black keys of the first octave from ре диез (their middles in
# hundredths of a white key; the keyboard fills 420, 480, 9615 x 1695 in зад2
# at 257.5, 475, its 28.08 keys beginning 0.46 in).
open_exercise "$keys" "60 960 2130" "К4"
points=()
for middle in 110 286 400 514 690; do
    points+=("$((wx + (6775 + (middle - 46) * 96150 / 2808) / 150)) $((wy + (475 + 480 + 500) / 15))")
done
until_right K4 " K4 - да," " K4 - нет," "$(region 3360 40)" "${points[@]}"
leave_by_menu 7254

# --- Chords, intervals, meter and keys ---------------------------------------------------

open_exercise "277 251" "60 390 1875" "А1"
typed_give_up А1 2030 " А1 - нет," " А1 - пропуск, " А1

# The choice windows' options: design centres in Ответы at 1172.5, 1905.
centres="1192 3262 5437 7477"
open_exercise "277 251" "60 90 2025" "И1"
choose И1 1172.5 1905 " И1 - да, " " И1 - нет, " "1 2 3 4" "$centres"
leave_by_menu 8648

open_exercise "331 313" "120 60 2175" "M1"
choose M1 1172.5 1905 " M1 - yes, " " M1 - no, " "1 2 3 4" "$centres"
leave_by_menu 8648

# The last: options from the fourth (a right first answer there has its own
# text), then the window's red cross, which brings the results window.
open_exercise "397 358" "120 60 1695" "Тн1"
choose Тн1 1172.5 1905 " Тн1 - да, " " Тн1 - нет, " "4 3 2 1" "$centres"
e2e_click_shows "$(px $((10560 + 180)))" "$(py $((18 + 180)))" "$(band)" "the results window"

# --- The results window: summary, print, end ----------------------------------

rx=$wx ry=$(e2e_bar_bottom)
# Its red cross (330 twips square, 20 down at the right) writes the summary
# and asks about printing in Frame2 (5145 x 555, centred under the stacked
# panels); Да and then OK stand at 120, 180 in it.
frame2_top=$((412 + 615 + 50 + 555 + 50 + 2745 + 50 + 495 + 50))
frame2_left=$(((11000 - 5145) / 2))
frame2=$(e2e_geom $((rx + frame2_left / 15)) $((ry + frame2_top / 15)) $((5145 / 15)) $((555 / 15)))
before=$(e2e_region_sig "$frame2")
e2e_click_logged $((rx + (11000 - 165) / 15)) $((ry + (20 + 165) / 15)) "the summary"
e2e_wait_region_change 10 "the question about printing" "$frame2" "$before"
yes_x=$((rx + (frame2_left + 120 + 322) / 15)) yes_y=$((ry + (frame2_top + 180 + 135) / 15))
e2e_click_shows "$yes_x" "$yes_y" "$frame2" "the request for A5 paper"
e2e_click "$yes_x" "$yes_y"

documents="$HOME/Documents"
_e2e_pdf_saved() { compgen -G "$documents/Иванов *.pdf" >/dev/null; }
e2e_wait_until 30 "the report saved as a PDF in $documents" _e2e_pdf_saved
pdf=$(compgen -G "$documents/Иванов *.pdf" | head -n1)
# The message that says where the report went; Enter acknowledges it and
# the program ends.
e2e_wait_region_settle 10 "the message about the report" "$(e2e_geom 0 0 "$E2E_SCREEN_W" "$E2E_SCREEN_H")"
LC_ALL=C.UTF-8 xdotool key Return
e2e_wait_exit 10 "the message acknowledged"

# --- What the lesson left ------------------------------------------------------

[ "$questions" = 16 ] || fail "$questions questions answered, not one in each of the sixteen exercises"
content=$(e2e_results)
header_re=$'^\r\n\r\nЗвуколад      [0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2}Иванов'
[[ "$content" =~ $header_re ]] || fail "no header: $(printf '%q' "$content")"
expected="$attempts"$'\r\n'
expected+=" Общее количество вопросов:  $questions  Количество правильных ответов: $right_count "
expected+=", правильные ответы: $correct_list, неправильные ответы: $wrong_list"$'\r'
[ "${content#"${BASH_REMATCH[0]}"}" = "$expected" ] ||
    fail "unexpected results file: $(printf '%q' "$content"), expected after the header: $(printf '%q' "$expected")"

pdfinfo "$pdf" | grep -Eq 'Page size: +4(19|20)(\.[0-9]+)? x 595(\.[0-9]+)? pts \(A5\)' ||
    fail "the report is not on A5: $(pdfinfo "$pdf")"
text=$(pdftotext -layout "$pdf" - | sed 's/^ *//; s/ *$//' | grep -v '^\s*$' | tr -d '\f')
mapfile -t lines <<<"$text"
[ "${lines[0]}" = "Результаты работы на Звуколаде" ] || fail "PDF: ${lines[0]}"
header_re="^[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2}Иванов, вопросов $questions , правильных ответов $right_count\$"
[[ "${lines[1]}" =~ $header_re ]] || fail "PDF: ${lines[1]}"
[ "${lines[2]}" = "Неправильные ответы:" ] || fail "PDF: ${lines[2]}"
# Each list may take several lines; joined by spaces they are the list.
i=3 wrongs="" rights=""
while [ "$i" -lt "${#lines[@]}" ] && [ "${lines[$i]}" != "Правильные ответы:" ]; do
    wrongs+="${wrongs:+ }${lines[$i]}" i=$((i + 1))
done
[ "$i" -lt "${#lines[@]}" ] || fail "PDF: no list of right answers"
for ((i++; i < ${#lines[@]}; i++)); do rights+="${rights:+ }${lines[$i]}"; done
trimmed() { sed 's/^ *//; s/ *$//' <<<"$1"; }
[ "$wrongs" = "$(trimmed "$wrong_list")" ] || fail "PDF wrong answers: $wrongs"
[ "$rights" = "$(trimmed "$correct_list")" ] || fail "PDF right answers: $rights"
echo "PASS: $(printf '%q' "$content")"
echo "PDF: $(printf '%s | ' "${lines[@]}")"
