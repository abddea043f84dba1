# shellcheck shell=bash disable=SC2154  # sourced by run.sh, which sets the shared variables
# The user's options, given on the command line and in settings files, as a user sees them act:
# a start key with a modifier, where F9 alone does nothing; a quit key of the window's scope,
# which other programs keep (the recorder receives it) and which ends Pindrel only in its own
# window; the secondary and the middle button, a double click the recorder takes as one, presses
# held as long as asked; a stop after three clicks; the window kept above others; and a value the
# program cannot take, refused with a message box and exit code 2; a fixed and a random seed; the
# six boxes remembered in the settings file; a settings line that cannot be used and keys another
# copy holds, both named in the status line; a stop after two seconds and a stop in a corner of the
# screen. The clicks land on the recorder, where the pointer stands, every few hundred
# milliseconds once the interval bounds are typed.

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

# --hold=100-150: every press is released 100 to 150 ms after it; a busy machine may deliver the
# release late (up to 100 ms is allowed), never early.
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
      in_range "$hold" 100 250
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

# Starts EXE with ARGS, starts its clicking with F9 and ends it with Esc after its first click,
# whose point ("X Y") it leaves in $first_click.
first_click_of() {
  local what=$1 exe=$2 from
  shift 2
  from=$(wc -l <"$recorder_log")
  start_windows_program seed "$exe" "$@"
  options_pid=$started_pid
  if wait_for_window; then
    press_key F9
    wait_for_clicks "$from" 1 10 || true
  fi
  quit_with_escape "$what"
  first_click=$(recorder_lines "$from" down | head -n 1 | cut -d' ' -f2,3)
}

# The first click point "X Y" over the range 60, 160 to 340, 440 of a program seeded with SEED,
# after its first period: the generator of expected_clicks.
generator_first_point() {
  local x
  # shellcheck disable=SC2034  # read by generator_step
  generator_seed=$1
  generator_step
  generator_step
  x=$((60 + generator_raw % 281))
  generator_step
  echo "$x $((160 + generator_raw % 281))"
}

# --seed=7 repeats its points from one start to the next; --seed=random draws new ones. The range
# over the recorder and the 300 to 301 ms bounds come from the settings file of a portable copy.
options_seed() {
  local exe first second
  exe=$(portable_copy seed "remember = yes" 'range-left = "60"' 'range-top = "160"' \
    'range-right = "340"' 'range-bottom = "440"' 'interval-from = "300"' 'interval-to = "301"')
  first_click_of "--seed=7" "$exe" --seed=7
  first=$first_click
  first_click_of "--seed=7, started again" "$exe" --seed=7
  expect_eq "--seed=7: the first click where the generator seeded with 7 puts it" \
    "$(generator_first_point 7)" "$first"
  expect_eq "--seed=7: the second start clicks first at the same point" "$first" "$first_click"
  first_click_of "--seed=random" "$exe" --seed=random
  second=$first_click
  first_click_of "--seed=random, started again" "$exe" --seed=random
  check "--seed=random: two starts click first at different points ($second, $first_click)" \
    test -n "$second" -a -n "$first_click" -a "$second" != "$first_click"
}

# remember = yes: a bound typed into 编辑框6 is written to the settings file when Pindrel ends,
# beside the user's own comment, and shows again in 编辑框6 at the next start.
options_remember() {
  local exe settings
  exe=$(portable_copy remember "# my settings, keep me" "remember = yes")
  settings=$(dirname "$exe")/pindrel.ini
  if ! start_options_program remember "$exe" 2600 4321; then
    fail "remember = yes: the window shows"
    return
  fi
  quit_with_escape "remember = yes"
  check "remember = yes: the file keeps the user's comment line" \
    grep -q '^# my settings, keep me' "$settings"
  check "remember = yes: the file holds interval-to = \"4321\"" \
    grep -q '^interval-to = "4321"' "$settings"
  start_windows_program remember_again "$exe"
  options_pid=$started_pid
  wait_for_snap control9 4321 || true
  expect_eq "remember = yes: 编辑框6 shows 4321 at the next start" 4321 "$(control_text 编辑框6)"
  quit_with_escape "remember = yes, started again"
}

# A line without '=' is skipped and named, by its line number, in the status line.
options_bad_settings_line() {
  local exe
  exe=$(portable_copy bad_line "# clicking" "button = primary" "double-click yes")
  start_windows_program bad_line "$exe"
  options_pid=$started_pid
  wait_for_snap control11 "设置文件第3行无效，已跳过" || true
  expect_eq "pindrel.ini with a line without '=': 提示标签3 names line 3" \
    "设置文件第3行无效，已跳过" "$(control_text 提示标签3)"
  quit_with_escape "pindrel.ini with a line without '='"
}

# A second copy started with --start-key=Ctrl+F9 beside a first with the default keys: the four
# keys the first holds are refused to it, the first of them named in its status line, and its own
# Ctrl+F9 starts its clicking. Esc ends the first; the second ends by its close button.
options_keys_held_by_another_copy() {
  local first_pid first second exe from want="F7被其他程序占用，取左上角无热键（另有3个）"
  start_windows_program held_first "$pindrel_exe"
  first_pid=$started_pid
  if ! wait_for_window; then
    fail "keys held by another copy: the first window shows"
    return
  fi
  first=$(snap hwnd)
  exe=$(portable_copy held "remember = yes" 'interval-from = "300"' 'interval-to = "300"')
  start_windows_program held_second "$exe" --start-key=Ctrl+F9
  options_pid=$started_pid
  wait_for_window_count 2 || true
  second=$(other_window "$first")
  if [ -z "$second" ]; then
    fail "keys held by another copy: the second window shows"
  else
    wait_for_snap control11 "$want" "$second" || true
    expect_eq "keys held by another copy: the second's 提示标签3" "$second $want" \
      "$(snap hwnd) $(control_text 提示标签3)"
  fi
  from=$(wc -l <"$recorder_log")
  press_key ctrl+F9 "$options_click_x" "$options_click_y"
  wait_for_clicks "$from" 2 10 || true
  check "keys held by another copy: Ctrl+F9 starts the second's clicking" \
    test "$(recorder_lines "$from" down | wc -l)" -ge 2
  press_key Escape
  wait_for_exit "$first_pid" 15
  expect_eq "keys held by another copy: Esc ends the first, exit code 0" 0 "$exit_code"
  click_at $((window_x + 361 + 13)) $((window_y + 10))
  wait_for_exit "$options_pid" 15
  expect_eq "keys held by another copy: 关闭 ends the second, exit code 0" 0 "$exit_code"
}

# --stop-after-seconds=2 with 300 ms bounds: the last click lands within 2 s of F9, none after it,
# and the status line says why.
options_stop_after_seconds() {
  local from pressed last count
  if ! start_options_program stop_seconds "$pindrel_exe" 300 300 --stop-after-seconds=2; then
    fail "--stop-after-seconds=2: the window shows"
    return
  fi
  from=$(wc -l <"$recorder_log")
  pressed=$(date +%s%3N)
  press_key F9
  sleep 2.5
  wait_for_snap control11 "定时已到，已停止" || true
  expect_eq "--stop-after-seconds=2: 提示标签3" "定时已到，已停止" "$(control_text 提示标签3)"
  count=$(recorder_lines "$from" down | wc -l)
  last=$(log_field "$(recorder_lines "$from" down | tail -n 1)" 5)
  check "--stop-after-seconds=2: the last of $count clicks 1.5 to 2 s after F9 ($((last - pressed)) ms)" \
    in_range $((last - pressed)) 1500 2050
  sleep 1
  expect_eq "--stop-after-seconds=2: no click afterwards" "$count" \
    "$(recorder_lines "$from" down | wc -l)"
  quit_with_escape "--stop-after-seconds=2"
}

# --corner-stop=yes: the pointer moved into the top left corner of the screen between two clicks
# stops the clicking; back over the recorder, it gets no more clicks.
options_corner_stop() {
  local from count
  if ! start_options_program corner "$pindrel_exe" 1500 1500 --corner-stop=yes; then
    fail "--corner-stop=yes: the window shows"
    return
  fi
  from=$(wc -l <"$recorder_log")
  press_key F9
  wait_for_clicks "$from" 1 10 || true
  xdotool mousemove 0 0
  wait_for_snap control11 "鼠标在屏幕角落，已停止" || true
  expect_eq "--corner-stop=yes: the pointer in the corner, 提示标签3" "鼠标在屏幕角落，已停止" \
    "$(control_text 提示标签3)"
  xdotool mousemove "$options_click_x" "$options_click_y"
  count=$(recorder_lines "$from" down | wc -l)
  sleep 2
  expect_eq "--corner-stop=yes: the clicking has stopped, one click and no more" "1 1" \
    "$count $(recorder_lines "$from" down | wc -l)"
  quit_with_escape "--corner-stop=yes"
}

options() {
  options_start_key
  options_quit_key_scope
  options_secondary_button
  options_middle_double_click
  options_hold
  options_topmost
  options_bad_value
  options_seed
  options_remember
  options_bad_settings_line
  options_keys_held_by_another_copy
  options_stop_after_seconds
  options_corner_stop
}
