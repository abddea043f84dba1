#!/usr/bin/env bash
# Runs one Windows test program under Wine for ctest, its output passed on through a file. A Wine
# process that the test's start brings up, the desktop's explorer.exe, can outlive the test and
# keeps what it inherited: had it the test's own output pipe, ctest would wait for that pipe to
# close for as long as the desktop lives.
set -u
output=$(mktemp)
wine "$@" </dev/null >"$output" 2>&1
status=$?
cat "$output"
rm -f "$output"
exit "$status"
