# Shared steps of the end-to-end tests: a private X server, a fresh home
# folder, the program started in Russian, and xdotool to drive it.
# Usage: source lib.sh; e2e_start <program> [WxH]
#
# E2E_WM names a window manager to run on that X server before the program
# starts: "openbox" or "xfwm4" (the latter in a D-Bus session of its own).
# Empty or unset: bare X, no window manager.
#
# Nothing here sleeps for a fixed time: every step waits for a condition (the
# results file changed, a part of the screen changed and came to rest, the
# program ended) and fails with a message and a screenshot when the condition
# does not come within its time-out. Parts of the screen are ImageMagick
# geometries "WxH+X+Y" in screen pixels (e2e_geom makes one).
set -euo pipefail

E2E_TMP=$(mktemp -d)
E2E_XVFB_PID=
E2E_WM_PID=
E2E_WM_SESSION_PID=
E2E_WESTON_PID=
E2E_PID=
E2E_PROGRAM=
E2E_SCREEN_W=
E2E_SCREEN_H=
E2E_RESULTS_FILE=
# The start window's panel of the two start buttons, in twips: 0.45 of the
# screen's free width across, under the registration panel that stands at
# 0.55 of the free height.
E2E_START_LEFT=
E2E_START_TOP=

# Ends the program, the window manager and the X server and waits until they
# are gone, so that nothing of this test is left running when the next one
# starts.
e2e_cleanup() {
    local pid
    for pid in $E2E_PID $E2E_WM_PID $E2E_XVFB_PID $E2E_WESTON_PID; do
        kill "$pid" 2>/dev/null || continue
        wait "$pid" 2>/dev/null || true # the status of a process ended by kill
    done
    # xfwm4's D-Bus session ends its bus once xfwm4 has ended, and the
    # services the bus started (xfconfd saves its settings into HOME) end
    # with it; they share the session's id.
    if [ -n "$E2E_WM_SESSION_PID" ]; then
        wait "$E2E_WM_SESSION_PID" 2>/dev/null || true
        local deadline=$(($(e2e_now) + 5000000))
        while [ -n "$(ps -o stat=,pid= -s "$E2E_WM_SESSION_PID" | awk '$1 !~ /^Z/')" ] &&
            [ "$(e2e_now)" -lt "$deadline" ]; do
            sleep 0.05 # the polling interval
        done
    fi
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
source "$(dirname "${BASH_SOURCE[0]}")/wm.sh"

fail() {
    echo "FAIL: $*" >&2
    if [ -n "$E2E_PID" ] && ! kill -0 "$E2E_PID" 2>/dev/null; then
        echo "the program is no longer running" >&2
    elif [ -n "$E2E_PID" ]; then
        echo "the program runs: $(ps -o stat=,time=,wchan= -p "$E2E_PID")" >&2
    fi
    if [ -n "$E2E_WM_PID" ] && ! kill -0 "$E2E_WM_PID" 2>/dev/null; then
        echo "the window manager is no longer running: $(tail -n 5 "$E2E_TMP/wm.log")" >&2
    fi
    if [ -n "$E2E_XVFB_PID" ] && ! kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
        echo "the X server is no longer running: $(tail -n 5 "$E2E_TMP/xvfb.log")" >&2
    fi
    if [ -n "$E2E_WESTON_PID" ] && ! kill -0 "$E2E_WESTON_PID" 2>/dev/null; then
        echo "weston is no longer running: $(tail -n 5 "$E2E_TMP/weston.log")" >&2
    fi
    if [ -s "$E2E_TMP/program.log" ]; then
        echo "the program's output ends:" >&2
        tail -n 15 "$E2E_TMP/program.log" >&2
    fi
    local shot
    shot="${E2E_SHOT_DIR:-/tmp}/e2e-failure-$(basename "$0" .sh)-$$.png"
    if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        import -window root "$shot" 2>/dev/null && echo "screenshot: $shot" >&2
    fi
    exit 1
}

# --- Waiting -----------------------------------------------------------------

# Microseconds since the epoch.
e2e_now() {
    local t=$EPOCHREALTIME
    echo "${t/./}"
}

# e2e_wait_until <seconds> <description> <command...>: runs the command every
# 50 ms until it succeeds; fails with "timed out ... waiting for <description>".
e2e_wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$(($(e2e_now) + ${seconds%.*} * 1000000))
    until "$@"; do
        [ "$(e2e_now)" -lt "$deadline" ] || fail "timed out after ${seconds} s waiting for $what"
        sleep 0.05 # the polling interval, not a wait for the program
    done
}

# "WxH+X+Y" from x y w h.
e2e_geom() {
    echo "${3}x${4}+${1}+${2}"
}

# A signature of what the screen shows in a part of it.
e2e_region_sig() {
    import -window root -crop "$1" +repage rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

# e2e_wait_region_settle <seconds> <description> <geometry> [last signature]:
# waits until the part of the screen looks the same in two shots 50 ms apart
# (besides the time a shot takes): the program has painted what it had to
# paint there. A signature just taken can stand for the first shot.
e2e_wait_region_settle() {
    local seconds=$1 what=$2 geometry=$3 last=${4:-}
    local deadline=$(($(e2e_now) + ${seconds%.*} * 1000000)) now
    [ -n "$last" ] || last=$(e2e_region_sig "$geometry")
    while :; do
        sleep 0.05 # the gap between two shots that must agree
        now=$(e2e_region_sig "$geometry")
        [ "$now" != "$last" ] || return 0
        last=$now
        [ "$(e2e_now)" -lt "$deadline" ] || fail "timed out after ${seconds} s: $what never came to rest"
    done
}

# e2e_wait_region_change <seconds> <description> <geometry> <signature before>:
# waits until the part of the screen differs from the signature taken before,
# then until it comes to rest.
e2e_wait_region_change() {
    local seconds=$1 what=$2 geometry=$3 before=$4 seen=
    _e2e_region_differs() {
        seen=$(e2e_region_sig "$geometry")
        [ "$seen" != "$before" ]
    }
    e2e_wait_until "$seconds" "$what (the screen at $geometry to change)" _e2e_region_differs
    e2e_wait_region_settle "$seconds" "$what" "$geometry" "$seen"
}

# The results file's state ("checksum size", or "absent"), to compare with later.
e2e_results_state() {
    if [ -f "$E2E_RESULTS_FILE" ]; then
        cksum <"$E2E_RESULTS_FILE"
    else
        echo absent
    fi
}

# e2e_wait_results_change <seconds> <description> <state before>: waits until
# the results file differs from the state taken before, then until it stays
# the same for a moment (a step that writes more than one record is done).
e2e_wait_results_change() {
    local seconds=$1 what=$2 before=$3
    _e2e_results_differ() { [ "$(e2e_results_state)" != "$before" ]; }
    e2e_wait_until "$seconds" "$what (the results file to change)" _e2e_results_differ
    e2e_wait_results_settle "$seconds" "$what"
}

# e2e_wait_results_settle <seconds> <description>: waits until the results
# file is the same in two looks 50 ms apart.
e2e_wait_results_settle() {
    local last
    last=$(e2e_results_state)
    _e2e_results_rest() {
        sleep 0.05 # the gap between two looks that must agree
        local now
        now=$(e2e_results_state)
        [ "$now" = "$last" ] && return 0
        last=$now
        return 1
    }
    e2e_wait_until "$1" "$2 (the results file to stop changing)" _e2e_results_rest
}

# The program's visible X windows, front one last. This is the only place that
# asks X about the program's windows: everything else watches the screen and
# the results file, which does not depend on how the forms map to X windows.
e2e_program_windows() {
    LC_ALL=C.UTF-8 xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null
}

# e2e_check_one_window <when>: the program maps exactly one top-level window,
# seen two ways: xdotool's visible windows of its process, and the windows of
# the whole X tree (under a window manager, inside its frames) that carry the
# program's class and are viewable. Both must name the same single window.
e2e_check_one_window() {
    local by_pid by_tree id class
    by_pid=$(e2e_program_windows | tr '\n' ' ')
    class=$(basename "$E2E_PROGRAM")
    by_tree=$(xwininfo -root -tree | awk -v c="(\"$class\" \"$class\")" 'index($0, c) { print $1 }' |
        while read -r id; do
            xwininfo -id "$id" | grep -q 'Map State: IsViewable' && printf '%d ' "$id"
        done)
    [ "$(wc -w <<<"$by_pid")" = 1 ] || fail "$1: the program's visible windows: ${by_pid:-none}"
    [ "$by_tree" = "$by_pid" ] || fail "$1: mapped windows of the program in the X tree: ${by_tree:-none}," \
        "its visible window: $by_pid"
}

e2e_wait_window_shown() {
    _e2e_has_window() { [ -n "$(e2e_program_windows)" ]; }
    e2e_wait_until "${1:-20}" "the program to show a window" _e2e_has_window
}

e2e_wait_window_gone() {
    _e2e_has_no_window() { [ -z "$(e2e_program_windows)" ]; }
    e2e_wait_until "${1:-10}" "the program's windows to close" _e2e_has_no_window
}

# e2e_wait_exit <seconds> <description>: waits until the program has ended.
e2e_wait_exit() {
    _e2e_ended() { ! kill -0 "$E2E_PID" 2>/dev/null; }
    e2e_wait_until "$1" "$2 (the program to end)" _e2e_ended
    E2E_PID=
}

# --- Starting and driving the program ----------------------------------------

# No D-Bus session bus for the program, and none started for it: where
# dbus-launch is installed, D-Bus would start one for the X display on the
# program's first call, with an accessibility bus and its services, which
# outlive the test.
e2e_no_session_bus() {
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_TMP/no-session-bus"
}

# Starts Xvfb on a free display number (and the window manager E2E_WM names)
# and the program with a fresh HOME, and waits until the start window is
# painted.
e2e_start() {
    local program=$1 size=${2:-1280x1024}
    E2E_PROGRAM=$program
    E2E_SCREEN_W=${size%x*} E2E_SCREEN_H=${size#*x}
    E2E_START_LEFT=$(((E2E_SCREEN_W * 15 - 3225) * 45 / 100))
    E2E_START_TOP=$(((E2E_SCREEN_H * 15 - 1515) * 55 / 100 + 1515 + 200))
    exec 5<>"$E2E_TMP/displayfd"
    # -noreset: screenshots connect and leave before the program starts, and a
    # server that resets when its last client leaves refuses the next
    # connection for a moment.
    # E2E_XVFB_SCREENS: more screens ("-screen 1 1280x800x24") for a second
    # program that must not be covered by the first.
    # shellcheck disable=SC2086
    Xvfb -displayfd 5 -screen 0 "${size}x24" ${E2E_XVFB_SCREENS:-} -nolisten tcp -noreset \
        >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    e2e_wait_until 10 "Xvfb to start" test -s "$E2E_TMP/displayfd"
    export DISPLAY=":$(head -n1 "$E2E_TMP/displayfd")"
    export HOME="$E2E_TMP/home"
    mkdir -p "$HOME"
    E2E_RESULTS_FILE="$HOME/.local/share/zvukolad/drives/C/Program Files/ms.txt"
    unset XDG_DATA_HOME XDG_CONFIG_HOME QT_QPA_PLATFORM
    e2e_no_session_bus
    [ -z "${E2E_WM:-}" ] || e2e_start_wm
    # The start window's panel of "Автономная работа" and "Работа в сети"
    # (3225 x 1275 twips at 7189, 9330 on a 1280 x 1024 screen): no text box
    # there, so no blinking cursor keeps the picture from coming to rest.
    local buttons before
    buttons=$(e2e_geom $((E2E_START_LEFT / 15)) $((E2E_START_TOP / 15)) $((3225 / 15)) $((1275 / 15)))
    before=$(e2e_region_sig "$buttons")
    LANG=ru_RU.UTF-8 "$program" >"$E2E_TMP/program.log" 2>&1 &
    E2E_PID=$!
    e2e_wait_window_shown 20
    e2e_wait_region_change 20 "the start window" "$buttons" "$before"
}

# Gives the keyboard focus to the program's front window.
e2e_focus() {
    local w
    w=$(e2e_program_windows | tail -n1)
    LC_ALL=C.UTF-8 xdotool windowfocus --sync "$w" 2>/dev/null || LC_ALL=C.UTF-8 xdotool windowfocus "$w"
}

# The Cyrillic letters of the program's Russian (ЙЦУКЕН) layout and the keys
# of the US layout that give them, in the same order.
E2E_RU_KEYS="йцукенгшщзхъфывапролджэячсмитьбюёЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ"
E2E_US_KEYS="qwertyuiop[]asdfghjkl;'zxcvbnm,.\`QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~"

# Types text into a box of the program, one key per xdotool call (in one long
# call a repeated letter has been lost). A Cyrillic letter is typed as its key
# on the US keyboard, and the program's Russian layout (active where pupils
# type Russian) turns it back into the letter. xdotool types a letter that is
# not on the X keyboard map by binding it to a spare key for a moment and
# unbinding it at once; a busy program then reads the map too late and loses
# the letter (the more often, the busier the machine), and a pause between
# letters only makes that rarer. Keys of the US keyboard need no binding: X
# hands them over in order, so nothing waits between them.
e2e_type() {
    local LC_ALL=C.UTF-8 # letters, not bytes, whatever the caller's locale
    local text=$1 i c rest
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        rest=${E2E_RU_KEYS%%"$c"*}
        [ "$rest" = "$E2E_RU_KEYS" ] || c=${E2E_US_KEYS:${#rest}:1}
        LC_ALL=C.UTF-8 xdotool type "$c"
    done
}

# Moves the pointer and clicks. One xdotool call sends both, and X hands the
# program the move and the click in this order, so nothing waits between
# them (mousemove --sync would hang when the pointer is there already).
e2e_click() {
    LC_ALL=C.UTF-8 xdotool mousemove "$1" "$2" click --delay 0 1
}

# e2e_click_logged <x> <y> <description>: a click that must write to the
# results file; waits until it has.
e2e_click_logged() {
    local before
    before=$(e2e_results_state)
    e2e_click "$1" "$2"
    e2e_wait_results_change 10 "$3" "$before"
}

# e2e_click_shows <x> <y> <geometry> <description>: a click that must change
# the given part of the screen (a window opens, a verdict appears); waits
# until it has changed and come to rest.
e2e_click_shows() {
    local before
    before=$(e2e_region_sig "$3")
    e2e_click "$1" "$2"
    e2e_wait_region_change 10 "$4" "$3" "$before"
}

# e2e_hover <x> <y> <geometry> <description>: rests the pointer on a place
# that must change the given part of the screen (a highlighted item, an
# orange outline); waits until it has changed and come to rest.
e2e_hover() {
    local before
    before=$(e2e_region_sig "$3")
    LC_ALL=C.UTF-8 xdotool mousemove "$1" "$2"
    e2e_wait_region_change 10 "$4" "$3" "$before"
}

# e2e_click_judged <x> <y> <geometry> <description>: a click that must either
# write to the results file or change the given part of the screen (an answer
# judged: a wrong one is logged, a right one after wrong ones only shows its
# verdict); waits for either, then until both have come to rest.
e2e_click_judged() {
    local geometry=$3 what=$4 before_file before_screen seen=
    before_file=$(e2e_results_state)
    before_screen=$(e2e_region_sig "$geometry")
    _e2e_judged() {
        seen=$(e2e_region_sig "$geometry")
        [ "$(e2e_results_state)" != "$before_file" ] || [ "$seen" != "$before_screen" ]
    }
    e2e_click "$1" "$2"
    e2e_wait_until 10 "$what (the results file or the screen at $geometry to change)" _e2e_judged
    e2e_wait_region_settle 10 "$what" "$geometry" "$seen"
    e2e_wait_results_settle 10 "$what"
}

# e2e_clicks_unlogged <description> <x> <y> <geometry> <x y>...: clicks that
# must change nothing. Clicks at each x y, then rests the pointer on x, y
# where it must change the given part of the screen (an outline turns
# orange): the program takes input in order, so once that change shows, the
# clicks before it have been handled. The results file must be as before.
e2e_clicks_unlogged() {
    local what=$1 hx=$2 hy=$3 geometry=$4 before
    shift 4
    before=$(e2e_results_state)
    while [ $# -ge 2 ]; do
        e2e_click "$1" "$2"
        shift 2
    done
    e2e_hover "$hx" "$hy" "$geometry" "the pointer on a control after $what"
    [ "$(e2e_results_state)" = "$before" ] || fail "$what: logged: $(e2e_results | tail -c 200)"
}

# The results file at its default place, decoded from Windows-1251.
e2e_results() {
    [ -f "$E2E_RESULTS_FILE" ] || fail "no results file at $E2E_RESULTS_FILE"
    iconv -f WINDOWS-1251 -t UTF-8 "$E2E_RESULTS_FILE"
}

# --- Where things are, from the program's layout --------------------------------

# The bottom of the main menu's bar, in pixels. The bar sits under the 405-twip
# title bar and its height follows the caption font from the second layout on,
# so it is read off the screen: the first row under the title bar, at the
# right edge (where no panel or window reaches), that has the colour of the
# work area at the bottom of the screen.
e2e_bar_bottom() {
    local x=$((E2E_SCREEN_W - 3)) y
    y=$(import -window root -crop "1x${E2E_SCREEN_H}+${x}+0" +repage txt:- 2>/dev/null |
        awk -F'[ ,:]+' 'NR > 1 { c[$2] = $0; sub(/^[^#]*/, "", c[$2]); sub(/ .*/, "", c[$2]); n = $2 }
            END { for (y = 27; y < n; y++) if (c[y] == c[n]) { print y; exit } }')
    [ -n "$y" ] || fail "the main menu's bar was not found on the screen"
    echo "$y"
}

# The left edge, in pixels, of an exercise-sized window (11000 twips, 733
# pixels wide), centred on the screen. Exercise windows and the results window
# are placed so, their tops at the bottom of the main menu's bar.
e2e_window_left() {
    echo $(((E2E_SCREEN_W * 15 - 11000 + 15) / 30))
}

# Types the surname and starts standalone work: the caption "Автономная
# работа" is centred 1485, 450 twips into its panel. Waits for the main
# menu's title bar.
e2e_start_standalone() {
    e2e_focus
    e2e_type "$1"
    e2e_click_shows $(((E2E_START_LEFT + 1485) / 15)) $(((E2E_START_TOP + 450) / 15)) \
        "$(e2e_geom 0 0 "$E2E_SCREEN_W" 27)" "the main menu"
}

# On the main menu: rests the pointer on the bar item "Нотный стан" (its
# highlighted form shows), then on that form, which drops the notes panel
# from the left end of the bar.
e2e_open_notes_panel() {
    local bar
    bar=$(e2e_bar_bottom)
    e2e_hover 40 46 "$(e2e_geom 0 27 100 $((bar - 27)))" "the highlighted item Нотный стан"
    e2e_hover 42 47 "$(e2e_geom 0 $((bar + 2)) 180 150)" "the notes panel"
}

# On the main menu: rests the pointer on the bar item "Клавиатура фортепиано"
# (right of "Нотный стан"), then on its highlighted form, which drops the
# keyboard panel under it.
e2e_open_keyboard_panel() {
    local bar
    bar=$(e2e_bar_bottom)
    e2e_hover 160 46 "$(e2e_geom 90 27 160 $((bar - 27)))" "the highlighted item Клавиатура фортепиано"
    e2e_hover 161 47 "$(e2e_geom 90 $((bar + 2)) 180 90)" "the keyboard panel"
}
