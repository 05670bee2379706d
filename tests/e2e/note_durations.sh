#!/usr/bin/env bash
# A pupil opens Н7 from the main menu and clicks the options from o1 onwards
# until the right one (the others then vanish, so later clicks fall on the
# empty answer frame), then finishes the lesson: the results file holds one
# " Н7 - нет, " per wrong click, " Н7 - да, " only for a right first click,
# and a summary that agrees with them.
here=$(dirname "$0")
source "$here/lib.sh"
e2e_start "$1" 1280x1024

e2e_start_standalone "Иванов"

# The "Нотный стан" item of the menu bar, its highlighted form, then В_6
# (120, 1920, 2055 wide in the panel under the bar), which opens C6 under the
# bar.
e2e_open_notes_panel
wx=$(e2e_window_left) wy=$(e2e_bar_bottom)
e2e_click_shows $(((120 + 1027) / 15)) $((wy + (1920 + 127) / 15)) "$(e2e_geom "$wx" "$wy" 733 25)" "C6"

# Ответы sits at 1337.5, 2350.6 in C6 (825 twips high) and the options at 240,
# 2310, 4380 and 6360 in Ответы, 360 down; the verdict and the explanations
# appear under it. Повтор is at 7530, 90 (1005 x 255) in Frame9 (962.5, 7905).
option_y=$((wy + (2351 + 360 + 135) / 15))
verdicts=$(e2e_geom $((wx + 5)) $((wy + (2351 + 825 + 30) / 15)) 723 300)
repeat_x=$((wx + (962 + 7530 + 502) / 15)) repeat_y=$((wy + (7905 + 90 + 127) / 15))
repeat_button=$(e2e_geom $((wx + (962 + 7530) / 15 - 2)) $((wy + (7905 + 90) / 15 - 2)) 71 21)
no() { { e2e_results | grep -o ' Н7 - нет, ' || true; } | wc -l; }
later=()
for centre in 1057 3112 5182 7192; do
    x=$((wx + (1338 + centre) / 15))
    if [ -n "${right:-}" ]; then
        later+=("$x" "$option_y")
        continue
    fi
    wrong_before=$(no)
    e2e_click_judged "$x" "$option_y" "$verdicts" "the option at $centre"
    [ "$(no)" -gt "$wrong_before" ] || right=$centre
done
[ -n "${right:-}" ] || fail "no option was judged right: $(printf '%q' "$(e2e_results)")"
# The clicks after the right one fall on the empty answer frame.
if [ ${#later[@]} -gt 0 ]; then
    e2e_clicks_unlogged "the clicks after the right option" "$repeat_x" "$repeat_y" \
        "$repeat_button" "${later[@]}"
fi

# The exercise's finish icon, 360 twips square, 80 from the right edge, brings
# the results window to the same place; its own finish icon is 330 twips
# square at its top right, 20 twips down.
rx=$(e2e_window_left) ry=$(e2e_bar_bottom)
e2e_click_shows $((wx + (10560 + 180) / 15)) $((wy + (18 + 180) / 15)) "$(e2e_geom "$rx" "$ry" 733 25)" \
    "the results window"
e2e_click_logged $((rx + (11000 - 165) / 15)) $((ry + (20 + 165) / 15)) "the summary"

e2e_wait_until 10 "the summary line" eval 'e2e_results | grep -q "неправильные ответы"'
content=$(e2e_results)
wrong=$({ printf '%s' "$content" | grep -o ' Н7 - нет, ' || true; } | wc -l)
[ "$wrong" -le 3 ] || fail "more wrong clicks than options: $(printf '%q' "$content")"
if [ "$wrong" = 0 ]; then
    attempts=' Н7 - да, ' right=1 rights=' Н7' wrongs=''
else
    attempts=$(printf ' Н7 - нет, %.0s' $(seq "$wrong")) right=0 rights='' wrongs="Н7/$wrong "
fi
expected_re=$'^\r\n\r\nЗвуколад      [0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2}Иванов'
expected_re+="$attempts"$'\r\n'
expected_re+=" Общее количество вопросов:  1  Количество правильных ответов: $right "
expected_re+=", правильные ответы: $rights, неправильные ответы: $wrongs"$'\r$'
[[ "$content" =~ $expected_re ]] || fail "unexpected results file: $(printf '%q' "$content")"
echo "PASS ($wrong wrong): $(printf '%q' "$content")"
