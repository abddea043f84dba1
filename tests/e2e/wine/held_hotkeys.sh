# shellcheck shell=bash disable=SC2154  # sourced by run.sh, which sets the shared variables
# Held hotkeys act once: F9 held with the interval bounds at 1000 and 1200 ms starts the clicking
# once, so the first click comes one period after the press, while the key is still held (each
# repeated start would draw a new period and count it from the repeat); F4 held past the
# keyboard's repeat delay hides the window once (its X window is unmapped once and never mapped
# meanwhile) and, held again, shows it once; quick separate presses each still act. Esc then ends
# the program.

# Holds KEY down for 1.5 s with the keyboard focus on the Wine window that takes the hotkeys;
# the X server repeats it meanwhile. Leaves $held_from, the wall clock in ms at the press.
hold_key() {
  xdotool windowfocus --sync "$focus_window"
  held_from=$(date +%s%3N)
  xdotool keydown "$1"
  sleep 1.5
  xdotool keyup "$1"
}

# Holds F4 while the X window's map and unmap events are logged; expects one UNMAP_OR_MAP event
# ("UnmapNotify" or "MapNotify") and none of the other kind.
hold_f4_changes_once() {
  local what=$1 once=$2 other=$3 x_window=$4 events=$e2e_dir/map_events.log xev_pid
  xev -id "$x_window" -event structure >"$events" 2>&1 &
  xev_pid=$!
  sleep 0.3
  hold_key F4
  sleep 0.5
  kill "$xev_pid"
  wait "$xev_pid" 2>/dev/null || true
  expect_eq "$what: the X window's $once events" 1 "$(grep -c "^$once" "$events")"
  expect_eq "$what: the X window's $other events" 0 "$(grep -c "^$other" "$events")"
}

# Expects the window's visibility to become WANT and still be so half a second later.
expect_visibility_settles() {
  local what=$1 want=$2
  wait_for_snap visible "$want" || true
  expect_eq "$what: the window's visibility becomes $want" "$want" "$(snap visible)"
  sleep 0.5
  probe || true
  expect_eq "$what: and stays $want" "$want" "$(snap visible)"
}

set_interval_bounds() {
  xdotool windowfocus --sync "$(x_window_of_pindrel)"
  click_at $((window_x + 300)) $((window_y + 73))
  xdotool key ctrl+a
  xdotool type "$1"
  xdotool key Tab
  xdotool type "$2"
  wait_for_snap control9 "$2" || true
  expect_eq "held keys: the bounds typed" "$1|$2" "$(control_text 编辑框5)|$(control_text 编辑框6)"
}

check_held_f9_starts_once() {
  local clicks_before first_down delay
  xdotool mousemove 200 300
  clicks_before=$(wc -l <"$recorder_log")
  hold_key F9
  sleep 0.3
  first_down=$(tail -n +"$((clicks_before + 1))" "$recorder_log" | grep -m 1 '^down ' || true)
  delay=none
  [ -z "$first_down" ] || delay=$(($(cut -d' ' -f5 <<<"$first_down") - held_from))
  check "F9 held: one start, the first click a period after the press, before the release (measured: $delay ms)" \
    in_range "${delay/none/-1}" 950 1450
}

held_hotkeys() {
  local pid x_window
  start_windows_program held "$pindrel_exe"
  pid=$started_pid
  if ! wait_for_window; then
    fail "held keys: the window shows"
    return
  fi
  x_window=$(x_window_of_pindrel)
  set_interval_bounds 1000 1200
  check_held_f9_starts_once

  hold_f4_changes_once "F4 held" UnmapNotify MapNotify "$x_window"
  expect_visibility_settles "F4 held" 0
  hold_f4_changes_once "F4 held again" MapNotify UnmapNotify "$x_window"
  expect_visibility_settles "F4 held again" 1

  press_key F4
  expect_visibility_settles "F4 pressed" 0
  press_key F4
  expect_visibility_settles "F4 pressed again" 1

  press_key Escape
  wait_for_exit "$pid" 15
  expect_eq "held keys: Esc: exit code 0" 0 "$exit_code"
}
