#!/usr/bin/env bash
# The program started in a Wayland session (headless weston) shows its start
# window in one top-level surface: the compositor configures it, the program
# draws into it, the compositor shows it, and no other top-level surface is
# asked for.
# Usage: wayland_program.sh <program>
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/weston.sh"
e2e_start_weston

# As a Wayland desktop session starts programs: no X server, no platform
# forced on Qt.
XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client LANG=ru_RU.UTF-8 \
    "$1" >"$E2E_TMP/program.log" 2>"$E2E_TMP/wayland.log" &
E2E_PID=$!

# Shown: the first top-level's surface acknowledged a configure, was given a
# buffer and committed, and then entered the output.
log=$E2E_TMP/wayland.log
_e2e_toplevel_shown() {
    awk '
        match($0, /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), p, /[@,)]/); xdg[p[2]] = p[4] }
        match($0, /-> xdg_surface@[0-9]+\.get_toplevel\(/) && !surface {
            split(substr($0, RSTART, RLENGTH), p, /[@.]/); surface = xdg[p[2]]; own = p[2] }
        surface && index($0, "-> xdg_surface@" own ".ack_configure(") { acked = 1 }
        acked && index($0, "-> wl_surface@" surface ".attach(wl_buffer@") { drawn = 1 }
        drawn && index($0, "-> wl_surface@" surface ".commit()") { committed = 1 }
        committed && index($0, " wl_surface@" surface ".enter(wl_output@") { shown = 1 }
        END { exit !shown }' "$log"
}
_e2e_shown_or_ended() { _e2e_toplevel_shown || ! kill -0 "$E2E_PID" 2>/dev/null; }
e2e_wait_until 20 "the program's window on the Wayland output" _e2e_shown_or_ended
kill -0 "$E2E_PID" 2>/dev/null || fail "the program ended: $(grep -v '^\[' "$log" | tail -n 10)"

toplevels=$(e2e_toplevels "$log")
[ "$toplevels" = 1 ] || fail "the program asked for $toplevels top-level surfaces:" \
    "$(grep -E 'get_toplevel|set_title' "$log")"
echo "PASS: the program shows one top-level surface on Wayland"
