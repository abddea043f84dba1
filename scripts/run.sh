#!/usr/bin/env bash
# Builds Pindrel for Linux X11 (installing what is missing) and starts it on this desktop.
# Without a display (a server, a container) it shows a short demonstration instead: the real
# program on a private Xvfb, a click range marked with F7 and F8, a few clicks started with F9
# and seen by a recorder window, and a screenshot, all saved under build/demo.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tests/e2e/common.sh"
source "$repo/tests/e2e/x11/driver.sh"

demo="$repo/build/demo"

demonstrate() {
  build_suite_clients
  rm -rf "$demo"
  mkdir -p "$demo"
  start_xvfb 1920x1080x24
  start_recorder 50 150 300 300 "$demo/clicks.log"
  xdotool windowfocus "$recorder_window"
  start_pindrel "$demo/pindrel.log"
  echo "Pindrel runs on the private display $DISPLAY, its window at $(window_origin "$pindrel_window")."
  echo "Pointing at (100,200) and pressing F7, then at (300,400) and pressing F8."
  key_at F7 100 200
  key_at F8 300 400
  wait_until 3 control_text_is 提示标签3 "范围获取成功，请启动" || true
  echo "  提示标签7: $(control_text 提示标签7)"
  echo "  提示标签8: $(control_text 提示标签8)"
  echo "  提示标签3: $(control_text 提示标签3)"
  echo "Typing 400 and 700 as the click interval bounds, then pressing F9."
  type_into 300 73 400
  type_into 300 103 700
  xdotool mousemove 150 300
  xdotool key F9
  wait_presses "$demo/clicks.log" 5 10 || true
  echo "Clicks seen by the recorder window (root X, Y, milliseconds since the first):"
  awk '$1 == "press" { if (!first) first = $5; printf "  (%s, %s) at %+.0f ms\n", $3, $4, $5 - first }' \
    "$demo/clicks.log"
  echo "  提示标签1: $(control_text 提示标签1)    提示标签2: $(control_text 提示标签2)"
  import -window "$pindrel_window" "$demo/pindrel.png"
  xdotool key Escape
  wait_exit "$pindrel_pid" 5
  echo "Esc ended Pindrel (exit code $exit_code)."
  echo "Saved: the window's screenshot $demo/pindrel.png and the click log $demo/clicks.log."
  echo "On a desktop with X11, 'bash scripts/run.sh' starts Pindrel itself."
}

build_pindrel
if [ -n "${DISPLAY:-}" ]; then
  exec "$pindrel_program"
fi
echo "There is no X display here (DISPLAY is not set): showing a demonstration instead."
demonstrate
