#!/usr/bin/env bash
# The in-process whole lesson (Qt Test drives the program's windows from
# inside, so the compositor needs no input devices) once more on Qt's Wayland
# platform under headless weston: it passes, and the client asks the
# compositor for exactly one top-level surface through the whole lesson.
# Usage: wayland_scripted_lesson.sh <test_scripted_lesson>
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/weston.sh"
e2e_start_weston

# Qt 6.4's Wayland text-input code crashes on a compositor without a seat
# (headless weston has none) as soon as a QLineEdit gets a key event, so the
# lesson runs without an input method.
if ! QT_QPA_PLATFORM=wayland QT_IM_MODULE=none WAYLAND_DEBUG=client LANG=ru_RU.UTF-8 \
    "$1" >"$E2E_TMP/test.log" 2>"$E2E_TMP/wayland.log"; then
    cat "$E2E_TMP/test.log" >&2
    grep -v '^\[' "$E2E_TMP/wayland.log" | tail -n 20 >&2
    fail "the scripted lesson failed on Wayland"
fi
grep -q '^PASS   : ScriptedLessonTest::aWholeLesson()' "$E2E_TMP/test.log" ||
    fail "the scripted lesson did not run: $(cat "$E2E_TMP/test.log")"
toplevels=$(e2e_toplevels "$E2E_TMP/wayland.log")
[ "$toplevels" = 1 ] || fail "the lesson asked for $toplevels top-level surfaces:" \
    "$(grep -E 'get_toplevel|set_title' "$E2E_TMP/wayland.log")"
echo "PASS: the whole lesson on Wayland in one top-level surface"
