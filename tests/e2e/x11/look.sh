#!/usr/bin/env bash
# End-to-end checks of what the X11 program shows where its user looks, on a private Xvfb: the
# clock's widest texts fit its label (the program's wall clock set ahead by a preloaded library),
# and a Wayland session, given to the program through its environment, gets its notice window
# once, which closes on a click, a key, the program's end or a window manager's (openbox) close
# while the main window works on. Last, the program under weston, a real Wayland compositor without
# a screen, through XWayland, where its notice at Xft.dpi 192 is twice as wide as at 96.
# Ends with "N passed, N failed" (about half a minute).
set -euo pipefail
suite_dir=$(cd "$(dirname "$0")" && pwd)
source "$suite_dir/../common.sh"
source "$suite_dir/driver.sh"
source "$suite_dir/pixels.sh"

work="$x11_tools/look"
blue='r == 64 && g == 127 && b == 247'
bright='r >= 200'
notice_title="Pindrel：Wayland 会话提示"

# 提示标签2's rectangle in the main window, and the two columns at its left edge.
clock_label="216 193 367 208"
clock_left_edge="216 193 217 208"

# Builds the library that sets the program's wall clock ahead, when missing or older.
build_clock_ahead() {
  local source="$suite_dir/clock_ahead.cc" library="$x11_tools/clock_ahead.so"
  if [ ! -f "$library" ] || [ "$source" -nt "$library" ]; then
    g++ -std=c++20 -O2 -Wall -Wextra -Werror -shared -fPIC -o "$library" "$source" -ldl
  fi
}

# Starts the program with its clock reading WHEN (UTC, "YYYY-MM-DD hh:mm:ss") at its start and
# running on from there.
start_at_time() {
  start_pindrel "$work/clock.log" env TZ=UTC LD_PRELOAD="$x11_tools/clock_ahead.so" \
    PINDREL_TEST_CLOCK_START="$(TZ=UTC date -d "$1" +%s)"
}

# A clock text with every field in its longest form: four digits of year, two of every other.
is_longest_form() {
  [[ $1 =~ ^[0-9]{4}年[0-9]{2}月[0-9]{2}日[0-9]{2}时[0-9]{2}分[0-9]{2}秒$ ]]
}

clock_in_longest_form() {
  is_longest_form "$(control_text 提示标签2)"
}

clock_is_current() {
  local now
  now=$(date +%s)
  clock_text_between "$(control_text 提示标签2)" "$((now - 1))" "$now"
}

end_pindrel() {
  xdotool key Escape
  wait_exit "$pindrel_pid" 5
}

# With the clock at WHEN: the label shows the longest form of that minute, its ink reaches the
# label's right edge, and the label's two leftmost columns stay background.
clock_case() {
  local when=$1 shown shot="$work/clock.txt" ink minute
  if ! start_at_time "$when"; then
    fail "clock at $when: the program starts"
    return
  fi
  wait_until 3 clock_in_longest_form || true
  window_pixels "$pindrel_window" "$shot"
  shown=$(control_text 提示标签2)
  minute=$(TZ=UTC date -d "$when" '+%Y年%m月%d日%H时%M分')
  if is_longest_form "$shown" && [[ $shown == "$minute"* ]]; then
    pass "clock at $when shows $shown"
  else
    fail "clock at $when" "shows '$shown'"
  fi
  ink=$(ink_columns "$shot" $clock_label "$bright")
  echo "  提示标签2 ink columns: $ink (label 216..367)"
  if [ "$ink" != none ] && [ "${ink#* }" -ge 360 ]; then
    pass "clock at $when: drawn up to the label's right edge"
  else
    fail "clock at $when: drawn up to the label's right edge" "ink columns $ink"
  fi
  expect_share "clock at $when: the label's leftmost columns stay background" "$shot" \
    "$clock_left_edge" "$blue" 100 100
  end_pindrel
}

# Longest clock texts with each digit 0 to 9 among them; the face's digits are all as wide as each
# other, so each of these is as wide as any clock text of the century. Each starts early enough in
# its minute to keep a second of two digits while it is checked.
clock_fits() {
  local when
  for when in "2000-10-10 10:10:10" "2088-12-28 23:58:38" "2077-11-27 17:47:27" \
    "2099-10-19 19:59:19" "2066-10-16 16:46:16" "2034-12-31 23:35:15"; do
    clock_case "$when"
  done
}

notice_windows() {
  xdotool search --classname '^pindrel-notice$' 2>/dev/null || true
}

has_notice() {
  [ -n "$(notice_windows)" ] && is_viewable "$(notice_windows | head -1)"
}

notice_gone() {
  [ -z "$(notice_windows)" ]
}

utf8_property() {
  xprop -id "$1" "$2" | sed -E -n 's/^[^=]*= "(.*)"$/\1/p'
}

notice_pid() {
  xprop -id "$1" _NET_WM_PID | awk '{ print $NF }'
}

# Starts the program through WRAPPER... and checks that one notice window shows, with its title,
# its text and ink; sets notice and notice_process.
expect_notice() {
  local name=$1 shot="$work/notice.txt" text
  shift
  notice=""
  if ! start_pindrel "$work/wayland.log" "$@"; then
    fail "$name: the main window shows"
    return 1
  fi
  if ! wait_until 5 has_notice; then
    fail "$name: a notice window shows"
    return 1
  fi
  pass "$name: a notice window shows"
  notice=$(notice_windows)
  notice_process=$(notice_pid "$notice")
  expect_eq "$name: one notice window" 1 "$(wc -l <<<"$notice")"
  expect_eq "$name: the notice's title" "$notice_title" "$(utf8_property "$notice" _NET_WM_NAME)"
  text=$(utf8_property "$notice" _PINDREL_TEXT)
  check "$name: the notice names what fails and the X11 session" \
    grep -q '热键.*X11 窗口.*坐标.*点击.*“X11”或“Xorg”会话' <<<"${text//\\n/}"
  window_pixels "$notice" "$shot"
  expect_share "$name: the notice's text drawn" "$shot" "16 16 403 120" "$bright" 3 40
  expect_share "$name: the notice's background" "$shot" "0 0 420 8" "$blue" 100 100
  expect_eq "$name: said once on stderr" 1 "$(grep -c 'Wayland session' "$work/wayland.log")"
}

# The main window works while the notice is open: F7 captures the point under the pointer.
expect_main_window_works() {
  key_at F7 "$2" "$3"
  expect_text 提示标签7 "按F7获取（x：$2 y：$3）"
}

expect_notice_closes() {
  if wait_until 3 notice_gone && wait_until 3 process_ended "$notice_process"; then
    pass "$1"
  else
    fail "$1"
  fi
}

wayland_notice() {
  if expect_notice "WAYLAND_DISPLAY" env WAYLAND_DISPLAY=wayland-1; then
    expect_main_window_works "WAYLAND_DISPLAY" 123 234
    click_in_window "$notice" 40 30
    expect_notice_closes "WAYLAND_DISPLAY: a click closes the notice"
    expect_main_window_works "WAYLAND_DISPLAY" 345 456
    sleep 1
    check "WAYLAND_DISPLAY: the notice does not come back" notice_gone
  fi
  end_pindrel
  expect_eq "WAYLAND_DISPLAY: Esc ends the program with exit code 0" 0 "$exit_code"

  if expect_notice "XDG_SESSION_TYPE=wayland" env XDG_SESSION_TYPE=wayland; then
    xdotool windowfocus --sync "$notice" key Return
    expect_notice_closes "XDG_SESSION_TYPE=wayland: a key closes the notice"
    expect_main_window_works "XDG_SESSION_TYPE=wayland" 222 111
  fi
  end_pindrel

  if expect_notice "both" env WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland; then
    end_pindrel
    expect_notice_closes "both: the notice goes when Esc ends the program"
  else
    end_pindrel
  fi

  if expect_notice "killed" env WAYLAND_DISPLAY=wayland-0; then
    kill -KILL "$pindrel_pid"
    expect_notice_closes "killed: the notice goes when the program is killed"
  fi
  wait "$pindrel_pid" 2>/dev/null || true
}

no_notice_on_x11() {
  if ! start_pindrel "$work/x11.log" env XDG_SESSION_TYPE=x11 WAYLAND_DISPLAY=; then
    fail "X11 session: the main window shows"
    return
  fi
  sleep 1.5
  check "X11 session: no notice window" notice_gone
  expect_eq "X11 session: nothing on stderr" "" "$(cat "$work/x11.log")"
  end_pindrel
}

# Under a window manager, which frames the notice as a dialog: the manager's close closes it, and
# the main window stays.
under_openbox() {
  local home="$work/home-openbox" manager
  mkdir -p "$home"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    XDG_DATA_HOME="$home/.local/share" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  manager=$!
  on_exit "kill $manager"
  if ! wait_until 10 wmctrl -m >/dev/null 2>&1; then
    fail "openbox starts" "$(tail -3 "$work/openbox.log")"
    return
  fi
  if expect_notice "openbox" env WAYLAND_DISPLAY=wayland-0; then
    wmctrl -i -c "$notice"
    expect_notice_closes "openbox: the window manager's close closes the notice"
    check "openbox: the main window stays" is_viewable "$pindrel_window"
  fi
  end_pindrel
  kill "$manager"
  wait "$manager" 2>/dev/null || true
}

# Under a real Wayland session: weston without a screen, running X11 programs through XWayland, with
# its own X display. The program's window and its notice show there, and its clock runs.
under_weston() {
  local runtime="$work/runtime" log="$work/weston.log" weston_pid display test_display=$DISPLAY
  local width_at_one
  mkdir -m 700 "$runtime"
  XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket=pindrel-test \
    --xwayland --idle-time=0 >"$log" 2>&1 &
  weston_pid=$!
  on_exit "kill $weston_pid"
  if ! wait_until 10 grep -q 'xserver listening on display' "$log"; then
    fail "weston starts with XWayland" "$(tail -3 "$log")"
    return
  fi
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -1)
  export DISPLAY=$display
  if start_pindrel "$work/weston-pindrel.log" env WAYLAND_DISPLAY=pindrel-test \
    XDG_RUNTIME_DIR="$runtime"; then
    pass "weston: the main window shows on XWayland ($display)"
    check "weston: the notice shows" wait_until 5 has_notice
    notice=$(notice_windows | head -1)
    notice_process=$(notice_pid "$notice")
    width_at_one=$(window_width "$notice")
    wait_until 3 clock_is_current || true
    check "weston: the clock runs" clock_is_current
    kill "$pindrel_pid"
    wait "$pindrel_pid" 2>/dev/null || true
    expect_notice_closes "weston: the notice goes with the program"
    notice_at_192 "$runtime" "$width_at_one"
  else
    fail "weston: the main window shows on XWayland ($display)" "$(cat "$work/weston-pindrel.log")"
  fi
  export DISPLAY=$test_display
}

window_width() {
  xwininfo -id "$1" | awk '/Width:/ { print $NF }'
}

# On weston's XWayland, whose resources now say Xft.dpi 192 as a desktop at 200 % does: the notice
# is drawn at the main window's scale, twice as wide as the WIDTH_AT_ONE it had at 96.
notice_at_192() {
  local runtime=$1 width_at_one=$2
  xrdb -merge <<<"Xft.dpi: 192"
  if ! start_pindrel "$work/weston-192.log" env WAYLAND_DISPLAY=pindrel-test \
    XDG_RUNTIME_DIR="$runtime"; then
    fail "weston at Xft.dpi 192: the main window shows" "$(cat "$work/weston-192.log")"
    return
  fi
  if wait_until 5 has_notice; then
    notice=$(notice_windows | head -1)
    expect_eq "weston at Xft.dpi 192: the notice twice its width at 96 ($width_at_one)" \
      "$((2 * width_at_one))" "$(window_width "$notice")"
  else
    fail "weston at Xft.dpi 192: the notice shows"
  fi
  kill "$pindrel_pid"
  wait "$pindrel_pid" 2>/dev/null || true
}

main() {
  build_pindrel
  build_suite_clients
  build_clock_ahead
  rm -rf "$work"
  mkdir -p "$work"
  start_xvfb 1920x1080x24
  echo "== the clock's widest texts fit its label"
  clock_fits
  echo "== a Wayland session's notice"
  wayland_notice
  no_notice_on_x11
  under_openbox
  echo "== under weston, a Wayland compositor, through XWayland"
  under_weston
  finish_suite
}

main
