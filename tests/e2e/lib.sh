# Shared steps of the end-to-end tests: a private X server, a fresh home
# folder, the program started in Russian, and xdotool to drive it.
# Usage: source lib.sh; e2e_start <program> [WxH]
set -euo pipefail

E2E_TMP=$(mktemp -d)
E2E_XVFB_PID=
E2E_PID=

e2e_cleanup() {
    [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null || true
    [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        import -window root "${E2E_SHOT_DIR:-/tmp}/e2e-failure-$$.png" 2>/dev/null &&
            echo "screenshot: ${E2E_SHOT_DIR:-/tmp}/e2e-failure-$$.png" >&2
    fi
    exit 1
}

# Starts Xvfb on a free display number and the program with a fresh HOME.
e2e_start() {
    local program=$1 size=${2:-1280x1024}
    exec 5<> "$E2E_TMP/displayfd"
    Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local n=0
    until [ -s "$E2E_TMP/displayfd" ]; do
        sleep 0.1
        n=$((n + 1))
        [ $n -lt 100 ] || fail "Xvfb did not start"
    done
    export DISPLAY=":$(head -n1 "$E2E_TMP/displayfd")"
    export HOME="$E2E_TMP/home"
    mkdir -p "$HOME"
    unset XDG_DATA_HOME XDG_CONFIG_HOME QT_QPA_PLATFORM
    LANG=ru_RU.UTF-8 "$program" >"$E2E_TMP/program.log" 2>&1 &
    E2E_PID=$!
    e2e_wait_window
}

# Waits until the program shows a window.
e2e_wait_window() {
    local n=0
    until LC_ALL=C.UTF-8 xdotool search --onlyvisible --pid "$E2E_PID" >/dev/null 2>&1; do
        sleep 0.1
        n=$((n + 1))
        [ $n -lt 150 ] || fail "the program showed no window"
    done
    sleep 0.5
}

# Gives the keyboard focus to the program's front window.
e2e_focus() {
    local w
    w=$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --pid "$E2E_PID" | tail -n1)
    LC_ALL=C.UTF-8 xdotool windowfocus --sync "$w" 2>/dev/null || LC_ALL=C.UTF-8 xdotool windowfocus "$w"
}

# Types text one character per call (a long call can lose repeated Cyrillic letters).
e2e_type() {
    local text=$1 i
    for ((i = 0; i < ${#text}; i++)); do
        LC_ALL=C.UTF-8 xdotool type --delay 30 "${text:i:1}"
        sleep 0.05
    done
}

e2e_click() {
    LC_ALL=C.UTF-8 xdotool mousemove --sync "$1" "$2"
    sleep 0.1
    LC_ALL=C.UTF-8 xdotool click 1
    sleep 0.3
}

# The results file at its default place, decoded from Windows-1251.
e2e_results() {
    local file="$HOME/.local/share/zvukolad/drives/C/Program Files/ms.txt"
    [ -f "$file" ] || fail "no results file at $file"
    iconv -f WINDOWS-1251 -t UTF-8 "$file"
}

# The position "x y" of the program's exercise-sized window: 733 pixels
# (11000 twips) wide, with a height within the given range of pixels.
window_of_height() {
    local low=$1 high=${2:-$1} w n=0
    while [ $n -lt 50 ]; do
        for w in $(LC_ALL=C.UTF-8 xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null); do
            eval "$(LC_ALL=C.UTF-8 xdotool getwindowgeometry --shell "$w")"
            if [ "$WIDTH" -ge 733 ] && [ "$WIDTH" -le 734 ] && [ "$HEIGHT" -ge "$low" ] &&
                [ "$HEIGHT" -le "$high" ]; then
                echo "$X $Y"
                return 0
            fi
        done
        sleep 0.1
        n=$((n + 1))
    done
    fail "no window $low to $high pixels high"
}

# Types the surname and starts standalone work: on a 1280 x 1024 screen the
# caption "Автономная работа" is centred 1485, 450 twips into its panel at
# (7188.75, 9329.75) twips.
e2e_start_standalone() {
    e2e_focus
    e2e_type "$1"
    e2e_click $(((7189 + 1485) / 15)) $(((9330 + 450) / 15))
}

# On the main menu (1280 x 1024): rests the pointer on the bar item "Нотный
# стан", then on its highlighted form, which drops the notes panel.
e2e_open_notes_panel() {
    LC_ALL=C.UTF-8 xdotool mousemove --sync 40 46
    sleep 0.3
    LC_ALL=C.UTF-8 xdotool mousemove --sync 42 47
    sleep 0.3
}
