#!/usr/bin/env bash
# A pupil types a surname and starts standalone work: the lesson header
# arrives in the default results file.
here=$(dirname "$0")
source "$here/lib.sh"
e2e_start "$1" 1280x1024

e2e_start_standalone "Иванов"

n=0
until [ -f "$HOME/.local/share/zvukolad/drives/C/Program Files/ms.txt" ]; do
    sleep 0.1
    n=$((n + 1))
    [ $n -lt 50 ] || fail "the lesson did not start"
done
content=$(e2e_results)
expected_re=$'^\r\n\r\nЗвуколад      [0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2}Иванов$'
[[ "$content" =~ $expected_re ]] || fail "unexpected header: $(printf '%q' "$content")"
kill -0 "$E2E_PID" || fail "the program ended"
echo "PASS: header written: $(printf '%q' "$content")"
