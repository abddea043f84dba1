# shellcheck shell=bash disable=SC2154  # sourced by run.sh, which sets the shared variables
# The edit boxes' keys, typed into the real window: Enter and Ctrl+Enter change nothing and
# start nothing, Ctrl+Backspace deletes the word before the caret and types no character,
# Ctrl+A selects all of a box's text, and Tab and Shift+Tab select the text of the box they
# reach, so that what is typed next replaces it. The program keeps running throughout and never
# clicks. Esc then ends it.

# Presses KEYS in Pindrel's window, then expects 编辑框5 and 编辑框6 to read WANT ("5|6").
keys_give() {
  local what=$1 want=$2
  shift 2
  xdotool "$@"
  wait_for_snap control9 "${want#*|}" || true
  expect_eq "edit keys: $what" "$want" "$(control_text 编辑框5)|$(control_text 编辑框6)"
}

edit_keys() {
  local pid clicks_before
  start_windows_program edit_keys "$pindrel_exe"
  pid=$started_pid
  if ! wait_for_window; then
    fail "edit keys: the window shows"
    return
  fi
  clicks_before=$(wc -l <"$recorder_log")
  xdotool windowfocus --sync "$(x_window_of_pindrel)"
  click_at $((window_x + 300)) $((window_y + 73))
  keys_give "typed at the end of 编辑框5" "2600 77|3900" key End type " 77"
  keys_give "Return changes nothing" "2600 77|3900" key Return
  keys_give "ctrl+Return changes nothing" "2600 77|3900" key ctrl+Return
  keys_give "ctrl+BackSpace deletes the word before the caret" "2600 |3900" key ctrl+BackSpace
  keys_give "ctrl+BackSpace again deletes the blank and the word before it" "|3900" \
    key ctrl+BackSpace
  keys_give "typed into the emptied box" "2600|3900" type 2600
  keys_give "ctrl+a then a digit replaces the text" "9|3900" key Home ctrl+a type 9
  keys_give "Tab then a digit replaces the next box's text" "9|8" key Tab type 8
  keys_give "shift+Tab then digits replace the previous box's text" "12|8" key shift+Tab type 12
  check "edit keys: the program still runs" is_running "$pid"
  expect_eq "edit keys: no click came" "$clicks_before" "$(wc -l <"$recorder_log")"
  press_key Escape
  wait_for_exit "$pid" 15
  expect_eq "edit keys: Esc: exit code 0" 0 "$exit_code"
}
