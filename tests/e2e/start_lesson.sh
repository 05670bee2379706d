#!/usr/bin/env bash
# A pupil types a surname and starts standalone work: the lesson header
# arrives in the default results file.
here=$(dirname "$0")
source "$here/lib.sh"
e2e_start "$1" 1280x1024

e2e_start_standalone "Иванов"

e2e_wait_until 10 "the lesson header in the results file" test -s "$E2E_RESULTS_FILE"
content=$(e2e_results)
expected_re=$'^\r\n\r\nЗвуколад      [0-9]{2}\\.[0-9]{2}\\.[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2}Иванов$'
[[ "$content" =~ $expected_re ]] || fail "unexpected header: $(printf '%q' "$content")"
kill -0 "$E2E_PID" || fail "the program ended"
echo "PASS: header written: $(printf '%q' "$content")"
