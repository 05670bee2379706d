# Reading a label off the screen, for the end-to-end tests that must know
# what a window asks before they answer it. Source it after lib.sh.

# How far apart two pictures of a text are: the pixels that differ, at the best
# of nine placements a pixel apart, and 20 more for each pixel of difference
# in width and height. Both are black ink on white; the third argument is a
# folder for the work.
_e2e_text_distance() {
    local w1 h1 w2 h2 w h best= s dx dy
    read -r w1 h1 w2 h2 < <(convert "$1" "$2" -format '%w %h ' info:)
    w=$(((w1 > w2 ? w1 : w2) + 2)) h=$(((h1 > h2 ? h1 : h2) + 2))
    convert -size "${w}x${h}" xc:white "$2" -geometry +1+1 -composite "$3/b.png"
    for dx in 0 1 2; do
        for dy in 0 1 2; do
            convert -size "${w}x${h}" xc:white "$1" -geometry "+$dx+$dy" -composite "$3/a.png"
            s=$(compare -metric AE "$3/a.png" "$3/b.png" null: 2>&1 || true)
            s=${s%.*}
            [ -n "$best" ] && [ "$s" -ge "$best" ] || best=$s
        done
    done
    echo $((best + 20 * ((w1 > w2 ? w1 - w2 : w2 - w1) + (h1 > h2 ? h1 - h2 : h2 - h1))))
}

# e2e_read_text <geometry> <candidate>...: which of the candidates a label in
# that part of the screen shows (nothing else there). The program named by
# ZV_TEXT_SAMPLE sets each candidate as the program sets a label, on the same
# display; the ink of each is compared with the ink on the screen, and the
# nearest must match nearly pixel for pixel and be clearly nearer than the next.
e2e_read_text() {
    local geometry=$1 dir=$E2E_TMP/read k score best= best_score= second=
    shift
    [ -x "${ZV_TEXT_SAMPLE:-}" ] || fail "ZV_TEXT_SAMPLE names no program that sets texts as labels"
    rm -rf "$dir"
    mkdir -p "$dir"
    import -window root -crop "$geometry" +repage "$dir/screen.png" 2>/dev/null
    convert "$dir/screen.png" -colorspace gray -threshold 60% -trim +repage "$dir/seen.png" ||
        fail "no text to read at $geometry"
    "$ZV_TEXT_SAMPLE" "$dir" "$@" 2>"$dir/sample.log" ||
        fail "the texts to compare could not be set: $(cat "$dir/sample.log")"
    for ((k = 1; k <= $#; k++)); do
        convert "$dir/$k.png" -colorspace gray -threshold 60% -trim +repage "$dir/text.png"
        score=$(_e2e_text_distance "$dir/seen.png" "$dir/text.png" "$dir")
        if [ -z "$best_score" ] || [ "$score" -lt "$best_score" ]; then
            second=$best_score best_score=$score best=$k
        elif [ -z "$second" ] || [ "$score" -lt "$second" ]; then
            second=$score
        fi
    done
    [ "$best_score" -le 6 ] && [ $((best_score + 20)) -lt "${second:-999999}" ] ||
        fail "the text at $geometry could not be read (\"${!best}\" $best_score, next $second)"
    echo "${!best}"
}
