#!/usr/bin/env bash
# The program as installed (`cmake --install` into a fresh prefix whose
# drives-folder names a folder of drives that a group shares, as the package
# makes it): a pupil's lesson header goes to the computer's one results file,
# made writable for the group, and nothing to the pupil's own folder; the
# program's window carries its icon.
# Usage: installed_program.sh <build folder>
here=$(dirname "$0")
source "$here/lib.sh"

prefix=$E2E_TMP/prefix
cmake --install "$1" --prefix "$prefix" >"$E2E_TMP/install.log" || fail "cmake --install"
drives=$E2E_TMP/computer/drives
mkdir -p "$drives/C/Program Files"
chmod 3770 "$drives" "$drives/C" "$drives/C/Program Files"
echo "$drives" >"$prefix/share/zvukolad/drives-folder"

e2e_start "$prefix/bin/zvukolad" 1280x1024
own_file=$E2E_RESULTS_FILE
E2E_RESULTS_FILE="$drives/C/Program Files/ms.txt"

e2e_start_standalone "Иванов"
e2e_wait_until 10 "the lesson header in the computer's results file" test -s "$E2E_RESULTS_FILE"
[[ "$(e2e_results)" == *Иванов ]] || fail "unexpected header: $(e2e_results | od -c | head)"
[ "$(stat -c %a "$E2E_RESULTS_FILE")" = 660 ] || fail "ms.txt is $(stat -c %a "$E2E_RESULTS_FILE")"
[ ! -e "$own_file" ] || fail "the pupil's own results file was written too"

window=$(e2e_program_windows | tail -n1)
# xprop draws each size of the icon after a line "Icon (W x H):".
sizes=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ' || true)
[ -n "$sizes" ] || fail "the window has no icon: $(xprop -id "$window" _NET_WM_ICON | head -c 100)"
echo "PASS: the installed program wrote to the computer's file; its window's icon: $sizes"
