#!/usr/bin/env bash
# End-to-end tests of the Linux X11 program. Builds build/x11/pindrel, starts it on a private
# Xvfb without a window manager and drives it from outside as a user would: plain xdotool key
# presses at pointer positions, control texts read from window properties, clicks seen by a
# recorder window, pixels read from screenshots. Ends with "N passed, N failed" (about a minute).
set -euo pipefail
suite_dir=$(cd "$(dirname "$0")" && pwd)
source "$suite_dir/../common.sh"
source "$suite_dir/driver.sh"
source "$suite_dir/pixels.sh"

work="$x11_tools/suite"
title="PindrelV1.0（按F4隐藏!按Esc停止退出）"
step=""

clock_is_current() {
  local shown now
  shown=$(control_text 提示标签2)
  now=$(date +%s)
  clock_text_between "$shown" "$((now - 1))" "$now"
}

# Waits for the recorder's next press, so that an action can follow a click with a whole
# period before the next one moves the pointer.
after_next_click() {
  wait_presses "$1" "$(($(press_count "$1") + 1))" 5
}

# True when the integer GOT lies within TOLERANCE of WANT.
within() {
  local difference=$(($1 - $2))
  [ "${difference#-}" -le "$3" ]
}

# Checks the clicks of LOG after its first SKIP presses: the n-th press and its release at the
# n-th given "X Y", the press n * PERIOD ms after START (within 150 ms).
expect_clicks() {
  local log=$1 skip=$2 start=$3 period=$4 n=0 want press release
  shift 4
  clicks_after "$log" "$skip" >"$work/clicks"
  for want in "$@"; do
    n=$((n + 1))
    press=$(awk -v n="$n" -v start="$start" \
      '$1 == "press" && ++k == n { printf "%s %s %.0f", $2, $3, $4 - start }' "$work/clicks")
    release=$(awk -v n="$n" '$1 == "release" && ++k == n { print $2, $3 }' "$work/clicks")
    echo "  click $n: press at (${press% *}) ${press##* } ms after the start, release at ($release)"
    expect_eq "click $n at ($want)" "$want" "${press% *}"
    expect_eq "release $n at ($want)" "$want" "$release"
    check "click $n $((n * period)) ms after the start" within "${press##* }" "$((n * period))" 150
  done
}


# Checks that the presses of LOG after its first SKIP come every PERIOD ms (within 150 ms) and
# lie in the root rectangle X0 Y0 X1 Y1.
expect_clicks_every() {
  local log=$1 skip=$2 period=$3 x0=$4 y0=$5 x1=$6 y1=$7
  clicks_after "$log" "$skip" | awk '$1 == "press"' >"$work/presses"
  awk -v p="$period" 'NR > 1 { printf "  interval %.1f ms\n", $4 - last } { last = $4 }' \
    "$work/presses"
  check "clicks every $period ms" awk -v p="$period" \
    'NR > 1 { d = $4 - last - p; if (d > 150 || d < -150) bad = 1 } { last = $4 }
     END { exit bad || NR < 3 }' "$work/presses"
  check "clicks inside ($x0,$y0)-($x1,$y1)" awk -v x0="$x0" -v y0="$y0" -v x1="$x1" -v y1="$y1" \
    '$2 < x0 || $2 > x1 || $3 < y0 || $3 > y1 { bad = 1 } END { exit bad }' "$work/presses"
}

# Sets both click interval bounds by typing into 编辑框5 and 编辑框6, each right after a click
# when clicks are coming.
set_bounds() {
  local log=$1
  [ "$(press_count "$log")" -eq 0 ] || after_next_click "$log"
  type_into 300 73 "$2"
  [ "$(press_count "$log")" -eq 0 ] || after_next_click "$log"
  type_into 300 103 "$3"
  expect_control 编辑框5 "$2"
  expect_control 编辑框6 "$3"
}

start_and_initial_texts() {
  local x y row
  expect_started "the program shows its window" "$work/first.log" || return 1
  read -r x y < <(window_origin "$pindrel_window")
  expect_eq "window centred on the 1920x1080 screen" "766 433" "$x $y"
  expect_eq "window size" "387x214" "$(xwininfo -id "$pindrel_window" |
    awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w "x" h }')"
  expect_eq "WM_CLASS" 'WM_CLASS(STRING) = "pindrel", "Pindrel"' \
    "$(xprop -id "$pindrel_window" WM_CLASS)"
  expect_control MainWindow "$title"
  local -a initial=(
    最小化= 关闭= "提示标签9=$title" 提示标签8=按F8获取
    "提示标签7=按F7获取    pindrel.example" 提示标签6=毫秒 提示标签5=毫秒
    提示标签4=点击速度区间： 编辑框6=3900 编辑框5=2600 提示标签3=当前未获取范围坐标，默认鼠标坐标
    开始模拟= 标签1= 编辑框3= 编辑框4= 编辑框2= 编辑框1= 图片框1=
  )
  for row in "${initial[@]}"; do
    expect_control "${row%%=*}" "${row#*=}"
  done
  # The two timers have no appearance, so no window of their own.
  printf '%s\n' MainWindow "${initial[@]%%=*}" 提示标签2 提示标签1 | sort >"$work/control_names"
  expect_eq "every control but the timers has a window (names missing or unknown)" "" \
    "$("$x11_tools/control_texts" "$pindrel_window" | cut -f1 | sort |
      comm -3 "$work/control_names" - | tr '\n\t' ' ')"
  xdotool mousemove 123 456
  expect_control 提示标签1 "X坐标123  Y坐标456"
  window_pixels "$pindrel_window" "$work/initial.txt"
  wait_until 2 clock_is_current || true
  check "clock within a second: $(control_text 提示标签2)" clock_is_current
}

captures() {
  capture_case F7 100 200 编辑框1=100 编辑框2=200 "提示标签7=按F7获取（x：100 y：200）" \
    提示标签3=请按F8获取右下角坐标 编辑框3= 编辑框4= 提示标签8=按F8获取
  capture_case F8 300 400 编辑框3=300 编辑框4=400 "提示标签8=按F8获取（x：300 y：400）" \
    提示标签3=范围获取成功，请启动
  capture_case F8 50 60 编辑框1=50 编辑框2=60 编辑框3=100 编辑框4=200 \
    "提示标签7=按F7获取（x：50 y：60）" "提示标签8=按F8获取（x：100 y：200）" \
    提示标签3=适配反向坐标成功，请启动
  capture_case F7 500 600 编辑框1=100 编辑框2=200 编辑框3=500 编辑框4=600 \
    "提示标签7=按F7获取（x：100 y：200）" "提示标签8=按F8获取（x：500 y：600）" \
    提示标签3=适配反向范围坐标成功，请启动
}

hotkeys_with_locks() {
  set_lock Num on
  capture_case F8 310 410 编辑框3=310 编辑框4=410 提示标签3=范围获取成功，请启动
  set_lock Caps on
  capture_case F8 320 420 编辑框3=320 编辑框4=420
  set_lock Num off
  capture_case F8 300 400 编辑框3=300 编辑框4=400 "提示标签8=按F8获取（x：300 y：400）"
  set_lock Caps off
}

pixel_checks() {
  local shot="$work/short_status.txt" long short
  window_pixels "$pindrel_window" "$shot"
  local blue='r == 64 && g == 127 && b == 247' light='r == 138 && g == 177 && b == 250'
  local white='r >= 250 && g >= 250 && b >= 250' bright='r >= 200'
  expect_share "background left of the panel" "$shot" "0 25 8 190" "$blue" 100 100
  expect_share "background right of the panel" "$shot" "249 25 268 190" "$blue" 100 100
  expect_share "lighter panel" "$shot" "30 56 240 92" "$light" 100 100
  expect_share "panel's top-left corner" "$shot" "17 28 17 28" "$light" 100 100
  expect_share "panel's bottom-right corner" "$shot" "247 188 247 188" "$light" 100 100
  expect_share "blue left of the panel's corner" "$shot" "16 28 16 28" "$blue" 100 100
  expect_share "blue below the panel's corner" "$shot" "247 189 247 189" "$blue" 100 100
  expect_share "开始模拟 mostly white" "$shot" "270 126 365 179" "$white" 60 100
  expect_share "开始模拟 caption in blue" "$shot" "302 138 333 153" 'b >= 200 && r <= 120' 8 90
  expect_share "提示标签9 caption drawn" "$shot" "9 6 287 21" 'r >= 130 && r <= 200' 3 60
  expect_share "提示标签7 drawn" "$shot" "25 35 202 50" "$bright" 3 60
  expect_share "提示标签8 drawn" "$shot" "27 168 239 183" "$bright" 3 60
  expect_share "提示标签4 drawn" "$shot" "270 39 362 54" "$bright" 3 60
  expect_share "提示标签5 drawn" "$shot" "340 64 371 79" "$bright" 3 60
  expect_share "提示标签6 drawn" "$shot" "340 94 371 109" "$bright" 3 60
  expect_share "提示标签1 drawn" "$shot" "18 192 169 207" "$bright" 3 60
  expect_share "提示标签2 drawn" "$shot" "216 193 367 208" "$bright" 3 60
  expect_share "提示标签3 drawn" "$shot" "20 97 243 120" 'r <= 110' 2 60
  local initial="$work/initial.txt"
  expect_ink_changes "提示标签7 draws the captured corner" "$initial" "$shot" "25 35 202 50" "$bright"
  expect_ink_changes "提示标签8 draws the captured corner" "$initial" "$shot" "27 168 239 183" \
    "$bright"
  expect_ink_changes "提示标签1 draws the new coordinates" "$initial" "$shot" "18 192 169 207" \
    "$bright"
  expect_share "编辑框5 white with blue digits" "$shot" "270 61 331 84" "$white" 50 98
  expect_share "编辑框5 digits drawn" "$shot" "270 61 331 84" 'r <= 120 && b >= 200' 2 50
  long=$(ink_columns "$work/long_status.txt" 20 97 243 120 'r <= 110')
  short=$(ink_columns "$shot" 20 97 243 120 'r <= 110')
  echo "  提示标签3 ink columns: long message $long, short message $short"
  check "no remains of the longer 提示标签3 text" awk -v long="$long" -v short="$short" \
    'BEGIN { split(long, l, " "); split(short, s, " "); exit !(s[1] > l[1] && s[2] < l[2]) }'
}

# Range (100,200)-(300,400) over the recorder, default bounds: the first three clicks come at
# the generator's first points, one period of 2641 ms apart; the third while the window is
# hidden with F4.
clicks_and_hiding() {
  local log=$1 start
  start=$(monotonic_ms)
  xdotool key F9
  wait_presses "$log" 2 8 || true
  xdotool key F4
  wait_until 3 is_unmapped "$pindrel_window" || true
  check "F4 hides the window (Map State $(map_state "$pindrel_window"))" \
    is_unmapped "$pindrel_window"
  wait_presses "$log" 3 5 || true
  expect_clicks "$log" 0 "$start" 2641 "276 303" "269 274" "146 221"
  xdotool key F4
  wait_until 3 is_viewable "$pindrel_window" || true
  check "F4 shows the window again" is_viewable "$pindrel_window"
}

typing_and_short_period() {
  local log=$1 long="31415926535897932384626433832795028841971693993751058209749445923" skip
  after_next_click "$log"
  type_into 300 73 12345
  expect_control 编辑框5 12345
  xdotool key BackSpace
  expect_control 编辑框5 1234
  printf '%s' "$long" | xclip -selection clipboard >/dev/null 2>&1
  xdotool key End shift+Home ctrl+v
  expect_control 编辑框5 "$long"
  step="Ctrl+A, Return and KP_Enter"
  xdotool key ctrl+a Return KP_Enter
  sleep 0.2
  expect_control 编辑框5 "$long"
  step="Tab into 编辑框6, Return, then a digit typed over its selected text"
  xdotool key Tab Return
  sleep 0.2
  expect_control 编辑框6 3900
  xdotool type 7
  expect_control 编辑框6 7
  step=""
  set_bounds "$log" 500 500
  skip=$(press_count "$log")
  xdotool key F9
  wait_presses "$log" "$((skip + 6))" 6 || true
  expect_clicks_every "$log" "$skip" 500 100 200 300 400
  set_bounds "$log" 0 0
  xdotool key F9
  skip=$(press_count "$log")
  sleep 1.2
  expect_eq "bounds 0 and 0 stop the clicking" "$skip" "$(press_count "$log")"
  window_pixels "$pindrel_window" "$work/typed.txt"
  expect_ink_changes "编辑框5 draws the typed 0 in place of 2600" "$work/short_status.txt" \
    "$work/typed.txt" "270 61 331 84" 'r <= 120 && b >= 200'
  # 龍 is in none of the program's own texts, so its glyph comes from the desktop's font, opened
  # the first time such a character is met.
  printf '%s' "龍龍龍" | xclip -selection clipboard >/dev/null 2>&1
  xdotool windowfocus "$pindrel_window"
  click_in_window "$pindrel_window" 300 103
  xdotool key End shift+Home BackSpace
  expect_control 编辑框6 ""
  window_pixels "$pindrel_window" "$work/empty_box.txt"
  xdotool key ctrl+v
  expect_control 编辑框6 "龍龍龍"
  window_pixels "$pindrel_window" "$work/uncarried.txt"
  expect_ink_changes "编辑框6 draws 龍, which only the desktop's font has" "$work/empty_box.txt" \
    "$work/uncarried.txt" "270 91 331 114" 'r <= 120 && b >= 200'
  type_into 300 103 0
  expect_control 编辑框6 0
}

second_copy_and_close_button() {
  local first_pid=$pindrel_pid first_window=$pindrel_window
  expect_started "a second copy shows its window" "$work/second.log" || return 1
  sleep 0.5
  check "the second copy keeps running without its hotkeys" process_running "$pindrel_pid"
  key_at F7 130 230
  step="F7 with two copies running, first copy"
  expect_control 编辑框1 130 "$first_window"
  step="F7 with two copies running, second copy"
  expect_control 编辑框1 "" "$pindrel_window"
  step=""
  xdotool key Escape
  wait_exit "$first_pid" 5
  expect_eq "Esc ends the first copy with exit code 0" 0 "$exit_code"
  check "the second copy runs on" process_running "$pindrel_pid"
  click_in_window "$pindrel_window" 374 10
  wait_exit "$pindrel_pid" 5
  expect_eq "a click on 关闭 ends the program with exit code 0" 0 "$exit_code"
}

# A screen of two monitors side by side, the primary one on the right: the range lies on the
# left monitor, at negative coordinates, and the clicks land inside it at the generator's points
# (equal interval bounds draw nothing, so the first tick takes the first raw value).
negative_coordinates() {
  local log="$work/wide_clicks.log" x y start
  start_xvfb 3840x1080x24
  xrandr --setmonitor left 1920/508x1080/286+0+0 none
  xrandr --setmonitor '*right' 1920/508x1080/286+1920+0 none
  start_recorder 0 0 2000 1080 "$log"
  xdotool windowfocus "$recorder_window"
  expect_started "the program shows its window on the wide screen" "$work/wide.log" || return 1
  read -r x y < <(window_origin "$pindrel_window")
  expect_eq "window centred on the primary monitor" "2686 433" "$x $y"
  capture_case F8 1620 700 编辑框3=-300 编辑框4=700 "提示标签8=按F8获取（x：-300 y：700）" \
    提示标签3=请按F7获取左上角坐标
  capture_case F7 720 50 编辑框1=-1200 编辑框2=50 "提示标签7=按F7获取（x：-1200 y：50）" \
    提示标签3=范围获取成功，请启动 "提示标签1=X坐标-1200  Y坐标50"
  set_bounds "$log" 500 500
  start=$(monotonic_ms)
  xdotool key F9
  wait_presses "$log" 3 5 || true
  expect_clicks "$log" 0 "$start" 500 "761 289" "747 510" "968 150"
  xdotool key Escape
  wait_exit "$pindrel_pid" 5
  expect_eq "Esc ends the program with exit code 0" 0 "$exit_code"
}

# Tabs on to the next edit box, which selects its text, and types TEXT over it.
type_after_tab() {
  xdotool key Tab
  xdotool type --delay 20 "$1"
}

# A range typed far beyond the screen's right edge: the clicks land on the screen's last column at
# the typed rows, where Windows would move the cursor too. 66000 across wraps in 16 bits to 464, a
# point on the screen: a wrap past the edge (70000 wraps to 4464) would be held to the edge by the
# server itself and show nothing.
range_beyond_the_screen() {
  local log="$work/edge_clicks.log"
  start_xvfb 1920x1080x24
  start_recorder 0 700 1920 300 "$log"
  xdotool windowfocus "$recorder_window"
  expect_started "the program shows its window for a range beyond the screen" "$work/edge.log" ||
    return 1
  set_bounds "$log" 500 500
  # The boxes of the range lie beyond the window's right edge; from 编辑框6 the tab order goes on
  # to 编辑框1, 编辑框2, 编辑框4 and 编辑框3.
  step="a range typed beyond the screen"
  type_after_tab 66000
  type_after_tab 800
  type_after_tab 810
  type_after_tab 66010
  expect_control 编辑框1 66000
  expect_control 编辑框2 800
  expect_control 编辑框3 66010
  expect_control 编辑框4 810
  step=""
  xdotool key F9
  wait_presses "$log" 3 5 || true
  xdotool key F9
  expect_clicks_every "$log" 0 500 1919 800 1919 810
  xdotool key Escape
  wait_exit "$pindrel_pid" 5
  expect_eq "Esc ends the program with exit code 0" 0 "$exit_code"
}

# On a server without XTest the program cannot click: it says so and ends with 2, before it shows
# a window.
server_without_xtest() {
  local display=$DISPLAY code=0
  start_xvfb 1920x1080x24 -extension XTEST
  timeout 10 "$pindrel_program" >"$work/no-xtest.log" 2>&1 || code=$?
  expect_eq "without XTest: exit code" 2 "$code"
  expect_eq "without XTest: why" \
    "pindrel: the X server lacks the XTEST extension, so Pindrel cannot click." \
    "$(cat "$work/no-xtest.log")"
  expect_eq "without XTest: no window" "" "$(pindrel_windows)"
  export DISPLAY=$display
}

main() {
  build_pindrel
  build_suite_clients
  rm -rf "$work"
  mkdir -p "$work"
  local log="$work/clicks.log"
  start_xvfb 1920x1080x24
  on_exit "export DISPLAY=$DISPLAY; set_lock Num off; set_lock Caps off"
  start_recorder 50 150 300 300 "$log"
  xdotool windowfocus "$recorder_window"
  echo "== start-up"
  if start_and_initial_texts; then
    echo "== corner capture"
    captures
    # 提示标签3 shows the long swap message now; the lock cases replace it by a shorter one.
    window_pixels "$pindrel_window" "$work/long_status.txt"
    echo "== hotkeys with NumLock and CapsLock"
    hotkeys_with_locks
    echo "== pixels"
    pixel_checks
    echo "== clicks at the generator's points, F4 while clicking"
    clicks_and_hiding "$log"
    echo "== typing the click interval"
    typing_and_short_period "$log"
    echo "== a second copy, Esc, the close button"
    second_copy_and_close_button || true
  fi
  echo "== negative coordinates"
  negative_coordinates || true
  echo "== a range beyond the screen's edge"
  range_beyond_the_screen || true
  echo "== a server without XTest"
  server_without_xtest
  finish_suite
}

main
