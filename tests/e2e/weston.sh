# A Wayland compositor for the tests: weston with its headless back end (no
# screen, no input devices) on a socket in a private runtime folder. Source
# after lib.sh, whose clean-up ends weston.
# Usage: source lib.sh; source weston.sh; e2e_start_weston

# Starts weston, points Wayland clients at it (and nothing at an X server),
# and waits until its socket takes connections.
e2e_start_weston() {
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime" WAYLAND_DISPLAY=wayland-zv
    export HOME="$E2E_TMP/home"
    mkdir -p "$HOME"
    mkdir -m 0700 "$XDG_RUNTIME_DIR" # weston refuses a runtime folder others can read
    unset DISPLAY QT_QPA_PLATFORM XDG_DATA_HOME XDG_CONFIG_HOME
    e2e_no_session_bus
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 \
        --idle-time=0 --no-config >"$E2E_TMP/weston.log" 2>&1 &
    E2E_WESTON_PID=$!
    _e2e_weston_up() { [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || ! kill -0 "$E2E_WESTON_PID" 2>/dev/null; }
    e2e_wait_until 20 "weston's socket" _e2e_weston_up
    kill -0 "$E2E_WESTON_PID" 2>/dev/null || fail "weston did not start"
}

# e2e_toplevels <log>: how many top-level surfaces (xdg-shell toplevels) a
# client with WAYLAND_DEBUG=client asked for, by the requests in its log.
e2e_toplevels() {
    grep -cE -- '-> [a-z0-9_]+@[0-9]+\.get_toplevel\(' "$1" || true
}
