# shellcheck shell=bash disable=SC2154  # sourced by run.sh, which sets the shared variables
# The first start of the suite: the window's place, size, frame, title and initial texts, the
# status line, the look of the skin, a range captured F8 first and then reversed by F7, the
# repaint of the range status line, the reports, coordinates and a typed interval bound drawn on
# the screen, and the minimise button; Esc then ends the minimised program.

title="PindrelV1.0（按F4隐藏!按Esc停止退出）"

# No caption, sizing frame, system menu or edge, in the window's style bits.
frameless() {
  local style=$1 exstyle=$2
  (((style & 0x00CC0000) == 0 && (exstyle & 0x00020321) == 0))
}

check_initial_texts() {
  local name text
  while IFS='|' read -r name text; do
    expect_eq "start: $name shows '$text'" "$text" "$(control_text "$name")"
  done <<TEXTS
最小化|
关闭|
提示标签9|$title
提示标签8|按F8获取
提示标签6|毫秒
提示标签5|毫秒
提示标签4|点击速度区间：
编辑框6|3900
编辑框5|2600
提示标签3|当前未获取范围坐标，默认鼠标坐标
开始模拟|
标签1|
编辑框3|
编辑框4|
编辑框2|
编辑框1|
图片框1|
TEXTS
  check "start: 提示标签7 shows 按F7获取, four blanks and a web address" \
    matches "$(control_text 提示标签7)" '^按F7获取    [^ ]+$'
  # A control missing from the snapshot reads as an empty text, so the set of them counts too.
  expect_eq "start: every control but the timers has a window (identifiers missing or unknown)" "" \
    "$(printf '%s\n' "${control_ids[@]}" | sort | comm -3 - <(snap_control_ids) | tr '\n\t' ' ')"
}

check_status_line() {
  local shown before after
  shown=$(date +%s%3N)
  if wait_for_snap control13 "X坐标10  Y坐标20"; then
    echo "     the cursor position showed $(($(date +%s%3N) - shown)) ms after the window"
  fi
  expect_eq "start: 提示标签1 shows the cursor" "X坐标10  Y坐标20" "$(control_text 提示标签1)"
  before=$(date +%s)
  probe || true
  after=$(date +%s)
  check "start: 提示标签2 shows the local date and time ('$(control_text 提示标签2)')" \
    clock_text_between "$(control_text 提示标签2)" "$((before - 1))" "$after"
}

check_skin() {
  local shot=$1 x y colour place
  # Points of the blue background, inside and just outside the corners of the lighter
  # rectangle, and on the white start button.
  while read -r x y colour place; do
    expect_eq "look: $place ($x, $y) is $colour" "$colour" "$(pixel "$shot" "$x" "$y")"
  done <<POINTS
3 100 407FF7 background
380 205 407FF7 background
300 25 407FF7 background
130 140 8AB1FA lighter rectangle
17 28 8AB1FA lighter rectangle, top-left
16 28 407FF7 left of it
17 27 407FF7 above it
247 188 8AB1FA lighter rectangle, bottom-right
248 188 407FF7 right of it
247 189 407FF7 below it
275 131 FFFFFF 开始模拟
360 175 FFFFFF 开始模拟
POINTS
  check "look: 开始模拟 shows its blue caption 启动" \
    test "$(colour_count "$shot" 302 138 32 16 3F7FF7)" -ge 10
  check "look: 提示标签9 drawn in its light blue" \
    test "$(colour_count "$shot" 9 6 279 16 A2C0FB)" -ge 10
  check "look: 提示标签3 drawn in its blue" \
    test "$(colour_count "$shot" 20 97 224 24 4083FF)" -ge 10
  check "look: 提示标签4 drawn" test "$(foreign_pixels "$shot" 270 39 93 16 407FF7)" -ge 30
  check "look: 提示标签1 drawn" test "$(foreign_pixels "$shot" 18 192 152 16 407FF7)" -ge 30
  check "look: 提示标签2 drawn" test "$(foreign_pixels "$shot" 216 193 152 16 407FF7)" -ge 30
}

# Where a changing text is drawn, as "X Y W H" in the window and the colour beneath the text.
declare -A text_area=(
  [提示标签7]="25 35 178 16 8AB1FA" [提示标签8]="27 168 213 16 8AB1FA"
  [提示标签1]="18 192 152 16 407FF7" [编辑框5]="270 61 62 24 FFFFFF"
)

drawn_anew() {
  [ "$1" -ge 10 ] && [ "$2" -ge 10 ]
}

# The texts of the controls NAME... are on the screen, not only stored: AFTER has ink in their
# areas, and other pixels there than BEFORE, taken while they held other texts.
check_drawn_anew() {
  local what=$1 before=$2 after=$3 name x y width height beneath ink changed
  shift 3
  for name in "$@"; do
    read -r x y width height beneath <<<"${text_area[$name]}"
    ink=$(foreign_pixels "$after" "$x" "$y" "$width" "$height" "$beneath")
    changed=$(changed_pixels "$before" "$after" "$x" "$y" "$width" "$height")
    check "$what: $name drawn anew ($ink pixels of ink, $changed changed)" \
      drawn_anew "$ink" "$changed"
  done
}

# The two ends of 提示标签3 hold text of the long initial message but none of a short one.
status_line_ends_pixels() {
  echo $(($(foreign_pixels "$1" 20 97 40 24 8AB1FA) + $(foreign_pixels "$1" 204 97 40 24 8AB1FA)))
}

capture_bottom_right_first() {
  local before=$1 after=$e2e_dir/short-status.png reversed=$e2e_dir/reversed.png
  press_key F8 300 400
  wait_for_snap control11 "请按F7获取左上角坐标" || true
  wait_for_snap control13 "X坐标300  Y坐标400" || true
  expect_eq "F8 first: 提示标签3 asks for F7" "请按F7获取左上角坐标" "$(control_text 提示标签3)"
  expect_eq "F8 first: fields 1 to 4" "||300|400" "$(range_fields)"
  expect_eq "F8 first: 提示标签8" "按F8获取（x：300 y：400）" "$(control_text 提示标签8)"
  take_screenshot "$after"
  check "repaint: the long status line reached the ends of 提示标签3" \
    test "$(status_line_ends_pixels "$before")" -gt 0
  expect_eq "repaint: no remains of it beside the shorter one" 0 "$(status_line_ends_pixels "$after")"
  check_drawn_anew "F8 first" "$before" "$after" 提示标签8 提示标签1

  press_key F7 500 600
  wait_for_snap control11 "适配反向范围坐标成功，请启动" || true
  expect_eq "then F7 beyond it: the swap message of F7" "适配反向范围坐标成功，请启动" \
    "$(control_text 提示标签3)"
  expect_eq "then F7 beyond it: fields swapped" "300|400|500|600" "$(range_fields)"
  expect_eq "then F7 beyond it: 提示标签7" "按F7获取（x：300 y：400）" "$(control_text 提示标签7)"
  expect_eq "then F7 beyond it: 提示标签8" "按F8获取（x：500 y：600）" "$(control_text 提示标签8)"
  wait_for_snap control13 "X坐标500  Y坐标600" || true
  take_screenshot "$reversed"
  check_drawn_anew "then F7 beyond it" "$after" "$reversed" 提示标签7 提示标签8 提示标签1
  type_interval_bound "$reversed"
}

# Replaces 2600 in 编辑框5 by 95 from the keyboard, then hands the focus back, so that no caret is
# left in the picture of the box.
type_interval_bound() {
  local before=$1 after=$e2e_dir/typed.png
  xdotool windowfocus --sync "$(x_window_of_pindrel)"
  click_at $((window_x + 320)) $((window_y + 73))
  xdotool key End BackSpace BackSpace BackSpace BackSpace
  xdotool type 95
  xdotool windowfocus --sync "$focus_window"
  wait_for_snap control10 95 || true
  expect_eq "typing: 编辑框5 holds the typed 95" 95 "$(control_text 编辑框5)"
  take_screenshot "$after"
  check_drawn_anew "typing" "$before" "$after" 编辑框5
}

first_start() {
  local pid shot=$e2e_dir/first-start.png
  xdotool mousemove 10 20
  start_windows_program first "$pindrel_exe"
  pid=$started_pid
  if ! wait_for_window; then
    fail "start: the window shows"
    return
  fi
  expect_eq "start: window centred, 387 x 214" "766 433 387 214" "$(snap rect)"
  expect_eq "start: client area as large as the window" "387 214" "$(snap client)"
  check "start: no frame ($(snap style) $(snap exstyle))" frameless "$(snap style)" "$(snap exstyle)"
  expect_eq "start: title" "$title" "$(snap title)"
  check_initial_texts
  check_status_line

  take_screenshot "$shot"
  save_window_picture "$shot" "$e2e_dir/window.png"
  check_skin "$shot"
  capture_bottom_right_first "$shot"

  click_at $((window_x + 335 + 13)) $((window_y + 10))
  wait_for_snap iconic 1 || true
  expect_eq "最小化: the window is minimised" 1 "$(snap iconic)"
  press_key Escape
  wait_for_exit "$pid" 15
  expect_eq "Esc while minimised: exit code 0" 0 "$exit_code"
}
