#!/usr/bin/env bash
# A pupil opens Н2 from the main menu and clicks the notes from left to right
# until one is judged right, over three questions (Повтор between them).
# Every click before the right one adds exactly one " N2 - no,", a right first
# click exactly one " N2 - yes,", and once a note is judged right further
# clicks add nothing. The first right note must be the first, from the left,
# whose answer set holds a question; the asked name shown beside the heading
# must change with every new question, and two questions that show the same
# name must have the same first right note.
here=$(dirname "$0")
source "$here/lib.sh"
e2e_start "$1" 1280x1024

count() { e2e_results 2>/dev/null | grep -o -- "$1" | wc -l || true; }

e2e_start_standalone "Петров"
e2e_open_notes_panel
# В_1 (120, 420 twips in the panel under the bar) opens В1 under the bar.
wx=$(e2e_window_left) wy=$(e2e_bar_bottom)
e2e_click_shows $(((120 + 862) / 15)) $((wy + (420 + 127) / 15)) "$(e2e_geom "$wx" "$wy" 733 25)" "В1"
# Under зад2 (1785 twips high) the verdict and the explanations appear.
verdicts=$(e2e_geom $((wx + 5)) $((wy + (1160 + 21 + 1785 + 30) / 15)) 723 280)
# Повтор in Frame9 (962.5, 7254): 7530, 90, 1005 x 255 twips.
repeat_x=$((wx + (962 + 7530 + 502) / 15)) repeat_y=$((wy + (7254 + 90 + 127) / 15))
repeat_button=$(e2e_geom $((wx + (962 + 7530) / 15 - 2)) $((wy + (7254 + 90) / 15 - 2)) 71 21)

# The notes from left to right: target, centre in зад2 (twips), staff step
# (0 the bottom line) and the questions it answers. зад2 lies at 242.5, 1160
# in the window at the first activation, 21 lower later; the staff's top line
# is 505 twips under its top, a staff space 107 twips.
targets=(D:1560:-1:2,9 B:2272:4:7 E:2962:0:3,10 A1:3322:10:6,13 G:4222:2:5,12
    C:5092:-2:1,8 F1:5632:8:4,11 D1:6232:6:2,9 F:7057:1:4,11 G1:7320:9:5,12
    A:7987:3:6,13 C1:8857:5:1,8 E1:9697:7:3,10)
declare -A seen
band=0
for round in 1 2 3; do
    shot="$E2E_TMP/round$round.png"
    DISPLAY=$DISPLAY import -window root "$shot"
    # The asked name, right of the heading in Задание (Label2 at 4230, 210).
    name_x=$((wx + (2207 + 4230) / 15)) name_y=$((wy + (475 + band + 210) / 15))
    name=$(convert "$shot" -crop "60x16+$name_x+$name_y" +repage -format '%#' info:)
    [ "$name" != "${previous:-}" ] || fail "round $round: the asked name did not change with Повтор"
    previous=$name
    right=
    candidates=
    for entry in "${targets[@]}"; do
        IFS=: read -r t cx step answers <<<"$entry"
        x=$((wx + (2425 + cx * 10) / 150))
        y=$(((wy * 150 + (1160 + band + 505) * 10 + (8 - step) * 535) / 150))
        no=$(count " N2 - no,") yes=$(count " N2 - yes,")
        e2e_click_judged "$x" "$y" "$verdicts" "round $round, the click on $t"
        dn=$(($(count " N2 - no,") - no)) dy=$(($(count " N2 - yes,") - yes))
        if [ "$dn" -eq 1 ] && [ "$dy" -eq 0 ]; then
            candidates="$candidates,$answers" # every question it answers is ruled out
            continue
        fi
        [ "$dn" -eq 0 ] || fail "round $round, $t: $dn wrong texts for one click"
        if [ -z "$candidates" ]; then
            [ "$dy" -eq 1 ] || fail "round $round: the first click on $t added $dy right texts"
        else
            [ "$dy" -eq 0 ] || fail "round $round: a right click after wrong ones was logged"
        fi
        right=$t
        # The question is one of this note's, and no earlier note answers it.
        ok=0
        for q in ${answers//,/ }; do
            [[ ",$candidates," == *",$q,"* ]] || ok=1
        done
        [ $ok -eq 1 ] || fail "round $round: $t judged right for a question an earlier note answers"
        break
    done
    [ -n "$right" ] || fail "round $round: no note was judged right"
    # Judged: the notes answer nothing more. Resting on Повтор turns its
    # outline orange once the click before it has been handled.
    e2e_clicks_unlogged "round $round: a click after the right one" "$repeat_x" "$repeat_y" \
        "$repeat_button" "$((wx + (2425 + 15600) / 150))" \
        "$(((wy * 150 + (1160 + band + 505) * 10 + 9 * 535) / 150))"
    if [ -n "${seen[$name]+x}" ]; then
        [ "${seen[$name]}" = "$right" ] || fail "the same name shown, right notes ${seen[$name]} and $right"
    fi
    seen[$name]=$right
    echo "round $round: first right note $right"
    # Повтор: the next question; the verdict goes.
    e2e_click_shows "$repeat_x" "$repeat_y" "$verdicts" "round $round: the next question"
    band=21
done
echo "PASS: $(e2e_results | tr -d '\r' | tail -c 300)"
