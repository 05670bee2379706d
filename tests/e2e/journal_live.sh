#!/usr/bin/env bash
# The teacher's journal follows a lesson live. The journal shows the folder
# Test on a screen of its own; the pupil's program, whose standalone results
# file the teacher set to Test/1.txt, starts a lesson and answers. The
# journal's table changes on its own, and the journal's CSV of the same
# folder holds the pupil's lesson.
#   journal_live.sh <zvukolad> <zvukolad-journal>
here=$(dirname "$0")
journal_program=$2
E2E_XVFB_SCREENS="-screen 1 1200x800x24"
source "$here/lib.sh"

test_folder="$E2E_TMP/Test"
mkdir -p "$test_folder" "$E2E_TMP/home/.config"
printf '[Position]\nff=%s\n' "$test_folder/1.txt" >"$E2E_TMP/home/.config/zvukolad.ini"

e2e_start "$1" 1280x1024
E2E_RESULTS_FILE="$test_folder/1.txt"
journal_display="${DISPLAY%.*}.1"

# A part of the journal's screen: the lesson table (below the tool bar, the
# filters and the tabs; above the detail pane and the status bar, whose
# clock changes every half second).
table=$(e2e_geom 10 110 1150 300)
journal_sig() {
    DISPLAY=$journal_display import -window root -crop "$table" +repage rgb:- 2>/dev/null |
        md5sum | cut -d' ' -f1
}
journal_shot() {
    DISPLAY=$journal_display import -window root "${E2E_SHOT_DIR:-/tmp}/e2e-journal-$1.png" 2>/dev/null || true
}

empty=$(journal_sig)
LANG=ru_RU.UTF-8 DISPLAY=$journal_display "$journal_program" "$test_folder" \
    >"$E2E_TMP/journal.log" 2>&1 &
journal_pid=$!
trap 'kill $journal_pid 2>/dev/null; wait $journal_pid 2>/dev/null || true; e2e_cleanup' EXIT
_journal_shown() { [ "$(journal_sig)" != "$empty" ]; }
e2e_wait_until 20 "the journal's window" _journal_shown
last=$(journal_sig)
_journal_rests() {
    sleep 0.1 # the gap between two shots that must agree
    local now
    now=$(journal_sig)
    [ "$now" = "$last" ] && return 0
    last=$now
    return 1
}
e2e_wait_until 10 "the journal's window to come to rest" _journal_rests
before=$(journal_sig)

# The lesson starts: its header reaches Test/1.txt.
state=$(e2e_results_state)
e2e_start_standalone "Петров"
e2e_wait_results_change 10 "the lesson's header" "$state"
start=$(e2e_now)
_journal_changed() { [ "$(journal_sig)" != "$before" ]; }
e2e_wait_until 3 "the new lesson in the journal's table" _journal_changed
echo "the journal showed the new lesson $((($(e2e_now) - start) / 1000)) ms after it was written"
journal_shot lesson

csv=$(LANG=ru_RU.UTF-8 "$journal_program" --csv "$test_folder" 2>/dev/null)
line=$(printf '%s\n' "$csv" | grep ',Петров,') || fail "no lesson of Петров in the CSV: $csv"
[[ "$line" == 1.txt,*,Петров,,0,,нет,* ]] || fail "unexpected lesson: $line"
kill -0 "$journal_pid" 2>/dev/null || fail "the journal ended: $(cat "$E2E_TMP/journal.log")"
echo "PASS: the journal followed the lesson: $line"
