#!/usr/bin/env bash
# End-to-end tests of the X11 program on a desktop that changes under it, each driven from outside
# on private Xvfb servers: two monitors with none marked primary, listed by RandR with the one at
# the root window's (0,0) second; the monitors rearranged while it runs; the keyboard mapping and
# the modifier mapping changed while it runs; the time zone changed while it runs (its
# /etc/localtime replaced in a private mount namespace); SIGTERM and SIGINT; the X server killed
# under it. Ends with "N passed, N failed" (about 20 s).
set -euo pipefail
suite_dir=$(cd "$(dirname "$0")" && pwd)
source "$suite_dir/../common.sh"
source "$suite_dir/driver.sh"

work="$x11_tools/desktop_changes"
clicks="$work/clicks.log"
step=""

# Adds (or replaces) the RandR monitor NAME of WIDTHxHEIGHT at root X Y; a NAME starting with '*'
# is marked primary.
set_monitor() {
  xrandr --setmonitor "$1" "$2/508x$3/286+$4+$5" none
}

listed_monitors() {
  xrandr --listmonitors | awk 'NR > 1 { print $2 }' | tr '\n' ' '
}

# Sets both click interval bounds by typing into 编辑框5 and 编辑框6.
set_bounds() {
  type_into 300 73 "$1"
  type_into 300 103 "$2"
  expect_control 编辑框5 "$1"
  expect_control 编辑框6 "$2"
}

# Starts clicking with both bounds at 1000 ms, lets two clicks come and stops the clicking (bounds
# 0 and 0, typed right after a click); checks that both clicks lay in the root rectangle
# X0 Y0 X1 Y1.
two_clicks_inside() {
  local x0=$1 y0=$2 x1=$3 y1=$4 skip
  set_bounds 1000 1000
  skip=$(press_count "$clicks")
  xdotool key F9
  wait_presses "$clicks" "$((skip + 2))" 5 || true
  set_bounds 0 0
  xdotool key F9
  clicks_after "$clicks" "$skip" | awk '$1 == "press" && n++ < 2' >"$work/presses"
  echo "  presses: $(awk '{ printf "(%s,%s) ", $2, $3 }' "$work/presses")"
  check "${step_prefix:-}two clicks inside root ($x0,$y0)-($x1,$y1)" awk -v x0="$x0" -v y0="$y0" \
    -v x1="$x1" -v y1="$y1" '$2 < x0 || $2 > x1 || $3 < y0 || $3 > y1 { bad = 1 }
      END { exit bad || NR < 2 }' "$work/presses"
}

grab_state() {
  "$x11_tools/key_grab_probe" "$1"
}

# Checks that every hotkey's key is free for another client to grab.
expect_keys_free() {
  local key
  for key in F4 F7 F8 F9 Escape; do
    expect_eq "$1: $key grabbable by another client" free "$(grab_state "$key")"
  done
}

# Two monitors side by side, none primary, the right one listed first.
monitors_without_primary() {
  local x y
  set_monitor right 1920 1080 1920 0
  set_monitor left 1920 1080 0 0
  expect_eq "RandR lists the right monitor first, none primary (*)" "right left +screen " "$(listed_monitors)"
  expect_started "the program shows its window" "$work/monitors.log" || return 1
  read -r x y < <(window_origin "$pindrel_window")
  expect_eq "window centred on the monitor at (0,0)" "766 433" "$x $y"
  xdotool mousemove 123 456
  expect_control 提示标签1 "X坐标123  Y坐标456"
  capture_case F7 100 200 编辑框1=100 编辑框2=200 "提示标签7=按F7获取（x：100 y：200）"
  capture_case F8 300 400 编辑框3=300 编辑框4=400 提示标签3=范围获取成功，请启动
  two_clicks_inside 100 200 300 400
}

# The monitors rearranged under the running program: the right one marked primary, then taken
# away. The status line, showing the pointer's place before, follows within a second without the
# pointer moving; captures and clicks count from the new origin.
monitors_changing() {
  step_prefix="right monitor made primary: "
  xdotool mousemove 1500 50
  step="before the change"
  expect_control 提示标签1 "X坐标1500  Y坐标50"
  xrandr --delmonitor right
  set_monitor '*right' 1920 1080 1920 0
  step="right monitor made primary"
  expect_control 提示标签1 "X坐标-420  Y坐标50" "" 1
  capture_case F7 2020 200 编辑框1=100 编辑框2=200
  capture_case F8 2220 400 编辑框3=300 编辑框4=400
  two_clicks_inside 2020 200 2220 400
  step_prefix="right monitor taken away: "
  xdotool mousemove 1500 50
  step="before the change"
  expect_control 提示标签1 "X坐标-420  Y坐标50"
  xrandr --delmonitor right
  step="right monitor taken away"
  expect_control 提示标签1 "X坐标1500  Y坐标50" "" 1
  capture_case F7 110 210 编辑框1=110 编辑框2=210
  step_prefix=""
}

# The keyboard changed under the running program: F7 moved to a keycode another client holds, so
# that it cannot be grabbed until the next change; NumLock moved to another modifier; then a new
# keyboard of two layouts.
keyboard_changing() {
  local old
  old=$(xmodmap -pke | awk '$4 == "F7" && !found { print $2; found = 1 }')
  expect_eq "F7's keycode held before the change" held "$(grab_state "$old")"
  "$x11_tools/key_grab_probe" --hold 200 >"$work/holder.out" &
  holder_pid=$!
  on_exit "kill $holder_pid"
  wait_until 5 grep -q '^holding' "$work/holder.out" || true
  xmodmap -e "keycode $old = NoSymbol" -e "keycode 200 = F7"
  sleep 0.3
  check "the program runs on when another client holds F7's new keycode" \
    process_running "$pindrel_pid"
  check "and says so on stderr" grep -qx \
    "pindrel: after the keyboard changed, another program holds F7" "$work/monitors.log"
  expect_eq "no grab left on F7's old keycode $old" free "$(grab_state "$old")"
  step_prefix="F7's new keycode held by another client: "
  capture_case F8 310 410 编辑框3=310 编辑框4=410
  kill "$holder_pid"
  wait "$holder_pid" || true
  xmodmap -e "keycode 200 = F7 F7"
  sleep 0.3
  expect_eq "F7 at keycode 200 held after the next change" held "$(grab_state 200)"
  step_prefix="F7 on keycode 200: "
  capture_case F7 120 220 编辑框1=120 编辑框2=220
  xmodmap -e 'clear mod2' -e 'add mod3 = Num_Lock'
  sleep 0.3
  set_lock Num on
  step_prefix="NumLock on mod3 and on: "
  capture_case F8 320 420 编辑框3=320 编辑框4=420
  capture_case F7 130 230 编辑框1=130 编辑框2=230
  set_lock Num off
  setxkbmap -layout us,de
  sleep 0.3
  step_prefix="layouts us,de: "
  capture_case F8 330 430 编辑框3=330 编辑框4=430
  set_lock Num on
  step_prefix="layouts us,de, NumLock on: "
  capture_case F7 140 240 编辑框1=140 编辑框2=240
  set_lock Num off
  step_prefix=""
  expect_eq "F7 back on keycode $old held" held "$(grab_state "$old")"
  expect_eq "no grab left on keycode 200" free "$(grab_state 200)"
}

# SIGTERM to the running program, then SIGINT to a new one: each ends as Esc does.
quit_signals() {
  local signal
  for signal in TERM INT; do
    if [ "$signal" = INT ]; then
      expect_started "the program shows its window again" "$work/int.log" || return 1
    fi
    expect_eq "F7 held before SIG$signal" held "$(grab_state F7)"
    kill -s "$signal" "$pindrel_pid"
    wait_exit "$pindrel_pid" 5
    expect_eq "SIG$signal ends the program with exit code 0" 0 "$exit_code"
    expect_keys_free "after SIG$signal"
  done
}

clock_shows_zone() {
  local shown now
  shown=$(control_text 提示标签2)
  now=$(date +%s)
  TZ=$1 clock_text_between "$shown" "$((now - 1))" "$now"
}

# The program runs with a /etc/localtime of its own, in a private mount namespace over a zone file
# the suite controls; the file is rewritten with another zone while the program runs.
time_zone_changing() {
  local zone="$work/zone" namespace
  if unshare -m true 2>/dev/null; then
    namespace="unshare -m"
  elif unshare -Urm true 2>/dev/null; then
    namespace="unshare -Urm"
  else
    fail "time zone: no private mount namespace can be made here (unshare -m, unshare -Urm)"
    return 1
  fi
  cp /usr/share/zoneinfo/Asia/Shanghai "$zone"
  touch -d @1000000000 "$zone"
  cat >"$work/pindrel_in_zone" <<EOF
#!/bin/sh
exec env -u TZ $namespace sh -c 'mount --bind "\$0" /etc/localtime && exec "\$1"' \
  "$zone" "$pindrel_program"
EOF
  chmod +x "$work/pindrel_in_zone"
  pindrel_program="$work/pindrel_in_zone" \
    expect_started "the program shows its window with its own /etc/localtime" \
    "$work/zone.log" || return 1
  wait_until 2 clock_shows_zone Asia/Shanghai || true
  check "clock in Asia/Shanghai: $(control_text 提示标签2)" clock_shows_zone Asia/Shanghai
  cat /usr/share/zoneinfo/America/New_York >"$zone"
  wait_until 2 clock_shows_zone America/New_York || true
  check "clock follows to America/New_York within 2 s: $(control_text 提示标签2)" \
    clock_shows_zone America/New_York
  kill -s TERM "$pindrel_pid"
  wait_exit "$pindrel_pid" 5
  expect_eq "SIGTERM ends the program in its namespace with exit code 0" 0 "$exit_code"
}

# Kills the X server under the running program with SIGNAL: the program ends within a second with
# a non-zero code and one line on stderr.
server_lost() {
  local signal=$1 log="$work/lost-$1.log" before after
  start_xvfb 1920x1080x24
  expect_started "the program shows its window (server to be killed with SIG$signal)" "$log" ||
    return 1
  before=$(monotonic_ms)
  kill -s "$signal" "$xvfb_pid"
  wait_until 3 process_ended "$pindrel_pid" || true
  after=$(monotonic_ms)
  { wait "$xvfb_pid"; } 2>/dev/null || true
  wait_exit "$pindrel_pid" 1
  echo "  ended $(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.0f", a - b }') ms after" \
    "the server was killed, exit code $exit_code"
  check "SIG$signal to the server: the program ends within a second" \
    awk -v a="$after" -v b="$before" 'BEGIN { exit !(a - b < 1000) }'
  check "SIG$signal to the server: non-zero exit code ($exit_code)" \
    test "$exit_code" != running -a "$exit_code" != 0
  expect_eq "SIG$signal to the server: one line on stderr" \
    "pindrel: lost the connection to the X server" "$(cat "$log")"
}

main() {
  build_pindrel
  build_suite_clients
  build_x11_clients "$suite_dir/key_grab_probe.cc"
  rm -rf "$work"
  mkdir -p "$work"
  start_xvfb 3840x1080x24
  on_exit "export DISPLAY=$DISPLAY; set_lock Num off"
  start_recorder 0 0 3840 1080 "$clicks"
  xdotool windowfocus "$recorder_window"
  echo "== two monitors, none primary, the one at (0,0) listed second"
  if monitors_without_primary; then
    echo "== monitors rearranged while the program runs"
    monitors_changing
    echo "== keyboard and modifier mappings changed while the program runs"
    keyboard_changing
    echo "== SIGTERM and SIGINT"
    quit_signals || true
  fi
  echo "== time zone changed while the program runs"
  time_zone_changing || true
  echo "== the X server killed under the program"
  server_lost TERM || true
  server_lost KILL || true
  finish_suite
}

main
