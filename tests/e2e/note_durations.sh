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
sleep 0.5

# The "Нотный стан" item of the menu bar, its highlighted form, then В_6
# (120, 1920, 2055 wide in the panel under the bar).
e2e_open_notes_panel
e2e_click $(((120 + 1027) / 15)) $(((981 + 1920 + 127) / 15))

# C6 is 8500 twips (567 pixels) high; Ответы sits at 1337.5, 2350.6 in it and
# the options at 240, 2310, 4380 and 6360 in Ответы, 360 down.
pos=$(window_of_height 566 567)
read -r wx wy <<<"$pos"
option_y=$((wy + (2351 + 360 + 135) / 15))
for centre in 1057 3112 5182 7192; do
    e2e_click $((wx + (1338 + centre) / 15)) "$option_y"
done

# The exercise's finish icon, 360 twips square, 80 from the right edge.
e2e_click $((wx + (10560 + 180) / 15)) $((wy + (18 + 180) / 15))
pos=$(window_of_height 600 700)
read -r rx ry <<<"$pos"
e2e_click $((rx + (11000 - 165) / 15)) $((ry + (20 + 165) / 15))

n=0
until e2e_results 2>/dev/null | grep -q "неправильные ответы"; do
    sleep 0.1
    n=$((n + 1))
    [ $n -lt 50 ] || fail "no summary line: $(e2e_results | od -c | tail -5)"
done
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
