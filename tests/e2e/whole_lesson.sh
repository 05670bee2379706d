#!/usr/bin/env bash
# One lesson through the exercises of the table below, as a pupil does it:
# each opened from its section of the main menu, one question answered (the
# typed ones wrong twice and given up, the choice ones clicked option after
# option until the right one), the last one finished with its red cross, the
# summary written and the report printed. There is no printer here, so the
# report is saved as an A5 PDF in the documents folder; the program says so
# and ends once that is acknowledged. The results file is checked byte for
# byte (only the date and time of its header vary) and the PDF's text line by
# line against what the clicks made.
#
# To add an exercise, add its row to the table and, where its window differs
# from those here, its layout numbers; the way in, the answering and the
# expected texts are the same for every row of a family.
#
# With E2E_SHOTS=<folder>, a screenshot of each window is kept after its last
# wrong answer; E2E_SIZE (default 1280x1024) sets the screen.
here=$(dirname "$0")
source "$here/lib.sh"
e2e_start "$1" "${E2E_SIZE:-1280x1024}"

# --- The exercises of the lesson --------------------------------------------
#
# code | window | its item on the menu bar: the middle of its caption and its
# left edge, where the section's panel drops (pixels; the program carries its
# fonts, so the bar is laid out alike on every screen) | its button in the
# panel (left, top, width, twips from the panel's top left) | family | how the
# question is left (Меню, or the red cross for the last) | for a choice, the
# order in which the options are clicked.
lesson=(
    "А1|Z2|277 251|60 390 1875|typed|Меню"
    "И1|Z1|277 251|60 90 2025|choice|Меню|1 2 3 4"
    "M1|EE1|331 313|120 60 2175|choice|Меню|1 2 3 4"
    "Тн1|K1|397 358|120 60 1695|choice|finish|4 3 2 1"
)

# The layout of each window (twips, as the windows place their panels): the answer
# panel's left and top at the first activation, its design size, and
# Frame9's top, Меню and Повтор in it.
declare -A answers_left=([Z2]=2207.5 [Z1]=1172.5 [EE1]=1172.5 [K1]=1172.5)
declare -A answers_top=([Z2]=2030 [Z1]=1905 [EE1]=1905 [K1]=1905)
declare -A frame9_top=([Z2]=8370 [Z1]=8648 [EE1]=8648 [K1]=8648)
# The choice windows' options: design centres in Ответы, 360 down, 270 high.
option_centres=(0 1192 3262 5437 7477)

# The texts of each exercise: right (o1 to o3), right on o4, wrong, give-up.
declare -A right_text=([А1]=" А1 - да," [И1]=" И1 - да, " [M1]=" M1 - yes, " [Тн1]=" Тн1 - да, ")
declare -A right_last=([И1]="  И1 - да, " [M1]="  M1 - yes, " [Тн1]="  Тн1 - да, ")
declare -A wrong_text=([А1]=" А1 - нет," [И1]=" И1 - нет, " [M1]=" M1 - no, " [Тн1]=" Тн1 - нет, ")
declare -A give_up_text=([А1]=" А1 - пропуск, ")

# --- Going through them ------------------------------------------------------

wx=$(e2e_window_left)
# A point of a window, from twips in it.
px() { echo $((wx + ${1%.*} / 15)); }
py() { echo $((wy + ${1%.*} / 15)); }
band() { e2e_geom "$wx" "$wy" 733 25; }

# How many times a text stands in the results file.
occurrences() {
    local content
    content=$(e2e_results 2>/dev/null || true)
    awk -v RS='\x01' -v t="$1" '{ n = 0; while ((i = index($0, t)) > 0) { n++; $0 = substr($0, i + length(t)) } print n }' <<<"$content"
}

shot() {
    [ -n "${E2E_SHOTS:-}" ] || return 0
    mkdir -p "$E2E_SHOTS"
    import -window root "$E2E_SHOTS/$1-${E2E_SCREEN_W}x${E2E_SCREEN_H}.png"
}

# The part of the screen where an item's panel drops: one colour, the menu's
# work area, while no panel is open.
panel_region() { e2e_geom "$1" $(($(e2e_bar_bottom) + 2)) 100 20; }
colours() { import -window root -crop "$1" +repage -format %k info: 2>/dev/null; }
_panel_closed() { [ "$(colours "$region")" = 1 ]; }
_panel_open() { [ "$(colours "$region")" -gt 1 ]; }

# Opens an exercise as the pointer does it: resting on the bar's free part
# and then on the menu's work area puts the bar and the panels back; resting
# on the item highlights it and resting on its highlighted form drops the
# section's panel (the pointer moves on a pixel at a time until it has); a
# click on the exercise's button shows the window under the bar.
open_exercise() {
    local item_x panel_x left top width region k deadline
    read -r item_x panel_x <<<"$1"
    read -r left top width <<<"$2"
    region=$(panel_region "$panel_x")
    LC_ALL=C.UTF-8 xdotool mousemove $((E2E_SCREEN_W - 100)) 46 \
        mousemove $((E2E_SCREEN_W - 30)) $((E2E_SCREEN_H - 30))
    e2e_wait_until 10 "no panel under the bar" _panel_closed
    for ((k = 0; ; k++)); do
        LC_ALL=C.UTF-8 xdotool mousemove $((item_x + k % 4)) $((46 + k % 2))
        deadline=$(($(e2e_now) + 500000))
        until _panel_open || [ "$(e2e_now)" -gt "$deadline" ]; do
            sleep 0.05 # the polling interval
        done
        _panel_open && break
        [ "$k" -lt 10 ] || fail "the panel of the item at $item_x did not drop"
    done
    e2e_wait_region_settle 10 "the section's panel" "$region"
    wy=$(e2e_bar_bottom)
    e2e_click_shows $((panel_x + (left + width / 2) / 15)) $((wy + (top + 127) / 15)) "$(band)" \
        "the exercise window"
}

expected_log=""
correct_list=""
wrong_list=""
right_count=0

# Typed: two wrong answers, then Сдаюсь (usable from the second wrong
# answer), which hides the window and hands the menu back. The typed text
# stays in the box, so the second answer adds to the first; neither is an
# answer of the exercise ("до" alone, "до септаккорд").
declare -A wrong_answers=([А1]="до| септаккорд")
typed_question() {
    local code=$1 window=$2 ax ay attempt=0 typed
    ax=${answers_left[$window]} ay=${answers_top[$window]}
    IFS='|' read -r -a typed <<<"${wrong_answers[$code]}"
    for attempt in 0 1; do
        e2e_click "$(px $((${ax%.*} + 2010 + 1800)))" "$(py $((ay + 180 + 172)))"
        e2e_type "${typed[$attempt]}"
        e2e_click_logged "$(px $((${ax%.*} + 4350 + 427)))" "$(py $((ay + 240 + 135)))" \
            "$code: wrong answer $((attempt + 1))"
    done
    shot "$code"
    local before
    before=$(e2e_region_sig "$(band)")
    e2e_click_logged "$(px $((${ax%.*} + 5460 + 427)))" "$(py $((ay + 240 + 135)))" "$code: Сдаюсь"
    e2e_wait_region_change 10 "$code to close" "$(band)" "$before"
    expected_log+="${wrong_text[$code]}${wrong_text[$code]}${give_up_text[$code]}"
    wrong_list+="$code/2/0 "
}

# Choice: options clicked in the given order until one is judged right; the
# wrong ones are logged, a right first click too.
choice_question() {
    local code=$1 window=$2 order=$3 ax ay y k wrongs=0 before_wrong
    ax=${answers_left[$window]} ay=${answers_top[$window]}
    y=$(py $((ay + 360 + 135)))
    local verdicts
    verdicts=$(e2e_geom $((wx + 5)) "$(py $((ay + 825 + 30)))" 723 300)
    for k in $order; do
        before_wrong=$(occurrences "${wrong_text[$code]}")
        e2e_click_judged "$(px $((${ax%.*} + ${option_centres[$k]})))" "$y" "$verdicts" \
            "$code: option $k"
        if [ "$(occurrences "${wrong_text[$code]}")" -gt "$before_wrong" ]; then
            wrongs=$((wrongs + 1))
            expected_log+="${wrong_text[$code]}"
            shot "$code"
            continue
        fi
        if [ "$wrongs" = 0 ]; then
            if [ "$k" = 4 ]; then expected_log+="${right_last[$code]}"; else expected_log+="${right_text[$code]}"; fi
            correct_list+=" $code"
            right_count=$((right_count + 1))
        else
            wrong_list+="$code/$wrongs "
        fi
        echo "$code: right under o$k after $wrongs wrong"
        return 0
    done
    fail "$code: no option was judged right"
}

# Leaves the answered question through Меню (at 960, 90 in Frame9) or the
# red cross at the window's top right.
leave_question() {
    local how=$1 window=$2 before
    if [ "$how" = "finish" ]; then
        e2e_click_shows "$(px $((10560 + 180)))" "$(py $((18 + 180)))" "$(band)" "the results window"
        return
    fi
    before=$(e2e_region_sig "$(band)")
    e2e_click "$(px $((962 + 960 + 367)))" "$(py $((${frame9_top[$window]} + 90 + 120)))"
    e2e_wait_region_change 10 "the menu back" "$(band)" "$before"
}

e2e_start_standalone "Иванов"
for row in "${lesson[@]}"; do
    IFS='|' read -r code window item button family leave order <<<"$row"
    open_exercise "$item" "$button"
    if [ "$family" = typed ]; then
        typed_question "$code" "$window"
    else
        choice_question "$code" "$window" "$order"
        leave_question "$leave" "$window"
    fi
done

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

questions=${#lesson[@]}
content=$(e2e_results)
expected_re=$'^\r\n\r\nЗвуколад      [0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2}Иванов'
quoted() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g'; }
expected_re+="$(quoted "$expected_log")"$'\r\n'
expected_re+="$(quoted " Общее количество вопросов:  $questions  Количество правильных ответов: $right_count , правильные ответы: $correct_list, неправильные ответы: $wrong_list")"$'\r$'
[[ "$content" =~ $expected_re ]] || fail "unexpected results file: $(printf '%q' "$content")
expected (as a pattern): $(printf '%q' "$expected_re")"

pdfinfo "$pdf" | grep -Eq 'Page size: +4(19|20)(\.[0-9]+)? x 595(\.[0-9]+)? pts \(A5\)' ||
    fail "the report is not on A5: $(pdfinfo "$pdf")"
text=$(pdftotext -layout "$pdf" - | sed 's/^ *//; s/ *$//' | grep -v '^\s*$' | tr -d '\f')
header_re="^[0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2}Иванов, вопросов $questions , правильных ответов $right_count\$"
mapfile -t lines <<<"$text"
[ "${lines[0]}" = "Результаты работы на Звуколаде" ] || fail "PDF: ${lines[0]}"
[[ "${lines[1]}" =~ $header_re ]] || fail "PDF: ${lines[1]}"
[ "${lines[2]}" = "Неправильные ответы:" ] || fail "PDF: ${lines[2]}"
trimmed() { sed 's/^ *//; s/ *$//' <<<"$1"; }
[ "${lines[3]}" = "$(trimmed "$wrong_list")" ] || fail "PDF wrong answers: ${lines[3]}"
[ "${lines[4]}" = "Правильные ответы:" ] || fail "PDF: ${lines[4]}"
if [ -n "$correct_list" ]; then
    [ "${lines[5]}" = "$(trimmed "$correct_list")" ] || fail "PDF right answers: ${lines[5]}"
fi
echo "PASS: $(printf '%q' "$content")"
echo "PDF: $(printf '%s | ' "${lines[@]}")"
