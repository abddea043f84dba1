#!/usr/bin/env bash
# End-to-end tests of the X11 program's options, given on the command line and in the settings
# file ($XDG_CONFIG_HOME pointed at the suite's own folder). Starts build/x11/pindrel on a private
# Xvfb and drives it from outside: keys typed with xdotool, clicks seen by the recorder window,
# key presses seen by xev's window, window properties read with xprop. Covers a changed start key
# (another program gets the plain key) and one with Win, a quit key that acts only in the window,
# the secondary and middle buttons (swapped buttons too), double clicks, held presses (and a press
# still held when the next click or the end comes), a number of clicks, fixed and random seeds, a
# window kept on top (bare and under openbox), a bad value, the boxes' texts remembered across a
# restart, a settings line that cannot be used, keys another copy holds and the start button's
# caption with another key at 1x and 2x, and stops after some seconds and at a screen corner. Ends with "N passed, N failed"
# (about 25 s).
set -euo pipefail
suite_dir=$(cd "$(dirname "$0")" && pwd)
source "$suite_dir/../common.sh"
source "$suite_dir/driver.sh"

work="$x11_tools/options"
config="$work/config"
settings="$config/pindrel/pindrel.conf"
clicks="$work/clicks.log"

# Writes the settings file: the range over the recorder, both pauses PAUSE ms, the boxes brought
# back from the file at the start, and any further "name = value" lines given.
write_settings() {
  local pause=$1 line
  shift
  mkdir -p "$config/pindrel"
  {
    echo "# the suite's settings"
    echo "remember = yes"
    echo "range-left = 100"
    echo "range-top = 200"
    echo "range-right = 300"
    echo "range-bottom = 400"
    echo "interval-from = $pause"
    echo "interval-to = $pause"
    for line in "$@"; do echo "$line"; done
  } >"$settings"
}

# Starts the program with its output in LOG and the given options on its command line, as
# start_pindrel starts it without any; sets pindrel_pid and pindrel_window.
start_with() {
  local log=$1 known
  shift
  known=$(pindrel_windows)
  env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE XDG_CONFIG_HOME="$config" \
    "$pindrel_program" "$@" >"$log" 2>&1 &
  pindrel_pid=$!
  on_exit "kill $pindrel_pid"
  wait_until 15 find_new_main_window "$known" && wait_until 5 is_viewable "$pindrel_window"
}

# Starts the program as start_with does, checking as NAME that its window shows.
expect_start() {
  local name=$1
  shift
  if start_with "$@"; then
    pass "$name"
  else
    fail "$name"
    return 1
  fi
}

# Ends the program with Esc, its default quit key, and checks that it ended.
quit_with_escape() {
  xdotool key Escape
  wait_exit "$pindrel_pid" 5
  expect_eq "${1:-Esc} ends the program with exit code 0" 0 "$exit_code"
}

# The recorder's events, all buttons, from line FIRST of its log on: "press|release BUTTON X Y MS".
events_from() {
  tail -n "+$1" "$clicks"
}

event_count() {
  wc -l <"$clicks"
}

presses_from() {
  events_from "$1" | awk '$1 == "press"' | wc -l
}

has_presses_from() {
  [ "$(presses_from "$1")" -ge "$2" ]
}

# Waits up to SECONDS for COUNT presses after line FIRST of the recorder's log.
wait_presses_from() {
  wait_until "$3" has_presses_from "$1" "$2"
}

# Starts xev's window at the screen's right, where no click lands, logging its key presses.
start_key_window() {
  stdbuf -oL xev -event keyboard -name pindrel-options-keys -geometry 300x100+1500+100 \
    >"$work/xev.log" 2>&1 &
  on_exit "kill $!"
  wait_until 5 xdotool search --name '^pindrel-options-keys$' >/dev/null || return 1
  key_window=$(xdotool search --name '^pindrel-options-keys$' | head -1)
}

# The number of presses of KEYSYM (F9, Escape, q...) the key window got.
key_window_presses() {
  grep -A2 '^KeyPress event' "$work/xev.log" | grep -c "keysym 0x[0-9a-f]*, $1)" || true
}

focus() {
  xdotool windowfocus --sync "$1"
}

# With the start key moved to Ctrl+F9, a plain F9 is another program's key; Ctrl+F9 starts.
changed_start_key() {
  local first
  write_settings 300
  expect_start "the program starts with --start-key=Ctrl+F9" "$work/start_key.log" \
    --start-key=Ctrl+F9 || return 1
  focus "$key_window"
  first=$(($(event_count) + 1))
  xdotool key F9
  sleep 1
  expect_eq "plain F9 starts no clicking" 0 "$(presses_from "$first")"
  expect_eq "plain F9 reaches the focused window of another program" 1 \
    "$(key_window_presses F9)"
  xdotool key ctrl+F9
  wait_presses_from "$first" 2 3 || true
  check "Ctrl+F9 starts the clicking" has_presses_from "$first" 2
  expect_eq "Ctrl+F9 is the program's alone" 1 "$(key_window_presses F9)"
  quit_with_escape
}

# Win is whichever modifier the keymap gives the Super keys: here mod3, where `xmodmap` moved them.
win_key_on_another_modifier() {
  local first
  write_settings 300
  xmodmap -e "remove mod4 = Super_L Super_R" -e "add mod3 = Super_L Super_R"
  expect_start "the program starts with --start-key=Win+F9, Super on mod3" "$work/win_key.log" \
    --start-key=Win+F9 || return 1
  first=$(($(event_count) + 1))
  xdotool key super+F9
  wait_presses_from "$first" 2 3 || true
  check "Super+F9 starts the clicking" has_presses_from "$first" 2
  quit_with_escape
}

# A quit key of the window's scope: typed in another program's window, that program gets it and
# the clicker runs on; typed in the clicker's window, it ends the program. Esc in the window ends
# it in any case, as it always did; the moved key Ctrl+Q shows the scope's own key at work.
quit_key_in_the_window() {
  write_settings 300
  expect_start "the program starts with --quit-key-scope=window" "$work/scope_esc.log" \
    --quit-key-scope=window || return 1
  focus "$key_window"
  xdotool key Escape
  sleep 0.5
  check "Esc in another window leaves the program running" process_running "$pindrel_pid"
  expect_eq "and reaches that window" 1 "$(key_window_presses Escape)"
  focus "$pindrel_window"
  xdotool key Escape
  wait_exit "$pindrel_pid" 5
  expect_eq "Esc in the program's window ends it with exit code 0" 0 "$exit_code"

  expect_start "the program starts with --quit-key=Ctrl+Q --quit-key-scope=window" \
    "$work/scope_q.log" --quit-key=Ctrl+Q --quit-key-scope=window || return 1
  focus "$key_window"
  xdotool key ctrl+q
  sleep 0.5
  check "Ctrl+Q in another window leaves the program running" process_running "$pindrel_pid"
  expect_eq "and reaches that window" 1 "$(key_window_presses q)"
  focus "$pindrel_window"
  xdotool key ctrl+q
  wait_exit "$pindrel_pid" 5
  expect_eq "Ctrl+Q in the program's window ends it with exit code 0" 0 "$exit_code"
}

# Starts the program with the given options (the settings file as it is), starts clicking with
# F9, and waits for COUNT presses, at most SECONDS; sets first to the first line of its clicks.
clicks_with() {
  local name=$1 count=$2 seconds=$3
  shift 3
  first=$(($(event_count) + 1))
  expect_start "the program starts with $name" "$work/run.log" "$@" || return 1
  xdotool key F9
  wait_presses_from "$first" "$count" "$seconds" || true
}

# The buttons of the presses from line FIRST on, joined by spaces.
pressed_buttons() {
  events_from "$1" | awk '$1 == "press" { printf "%s%s", sep, $2; sep = " " }'
}

# True when every press from line FIRST on has its release, of the same button at the same point,
# before the next press.
presses_released() {
  events_from "$1" | awk '
    $1 == "press" { if (held) bad = 1; held = 1; at = $2 " " $3 " " $4 }
    $1 == "release" { if (!held || $2 " " $3 " " $4 != at) bad = 1; held = 0 }
    END { exit bad || held }'
}

buttons_and_click_count() {
  write_settings 300
  clicks_with "--button=secondary --stop-after-clicks=3" 3 4 --button=secondary \
    --stop-after-clicks=3 || return 1
  sleep 1
  expect_eq "three clicks of the secondary button, then no more" "3 3 3" \
    "$(pressed_buttons "$first")"
  check "each press released at its point" presses_released "$first"
  step="after three clicks"
  expect_control 提示标签3 点击次数已到，已停止
  step=""
  quit_with_escape

  write_settings 300 "button = middle" "stop-after-clicks = 2"
  clicks_with "button = middle in the settings file" 2 4 || return 1
  sleep 0.5
  expect_eq "two clicks of the middle button" "2 2" "$(pressed_buttons "$first")"
  check "each middle press released" presses_released "$first"
  quit_with_escape

  # Buttons swapped the way a left-handed user swaps them: physical button 1 is seen as 3.
  xmodmap -e "pointer = 3 2 1" 2>/dev/null
  write_settings 300
  clicks_with "--button=secondary with swapped buttons" 1 4 --button=secondary \
    --stop-after-clicks=1 || return 1
  expect_eq "swapped buttons: the secondary click is still seen as button 3" 3 \
    "$(pressed_buttons "$first")"
  quit_with_escape
  clicks_with "--button=primary --double-click=yes with swapped buttons" 2 4 --button=primary \
    --double-click=yes --stop-after-clicks=1 || return 1
  expect_eq "swapped buttons: the primary double click is seen as button 1" "1 1" \
    "$(pressed_buttons "$first")"
  quit_with_escape
}

# Two presses at one point, back to back, for each click.
double_clicks() {
  write_settings 400
  clicks_with "--double-click=yes" 4 4 --double-click=yes --stop-after-clicks=2 || return 1
  sleep 0.5
  events_from "$first" | awk '$1 == "press"' >"$work/double"
  awk '{ printf "  press of %s at (%s,%s) at %.1f ms\n", $2, $3, $4, $5 }' "$work/double"
  expect_eq "two double clicks: four presses of button 1" "1 1 1 1" \
    "$(pressed_buttons "$first")"
  check "the two presses of each click at one point, within 50 ms" awk '
    NR % 2 == 0 && ($3 != x || $4 != y || $5 - t > 50) { bad = 1 }
    { x = $3; y = $4; t = $5 } END { exit bad || NR != 4 }' "$work/double"
  check "each press released before the next" presses_released "$first"
  quit_with_escape
}

# Each press held 100 to 150 ms; a hold longer than the pause is cut short by the next click; a
# press still held when the program ends is released.
held_presses() {
  write_settings 400
  clicks_with "--hold=100-150" 3 5 --hold=100-150 --stop-after-clicks=3 || return 1
  sleep 0.5
  events_from "$first" |
    awk '$1 == "press" { t = $5 } $1 == "release" { printf "%.1f\n", $5 - t }' >"$work/holds"
  echo "  held $(tr '\n' ' ' <"$work/holds")ms"
  check "three presses, each held 100 to 150 ms (5 ms of delivery early, 100 late allowed)" awk '
    $1 < 95 || $1 > 250 { bad = 1 } END { exit bad || NR != 3 }' "$work/holds"
  quit_with_escape

  write_settings 200
  clicks_with "--hold=1000-1000 and a 200 ms pause" 4 4 --hold=1000-1000 || return 1
  quit_with_escape "Esc while a press is held"
  wait_until 2 presses_released "$first" || true
  check "each press released before the next one, the last one at the end" presses_released \
    "$first"
  check "each release right before the next press, 200 ms after its own" awk '
    $1 == "press" { if (r && $5 - r > 20) bad = 1; p = $5 }
    $1 == "release" { if ($5 - p > 400) bad = 1; r = $5 }
    END { exit bad }' <(events_from "$first")
}

# Runs the program with the given options until it has clicked once, and ends it; sets point to
# the click's "X Y".
first_point() {
  point=""
  clicks_with "$1" 1 4 "$@" --stop-after-clicks=1 || return 1
  point=$(events_from "$first" | awk '$1 == "press" { print $3, $4; exit }')
  quit_with_escape
}

seeds() {
  local a b
  write_settings 300
  first_point --seed=7
  a=$point
  first_point --seed=7
  b=$point
  echo "  --seed=7: ($a) and ($b)"
  check "--seed=7 clicks first at one point in two runs" test -n "$a" -a "$a" = "$b"
  first_point --seed=random
  a=$point
  first_point --seed=random
  b=$point
  echo "  --seed=random: ($a) and ($b)"
  check "--seed=random clicks first at different points in two runs" test -n "$a" -a -n "$b" \
    -a "$a" != "$b"
}

net_wm_state() {
  xprop -id "$1" _NET_WM_STATE
}

is_above() {
  net_wm_state "$1" | grep -q _NET_WM_STATE_ABOVE
}

# The client windows from bottom to top, as the window manager stacks them.
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g'
}

# The window is topmost under openbox when it stacks above a window mapped after it.
top_of_stack_is() {
  [ "$(stacking | awk '{ print $NF }')" = "$(printf '0x%x' "$1")" ]
}

topmost() {
  write_settings 300
  expect_start "the program starts with --topmost=yes" "$work/topmost.log" --topmost=yes ||
    return 1
  check "_NET_WM_STATE_ABOVE on the window without a window manager: $(net_wm_state \
    "$pindrel_window")" is_above "$pindrel_window"
  quit_with_escape
  expect_start "the program starts without --topmost" "$work/not_topmost.log" || return 1
  check "no _NET_WM_STATE_ABOVE without the option" not is_above "$pindrel_window"
  quit_with_escape

  mkdir -p "$work/openbox-home"
  HOME="$work/openbox-home" XDG_CONFIG_HOME="$work/openbox-home" openbox --sm-disable \
    >"$work/openbox.log" 2>&1 &
  on_exit "kill $!"
  wait_until 10 wmctrl -m >/dev/null 2>&1 || return 1
  expect_start "the program starts with --topmost=yes under openbox" "$work/openbox_top.log" \
    --topmost=yes || return 1
  wait_until 3 is_above "$pindrel_window" || true
  check "openbox keeps _NET_WM_STATE_ABOVE" is_above "$pindrel_window"
  focus "$key_window"
  xdotool windowraise "$key_window"
  sleep 0.3
  check "above another program's window raised after it" top_of_stack_is "$pindrel_window"
  xdotool key F4
  wait_until 3 is_unmapped "$pindrel_window" || true
  xdotool key F4
  wait_until 3 is_viewable "$pindrel_window" || true
  wait_until 3 is_above "$pindrel_window" || true
  check "still above after F4 hid the window and showed it again" is_above "$pindrel_window"
  quit_with_escape
}

not() {
  ! "$@"
}

# The boxes' texts remembered across a restart, with the user's own lines of the file kept; a
# line the program cannot use, named at the start while the rest applies.
remembered_texts_and_a_bad_line() {
  write_settings 5000 "this line has no equals sign"
  expect_start "the program starts with a line it cannot use" "$work/remember1.log" || return 1
  expect_text 提示标签3 "设置文件第9行无效，已跳过"
  expect_text 编辑框1 100
  type_into 300 103 "4321 #;="
  sleep 1.5
  quit_with_escape
  check "the file keeps the user's comment" grep -qx "# the suite's settings" "$settings"
  check "and the line it could not use" grep -qx "this line has no equals sign" "$settings"
  check "and holds the typed bound" grep -qx 'interval-to = "4321 #;="' "$settings"
  expect_start "the program starts again" "$work/remember2.log" || return 1
  expect_text 编辑框6 "4321 #;="
  quit_with_escape
}

# Clicking that stops by itself: the chosen seconds after its start, and when the user pushes the
# pointer into a corner of its monitor between two clicks.
stops_by_themselves() {
  local from count
  write_settings 300
  expect_start "the program starts with --stop-after-seconds=2" "$work/seconds.log" \
    --stop-after-seconds=2 || return 1
  from=$(($(event_count) + 1))
  xdotool key F9
  sleep 2.6
  expect_text 提示标签3 "定时已到，已停止"
  count=$(presses_from "$from")
  check "clicks came in the two seconds ($count)" test "$count" -ge 3
  sleep 1
  expect_eq "and none after the stop" "$count" "$(presses_from "$from")"
  quit_with_escape

  write_settings 1500
  expect_start "the program starts with --corner-stop=yes" "$work/corner.log" --corner-stop=yes ||
    return 1
  from=$(($(event_count) + 1))
  xdotool key F9
  wait_presses_from "$from" 1 5 || true
  xdotool mousemove 1919 1079
  expect_text 提示标签3 "鼠标在屏幕角落，已停止"
  count=$(presses_from "$from")
  sleep 2
  expect_eq "no click after the pointer reached the corner" "$count" "$(presses_from "$from")"
  quit_with_escape
}

# The number of pixels that differ between the part WxH+X+Y of two screenshots.
differing_pixels() {
  convert "$1" -crop "$3" +repage "$work/part-a.png"
  convert "$2" -crop "$3" +repage "$work/part-b.png"
  compare -metric AE "$work/part-a.png" "$work/part-b.png" null: 2>&1 | cut -d' ' -f1
}

# A screenshot of the window started with the given options, into FILE.
window_shot() {
  local file=$1
  shift
  expect_start "the program starts with ${*:-no option}" "$file.log" "$@" || return 1
  sleep 0.5
  import -window "$pindrel_window" "$file"
  quit_with_escape
}

# The start button's key caption names the chosen key, at 1x and 2x: the button's rows of 启动
# stay as they were, the rows of the key's caption change.
start_button_caption() {
  local dpi scale top key
  write_settings 5000
  for dpi in 96 192; do
    scale=$((dpi / 96))
    echo "Xft.dpi: $dpi" | xrdb -merge
    window_shot "$work/default-$dpi.png" || return 1
    window_shot "$work/ctrl-f9-$dpi.png" --start-key=Ctrl+F9 || return 1
    top="$((96 * scale))x$((34 * scale))+$((270 * scale))+$((126 * scale))"
    key="$((96 * scale))x$((12 * scale))+$((270 * scale))+$((160 * scale))"
    expect_eq "at ${scale}x the rows of 启动 are as with F9" 0 \
      "$(differing_pixels "$work/default-$dpi.png" "$work/ctrl-f9-$dpi.png" "$top")"
    check "at ${scale}x the key's caption changes" \
      test "$(differing_pixels "$work/default-$dpi.png" "$work/ctrl-f9-$dpi.png" "$key")" -gt 0
  done
  echo "Xft.dpi: 96" | xrdb -merge
}

# Keys another copy holds, named at the start; the key chosen in their place works.
refused_keys() {
  local first_pid first_window
  write_settings 5000
  expect_start "a first copy starts with the default keys" "$work/first.log" || return 1
  first_pid=$pindrel_pid
  first_window=$pindrel_window
  expect_start "a second copy starts with --start-key=Ctrl+F9" "$work/refused.log" \
    --start-key=Ctrl+F9 || return 1
  expect_text 提示标签3 "F7被其他程序占用，取左上角无热键（另有3个）"
  local from
  from=$(($(event_count) + 1))
  xdotool mousemove 200 300 key ctrl+F9
  wait_presses_from "$from" 1 8 || true
  check "the second copy's Ctrl+F9 starts its clicking" has_presses_from "$from" 1
  kill "$pindrel_pid"
  wait_exit "$pindrel_pid" 5
  pindrel_pid=$first_pid
  pindrel_window=$first_window
  quit_with_escape "Esc, held by the first copy,"
}

bad_value() {
  local status=0
  env XDG_CONFIG_HOME="$config" "$pindrel_program" --hold=abc >"$work/bad.out" \
    2>"$work/bad.err" || status=$?
  echo "  stderr begins: $(head -1 "$work/bad.err")"
  expect_eq "--hold=abc ends with exit code 2" 2 "$status"
  expect_eq "and one line on stderr" 1 "$(wc -l <"$work/bad.err")"
  expect_eq "and nothing on stdout" 0 "$(wc -c <"$work/bad.out")"
}

main() {
  build_pindrel
  build_suite_clients
  rm -rf "$work"
  mkdir -p "$work"
  start_xvfb 1920x1080x24
  start_recorder 50 150 300 300 "$clicks"
  check "xev's window for the keys other programs get shows" start_key_window
  echo "== a bad value"
  bad_value
  echo "== a changed start key"
  changed_start_key || true
  win_key_on_another_modifier || true
  xmodmap -e "remove mod3 = Super_L Super_R" -e "add mod4 = Super_L Super_R"
  echo "== a quit key that acts only in the window"
  quit_key_in_the_window || true
  echo "== other buttons, swapped buttons, a number of clicks"
  buttons_and_click_count || true
  xmodmap -e "pointer = default"
  echo "== double clicks"
  double_clicks || true
  echo "== held presses"
  held_presses || true
  echo "== seeds"
  seeds || true
  echo "== a window kept on top"
  topmost || true
  echo "== remembered texts and a line that cannot be used"
  remembered_texts_and_a_bad_line || true
  echo "== keys another copy holds"
  refused_keys || true
  echo "== the start button names the start key"
  start_button_caption || true
  echo "== clicking that stops by itself"
  stops_by_themselves || true
  finish_suite
}

main
