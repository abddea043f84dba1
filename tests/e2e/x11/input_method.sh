#!/usr/bin/env bash
# End-to-end tests of the X11 program with an input method server (uim-xim, an XIM server as
# ibus and fcitx are): Pindrel connects to it, types through it, keeps typing when the server goes
# away and connects again when it comes back, without a restart. Runs in a Chinese UTF-8 locale
# compiled into the suite's own folder. Ends with "N passed, N failed".
set -euo pipefail
suite_dir=$(cd "$(dirname "$0")" && pwd)
source "$suite_dir/../common.sh"
source "$suite_dir/driver.sh"

work="$x11_tools/input_method"

# The windows of the X client that owns the main window. Connected to an XIM server, a client
# has one window more than its main window and the controls' windows: the connection's own.
client_windows() {
  local client=$((pindrel_window >> 21)) id count=0
  for id in $(xwininfo -root -tree | grep -oE '^ +0x[0-9a-f]+' | tr -d ' '); do
    [ $((id >> 21)) -eq "$client" ] && count=$((count + 1))
  done
  echo "$count"
}

connected_to_method() {
  [ "$(client_windows)" -eq "$((unconnected_windows + 1))" ]
}

not_connected_to_method() {
  [ "$(client_windows)" -eq "$unconnected_windows" ]
}

start_method() {
  uim-xim >>"$work/uim.log" 2>&1 &
  method_pid=$!
  on_exit "kill $method_pid"
  wait_until 5 xprop -root XIM_SERVERS >/dev/null 2>&1
}

# Types DIGITS over the text of 编辑框5 and checks they arrived, naming STATE.
expect_typing() {
  type_into 300 73 "$2"
  expect_text 编辑框5 "$2"
  check "pindrel runs on $1" process_running "$pindrel_pid"
}

main() {
  build_pindrel
  build_suite_clients
  bash "$x11_repo/scripts/setup.sh" x11
  rm -rf "$work"
  mkdir -p "$work/locale"
  localedef -i zh_CN -f UTF-8 "$work/locale/zh_CN.UTF-8" >/dev/null 2>&1 || true
  export LOCPATH="$work/locale" LC_ALL=zh_CN.UTF-8 XMODIFIERS=@im=uim
  start_xvfb 1920x1080x24

  echo "== Pindrel started before its input method"
  expect_started "the program shows its window" "$work/early.log" || return 1
  # The controls' windows and the main window, with nothing else of the client's yet.
  unconnected_windows=$(client_windows)
  expect_typing "without its input method" 2468
  start_method
  wait_until 5 connected_to_method || true
  check "connects to the input method that starts after it" connected_to_method
  expect_typing "typing through the input method" 1357
  xdotool key Escape
  wait_exit "$pindrel_pid" 5
  expect_eq "Esc ends it with exit code 0" 0 "$exit_code"

  echo "== the input method restarts under a running Pindrel"
  expect_started "the program shows its window" "$work/restart.log" || return 1
  wait_until 5 connected_to_method || true
  check "connects to the running input method at start" connected_to_method
  expect_typing "typing through the input method" 1234
  kill "$method_pid"
  wait "$method_pid" 2>/dev/null || true
  wait_until 5 not_connected_to_method || true
  check "lets go of the input method that went away" not_connected_to_method
  expect_typing "typing while the input method is away" 5678
  start_method
  wait_until 5 connected_to_method || true
  check "connects again to the restarted input method" connected_to_method
  expect_typing "typing through the restarted input method" 9012
  xdotool key Escape
  wait_exit "$pindrel_pid" 5
  expect_eq "Esc ends it with exit code 0" 0 "$exit_code"
}

main || true
finish_suite
