#!/usr/bin/env bash
# The Windows download as a user unpacks it: build/windows/pindrel-<version>-windows-x64.zip holds
# exactly pindrel.exe (the one just built), README.txt (UTF-8 with a byte order mark, CRLF, in
# Chinese and English) and LICENSE.txt (CRLF), and the SHA-256 file beside it matches the zip.
# The unpacked exe, run under Wine on a private Xvfb, answers --version, /? and an unknown option
# in a message box before any window of its own, and ends with the status each asks for once the
# box is closed. Ends with "N passed, N failed"; work files in build/e2e-windows-zip/.
set -euo pipefail
cd "$(dirname "$0")/../../.."
source tests/e2e/common.sh
source tests/e2e/wine/wine_env.sh
source tests/e2e/x11/driver.sh

bash scripts/build_windows.sh >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
download=pindrel-$version-windows-x64
work=$PWD/build/e2e-windows-zip
rm -rf "$work"
mkdir -p "$work"

check "the SHA-256 file matches the zip" bash -c "cd build/windows && sha256sum --check --status $download.zip.sha256"
check "the SHA-256 file names the zip" grep -qE "^[0-9a-f]{64}  $download.zip\$" \
  "build/windows/$download.zip.sha256"

(cd "$work" && cmake -E tar xf "$PWD/../windows/$download.zip")
expect_eq "the zip holds the exe, the read-me and the licence" "LICENSE.txt README.txt pindrel.exe" \
  "$(cd "$work" && find . -type f -printf '%P\n' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')"
check "the exe in the zip is the one built" cmp -s "$work/pindrel.exe" build/windows/pindrel.exe

# Every line ends with CR LF, none with a bare LF, and the text ends with a line end.
has_windows_line_ends() {
  [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' ')" = 0d0a ] && ! grep -q $'[^\r]$' "$1" &&
    ! grep -q '^$' "$1"
}
check "README.txt starts with a UTF-8 byte order mark" \
  test "$(head -c 3 "$work/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf
check "README.txt has Windows line ends" has_windows_line_ends "$work/README.txt"
check "LICENSE.txt has Windows line ends" has_windows_line_ends "$work/LICENSE.txt"
check "README.txt is UTF-8, in Chinese and English, with the version" bash -c "
  iconv -f UTF-8 -t UTF-8 '$work/README.txt' >/dev/null &&
  grep -q '使用方法' '$work/README.txt' && grep -q 'How to use it' '$work/README.txt' &&
  grep -q '^.*Pindrel $version ' '$work/README.txt'"
check "LICENSE.txt is the MIT licence of the sources" \
  bash -c "tr -d '\\r' <'$work/LICENSE.txt' | cmp -s - LICENSE"

# A visible window titled Pindrel that is not the main window (387 pixels wide): the message box.
box=""
message_box_shown() {
  box=$(xdotool search --onlyvisible --name '^Pindrel$' 2>/dev/null | head -1)
  [ -n "$box" ] && ! xdotool getwindowgeometry "$box" | grep -q "Geometry: 387x"
}

# Starts the unpacked exe with ARGUMENT, waits for its message box, closes it with Enter and sets
# answer_status to the exit status, or to "no box" or "running".
answer_status=""
answer_of() {
  local pid
  (cd "$work" && exec wine pindrel.exe "$1") >/dev/null 2>&1 &
  pid=$!
  on_exit "kill $pid"
  if ! wait_until 30 message_box_shown; then
    answer_status="no box"
    return
  fi
  xdotool windowfocus --sync "$box" key Return
  wait_exit "$pid" 10
  answer_status=$exit_code
}

prepare_wine_prefix
wait_wineserver
start_xvfb
start_wineserver
for argument_and_status in --version:0 /?:0 --bogus:2; do
  argument=${argument_and_status%:*}
  answer_of "$argument"
  expect_eq "pindrel.exe $argument answers in a message box and ends with its status" \
    "${argument_and_status##*:}" "$answer_status"
done

finish_suite
