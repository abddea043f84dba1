# shellcheck shell=bash disable=SC2154  # sourced by run.sh, which sets the shared variables
# A range captured F7 first, then F9 over the click recorder: where and when the clicks land, and
# F4 hiding and showing the window while the clicking goes on; Esc then ends the program.

# The lines of the click log after its first FROM lines that begin with WHAT (down or up).
click_lines() {
  tail -n +"$(($1 + 1))" "$recorder_log" | grep "^$2 " || true
}

# Waits until COUNT releases have been logged after the first FROM lines, for at most SECONDS.
wait_for_clicks() {
  local deadline=$((SECONDS + $3))
  until [ "$(click_lines "$1" up | wc -l)" -ge "$2" ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# Field N (1-based, blank-separated) of a log line.
log_field() {
  cut -d' ' -f"$2" <<<"$1"
}

capture_range() {
  press_key F7 100 200
  wait_for_snap control21 100 || true
  expect_eq "F7 at (100, 200): fields 1 to 4" "100|200||" "$(range_fields)"
  expect_eq "F7 at (100, 200): 提示标签7" "按F7获取（x：100 y：200）" "$(control_text 提示标签7)"
  expect_eq "F7 at (100, 200): 提示标签3 asks for F8" "请按F8获取右下角坐标" "$(control_text 提示标签3)"
  expect_eq "F7 at (100, 200): 提示标签8 unchanged" "按F8获取" "$(control_text 提示标签8)"

  press_key F8 300 400
  wait_for_snap control16 300 || true
  expect_eq "F8 at (300, 400): fields 1 to 4" "100|200|300|400" "$(range_fields)"
  expect_eq "F8 at (300, 400): 提示标签8" "按F8获取（x：300 y：400）" "$(control_text 提示标签8)"
  expect_eq "F8 at (300, 400): 提示标签3" "范围获取成功，请启动" "$(control_text 提示标签3)"
}

# Presses F9 and follows the first three clicks; leaves $clicks_from, the log's length before.
check_clicking() {
  local expected=("$@") period=$1 start_ms delay interval i
  local -a downs ups
  clicks_from=$(wc -l <"$recorder_log")
  start_ms=$(date +%s%3N)
  press_key F9
  wait_for_clicks "$clicks_from" 3 $((3 * period / 1000 + 15)) || true
  mapfile -t downs < <(click_lines "$clicks_from" down)
  mapfile -t ups < <(click_lines "$clicks_from" up)
  for i in 0 1 2; do
    expect_eq "F9: click $((i + 1)) pressed at the generator's point" "${expected[i + 1]}" \
      "$(log_field "${downs[i]:-}" 2,3)"
    expect_eq "F9: click $((i + 1)) released there" "${expected[i + 1]}" \
      "$(log_field "${ups[i]:-}" 2,3)"
  done
  delay=$(($(log_field "${downs[0]:-down 0 0 0 0}" 5) - start_ms))
  check "F9: the first click about $period ms after F9 (measured $delay ms)" \
    in_range "$delay" $((period - 50)) $((period + 500))
  for i in 1 2; do
    interval=$(awk -v a="$(log_field "${downs[i - 1]:-down 0 0 0}" 4)" \
      -v b="$(log_field "${downs[i]:-down 0 0 0}" 4)" 'BEGIN { printf "%d", b - a }')
    check "F9: then one every $period ms (measured $interval ms)" \
      in_range "$interval" $((period - 200)) $((period + 200))
  done
}

check_hide_and_show() {
  local fourth=$1 period=$2 x_window downs_when_hidden
  x_window=$(x_window_of_pindrel)
  press_key F4
  downs_when_hidden=$(click_lines "$clicks_from" down | wc -l)
  wait_for_snap visible 0 || true
  expect_eq "F4: the window is hidden" 0 "$(snap visible)"
  expect_eq "F4: its X window is unmapped" IsUnMapped "$(x_map_state "$x_window")"
  wait_for_clicks "$clicks_from" 4 $((period / 1000 + 15)) || true
  check "hidden: F4 came before the next click" test "$downs_when_hidden" -eq 3
  expect_eq "hidden: the clicking goes on" "$fourth" \
    "$(log_field "$(click_lines "$clicks_from" down | sed -n 4p)" 2,3)"

  press_key F4
  wait_for_snap visible 1 || true
  expect_eq "F4 again: the window shows" 1 "$(snap visible)"
  expect_eq "F4 again: in its place" "766 433 387 214" "$(snap rect)"
  expect_eq "F4 again: its X window is mapped" IsViewable "$(x_map_state "$x_window")"
}

capture_and_click() {
  local pid
  local -a expected
  start_windows_program clicking "$pindrel_exe"
  pid=$started_pid
  if ! wait_for_window; then
    fail "clicking: the window shows"
    return
  fi
  capture_range
  mapfile -t expected < <(expected_clicks 4 100 200 300 400)
  check_clicking "${expected[@]}"
  check_hide_and_show "${expected[4]}" "${expected[0]}"
  press_key Escape
  wait_for_exit "$pid" 15
  expect_eq "Esc: exit code 0" 0 "$exit_code"
}
