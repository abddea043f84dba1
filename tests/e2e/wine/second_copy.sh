# shellcheck shell=bash disable=SC2154  # sourced by run.sh, which sets the shared variables
# A range reversed by F8, then a second copy of the program started beside the first: the keys
# act on the first copy only, Esc ends it, the second keeps running without hotkeys, and its
# close button ends it.

# The other Pindrel window of the last snapshot's list, besides HWND.
other_window() {
  local window
  for window in $(snap windows); do
    if [ "$window" != "$1" ]; then
      echo "$window"
    fi
  done
}

# Reads the second window and checks that it holds no range: the snapshot must be of that window,
# with its initial 2600 in 编辑框5, since a failed probe leaves every field empty as well.
expect_no_range_in() {
  local second=$1 what=$2
  check "$what: the probe reads the second window" probe "$second"
  expect_eq "$what: the window read, with 2600 in 编辑框5" "$second 2600" \
    "$(snap hwnd) $(control_text 编辑框5)"
  expect_eq "$what" "|||" "$(range_fields)"
}

wait_for_window_count() {
  local deadline=$((SECONDS + 20))
  until probe && [ "$(wc -w <<<"$(snap windows)")" -eq "$1" ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

capture_reversed_by_f8() {
  press_key F7 100 200
  wait_for_snap control21 100 || true
  press_key F8 50 60
  wait_for_snap control11 "适配反向坐标成功，请启动" || true
  expect_eq "F7 (100, 200), F8 (50, 60): the swap message of F8" "适配反向坐标成功，请启动" \
    "$(control_text 提示标签3)"
  expect_eq "F7 (100, 200), F8 (50, 60): fields swapped" "50|60|100|200" "$(range_fields)"
  expect_eq "F7 (100, 200), F8 (50, 60): 提示标签7" "按F7获取（x：50 y：60）" "$(control_text 提示标签7)"
  expect_eq "F7 (100, 200), F8 (50, 60): 提示标签8" "按F8获取（x：100 y：200）" "$(control_text 提示标签8)"
}

second_copy() {
  local first_pid second_pid first second
  start_windows_program copy1 "$pindrel_exe"
  first_pid=$started_pid
  if ! wait_for_window; then
    fail "second copy: the first window shows"
    return
  fi
  first=$(snap hwnd)
  capture_reversed_by_f8

  start_windows_program copy2 "$pindrel_exe"
  second_pid=$started_pid
  wait_for_window_count 2 || true
  second=$(other_window "$first")
  if [ -z "$second" ] || ! wait_for_window "$second"; then
    fail "second copy: its window shows"
    return
  fi

  press_key F7 10 20
  wait_for_snap control21 10 "$first" || true
  expect_eq "two copies: F7 acts on the first" "10|20|100|200" "$(range_fields)"
  expect_no_range_in "$second" "two copies: the second has no hotkey"
  check "two copies: the second keeps running" is_running "$second_pid"

  press_key Escape
  wait_for_exit "$first_pid" 15
  expect_eq "two copies: Esc ends the first, exit code 0" 0 "$exit_code"
  check "two copies: the second keeps running after the first ended" is_running "$second_pid"
  probe || true
  expect_eq "two copies: only the second window is left" "$second" "$(snap windows)"

  press_key F7 30 40
  sleep 1
  expect_no_range_in "$second" "second copy alone: F7 still does nothing"

  click_at $((window_x + 361 + 13)) $((window_y + 10))
  wait_for_exit "$second_pid" 15
  expect_eq "关闭: exit code 0" 0 "$exit_code"
}
