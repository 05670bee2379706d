# Window managers for the end-to-end tests: starting the one E2E_WM names on
# the test's X server, and the window-switching keys it takes for itself.
# Sourced by lib.sh.

# The name the running window manager gives itself on the X server (the
# _NET_WM_NAME of the window that _NET_SUPPORTING_WM_CHECK names), empty while
# none has taken the screen.
e2e_wm_name() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 0
    check=${check##* }
    [[ "$check" == 0x* ]] || return 0
    xprop -id "$check" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME([A-Z0-9_]*) = "\(.*\)"$/\1/p'
}

# Starts the window manager E2E_WM names on the X server and waits until it
# manages windows. xfwm4 reads its settings through D-Bus, so it gets a
# session bus of its own (and no accessibility bus).
e2e_start_wm() {
    local expected
    case "$E2E_WM" in
    openbox)
        openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
        E2E_WM_PID=$!
        expected=Openbox
        ;;
    xfwm4)
        # In a session of its own (not a process group leader here, so
        # setsid keeps the process id), to find the bus's services at the end.
        NO_AT_BRIDGE=1 setsid dbus-run-session -- xfwm4 --compositor=off >"$E2E_TMP/wm.log" 2>&1 &
        E2E_WM_SESSION_PID=$!
        _e2e_wm_child() {
            E2E_WM_PID=$(ps -o pid=,comm= --ppid "$E2E_WM_SESSION_PID" | awk '$2 == "xfwm4" { print $1 }')
            [ -n "$E2E_WM_PID" ]
        }
        e2e_wait_until 10 "xfwm4 to start in its D-Bus session" _e2e_wm_child
        expected=Xfwm4
        ;;
    *) fail "unknown window manager E2E_WM=$E2E_WM" ;;
    esac
    _e2e_wm_ready() { [ "$(e2e_wm_name)" = "$expected" ]; }
    e2e_wait_until 20 "$E2E_WM to manage the screen" _e2e_wm_ready
}

# Whether the window manager shows its window-switching popup now.
e2e_wm_popup_shown() {
    local mark id
    case "${E2E_WM:-}" in
    openbox) mark='("OPENBOX_FOCUS_CYCLE_POPUP" "OPENBOX_FOCUS_CYCLE_POPUP")' ;;
    xfwm4) mark='"xfwm4": ("xfwm4" "Xfwm4")' ;;
    *) return 1 ;;
    esac
    for id in $(xwininfo -root -tree | awk -v m="$mark" 'index($0, m) { print $1 }'); do
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' && return 0
    done
    return 1
}

# e2e_switch_windows <keys>: Alt+Tab ("Tab") or Alt+Shift+Tab ("shift+Tab")
# as a person presses it: Alt held while the keys go down and up, let go once
# the window manager shows its switching popup; then waits until the popup
# has gone, the switch is over and the window manager has let go of the
# keyboard (keys typed during the switch are its own). Under bare X the keys
# go to the program.
e2e_switch_windows() {
    LC_ALL=C.UTF-8 xdotool keydown alt key "$1"
    [ -z "${E2E_WM:-}" ] || e2e_wait_until 10 "$E2E_WM's window-switching popup" e2e_wm_popup_shown
    LC_ALL=C.UTF-8 xdotool keyup alt
    _e2e_no_popup() { ! e2e_wm_popup_shown; }
    e2e_wait_until 10 "the end of the switch of windows" _e2e_no_popup
}
