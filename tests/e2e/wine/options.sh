# shellcheck shell=bash disable=SC2154  # sourced by run.sh, which sets the shared variables
# The user's options, given on the command line and in settings files, as a user sees them act:
# a start key with a modifier, where F9 alone does nothing; a quit key of the window's scope,
# which other programs keep (the recorder receives it) and which ends Pindrel only in its own
# window; the secondary and the middle button, a double click the recorder takes as one, presses
# held as long as asked; a stop after three clicks; the window kept above others; and a value the
# program cannot take, refused with a message box and exit code 2. The clicks land on the recorder,
# where the pointer stands, every few hundred milliseconds once the interval bounds are typed.

# Where the pointer waits, over the recorder, for the clicks made at the cursor.
options_click_x=200
options_click_y=300

# Starts Pindrel from EXE with ARGS, waits for its window and types the interval bounds FROM and
# TO into it. Leaves its process id in $options_pid; false when the window never shows.
start_options_program() {
  local name=$1 exe=$2 from=$3 to=$4
  shift 4
  start_windows_program "$name" "$exe" "$@"
  options_pid=$started_pid
  wait_for_window || return 1
  xdotool windowfocus --sync "$(x_window_of_pindrel)"
  click_at $((window_x + 300)) $((window_y + 73))
  xdotool key ctrl+a type "$from"
  xdotool key Tab type "$to"
  wait_for_snap control9 "$to" || true
  xdotool mousemove "$options_click_x" "$options_click_y"
}

# A copy of pindrel.exe in a folder of its own with the settings file LINES beside it, as a
# portable program carries it; prints the copy's path.
portable_copy() {
  local folder=$e2e_dir/portable-$1
  shift
  mkdir -p "$folder"
  cp "$pindrel_exe" "$folder/pindrel.exe"
  printf '%s\r\n' "$@" >"$folder/pindrel.ini"
  echo "$folder/pindrel.exe"
}

# The button lines (down or up) of the recorder's log after its first FROM lines, whatever the
# button.
recorder_lines() {
  tail -n +"$(($1 + 1))" "$recorder_log" | grep "^$2 " || true
}

# Ends Pindrel with Esc pressed over the recorder, as a quit key of the desktop's scope.
quit_with_escape() {
  press_key Escape
  wait_for_exit "$options_pid" 15
  expect_eq "$1: Esc ends it, exit code 0" 0 "$exit_code"
}

# --start-key=Ctrl+F9: F9 alone starts nothing; Ctrl+F9 starts the clicking.
options_start_key() {
  local from
  if ! start_options_program start_key "$pindrel_exe" 300 300 --start-key=Ctrl+F9; then
    fail "--start-key=Ctrl+F9: the window shows"
    return
  fi
  from=$(wc -l <"$recorder_log")
  press_key F9
  sleep 1.2
  expect_eq "--start-key=Ctrl+F9: F9 starts no clicking" 0 "$(recorder_lines "$from" down | wc -l)"
  press_key ctrl+F9
  wait_for_clicks "$from" 2 10 || true
  check "--start-key=Ctrl+F9: Ctrl+F9 starts the clicking" \
    test "$(recorder_lines "$from" down | wc -l)" -ge 2
  quit_with_escape "--start-key=Ctrl+F9"
}

# Presses KEY in the window X_WINDOW, made the active window by a click at (X, Y) in it, as a user
# would click into a window before typing.
key_in_window() {
  xdotool windowfocus --sync "$1"
  click_at "$2" "$3"
  xdotool key "$4"
}

# A quit key of the window's scope acts only in Pindrel's window; pressed in another program's
# window, that program gets it (the recorder logs the key) and Pindrel keeps running.
check_quit_key_of_the_window() {
  local what=$1 key=$2 code=$3 from
  from=$(wc -l <"$recorder_log")
  key_in_window "$focus_window" 100 200 "$key"
  sleep 1
  check "$what: $key in the recorder reaches the recorder" \
    grep -q "^key $code " <(tail -n +"$((from + 1))" "$recorder_log")
  check "$what: $key in the recorder leaves Pindrel running" is_running "$options_pid"
  key_in_window "$(x_window_of_pindrel)" $((window_x + 300)) $((window_y + 73)) "$key"
  wait_for_exit "$options_pid" 15
  expect_eq "$what: $key in Pindrel's window ends it, exit code 0" 0 "$exit_code"
}

options_quit_key_scope() {
  local exe
  start_windows_program quit_scope "$pindrel_exe" --quit-key-scope=window
  options_pid=$started_pid
  if wait_for_window; then
    check_quit_key_of_the_window "--quit-key-scope=window" Escape 27
  else
    fail "--quit-key-scope=window: the window shows"
  fi
  exe=$(portable_copy quit "quit-key = Ctrl+Q" "quit-key-scope = window")
  start_windows_program quit_file "$exe"
  options_pid=$started_pid
  if wait_for_window; then
    check_quit_key_of_the_window "pindrel.ini beside the program, quit-key = Ctrl+Q" ctrl+q 81
  else
    fail "pindrel.ini with a quit key: the window shows"
  fi
}

# --button=secondary with --stop-after-clicks=3: three right clicks, then no more.
options_secondary_button() {
  local from
  if ! start_options_program secondary "$pindrel_exe" 200 200 --button=secondary \
    --stop-after-clicks=3; then
    fail "--button=secondary: the window shows"
    return
  fi
  from=$(wc -l <"$recorder_log")
  press_key F9
  wait_for_clicks "$from" 3 10 || true
  sleep 1
  expect_eq "--button=secondary --stop-after-clicks=3: exactly three presses, of the right button" \
    "right right right" "$(recorder_lines "$from" down | cut -d' ' -f6 | paste -sd' ')"
  expect_eq "--button=secondary --stop-after-clicks=3: and their releases" \
    "right right right" "$(recorder_lines "$from" up | cut -d' ' -f6 | paste -sd' ')"
  quit_with_escape "--button=secondary"
}

# The user's own settings file, %APPDATA%\Pindrel\pindrel.ini of the prefix, with the middle
# button and double clicks: each click is two presses of the middle button at one point, the
# second of which the recorder receives as a double click.
options_middle_double_click() {
  local roaming settings from presses
  roaming=$(winepath -u "$(wine cmd /c echo '%APPDATA%' 2>/dev/null | tr -d '\r')")
  settings=$roaming/Pindrel/pindrel.ini
  mkdir -p "$(dirname "$settings")"
  printf '%s\r\n' "button = middle" "double-click = yes" >"$settings"
  on_exit "rm -f '$settings'"
  if ! start_options_program middle "$pindrel_exe" 400 400; then
    fail "%APPDATA%\\Pindrel\\pindrel.ini with the middle button: the window shows"
    rm -f "$settings"
    return
  fi
  from=$(wc -l <"$recorder_log")
  press_key F9
  wait_for_clicks "$from" 4 10 || true
  presses=$(recorder_lines "$from" down | head -n 4 | cut -d' ' -f2,3,6,7 | paste -sd'|')
  expect_eq "%APPDATA%\\Pindrel\\pindrel.ini, button = middle, double-click = yes: two double clicks" \
    "$options_click_x $options_click_y middle|$options_click_x $options_click_y middle double|$options_click_x $options_click_y middle|$options_click_x $options_click_y middle double" \
    "$presses"
  quit_with_escape "middle button"
  rm -f "$settings"
}

# --hold=100-150: every press is released 100 to 150 ms after it (the recorder's own delivery of
# the two messages may add a few milliseconds; under a millisecond was seen).
options_hold() {
  local from hold i
  local -a downs ups
  if ! start_options_program hold "$pindrel_exe" 400 400 --hold=100-150; then
    fail "--hold=100-150: the window shows"
    return
  fi
  from=$(wc -l <"$recorder_log")
  press_key F9
  wait_for_clicks "$from" 3 10 || true
  quit_with_escape "--hold=100-150"
  mapfile -t downs < <(recorder_lines "$from" down)
  mapfile -t ups < <(recorder_lines "$from" up)
  for i in 0 1 2; do
    hold=$(awk -v down="$(log_field "${downs[i]:-down 0 0 0}" 4)" \
      -v up="$(log_field "${ups[i]:-up 0 0 -1000}" 4)" 'BEGIN { printf "%d", up - down }')
    check "--hold=100-150: press $((i + 1)) held 100 to 150 ms (measured $hold ms)" \
      in_range "$hold" 100 155
  done
}

# --topmost=yes: the window is kept above others (WS_EX_TOPMOST); without it, it is not.
options_topmost() {
  local pid
  start_windows_program topmost "$pindrel_exe" --topmost=yes
  pid=$started_pid
  if wait_for_window; then
    check "--topmost=yes: the window's extended style has WS_EX_TOPMOST ($(snap exstyle))" \
      test $(($(snap exstyle) & 0x8)) -ne 0
  else
    fail "--topmost=yes: the window shows"
  fi
  press_key Escape
  wait_for_exit "$pid" 15
  expect_eq "--topmost=yes: Esc ends it, exit code 0" 0 "$exit_code"
}

# --hold=abc: a message box says so, no window of the program's own shows, and the program ends
# with exit code 2 once the box is closed.
options_bad_value() {
  local pid box deadline=$((SECONDS + 20))
  start_windows_program bad_value "$pindrel_exe" --hold=abc
  pid=$started_pid
  until box=$(xdotool search --onlyvisible --name '^Pindrel$' | head -n 1) && [ -n "$box" ]; do
    if [ "$SECONDS" -ge "$deadline" ] || ! is_running "$pid"; then
      break
    fi
    sleep 0.2
  done
  check "--hold=abc: a message box shows" test -n "$box"
  probe || true
  expect_eq "--hold=abc: no window of Pindrel's own" "" "$(snap windows)"
  check "--hold=abc: the program waits for the box" is_running "$pid"
  if [ -n "$box" ]; then
    xdotool windowfocus --sync "$box"
    xdotool key Return
  fi
  wait_for_exit "$pid" 15
  expect_eq "--hold=abc: exit code 2" 2 "$exit_code"
}

options() {
  options_start_key
  options_quit_key_scope
  options_secondary_button
  options_middle_double_click
  options_hold
  options_topmost
  options_bad_value
}
