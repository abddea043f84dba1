# shellcheck shell=bash disable=SC2154,SC2034  # sourced by run.sh, which sets the shared variables
# The program on screens at 150 % and 200 %: Wine prefixes of their own at 144 and 192 dots per
# inch. The window is larger by the scale and centred on the screen, every control lies at its
# scaled place as read from outside, the pictures are drawn at their scaled places, the status
# line's text is taller by the scale, and a range marked with F7 and F8 and clicked with F9 holds
# exactly the points pointed at: pixels of the screen, with no scale applied; the status line's
# shorter message then leaves no remains of the longer one. Wine hands hotkeys
# and injected clicks only to windows of the same prefix, so each prefix has a click recorder of
# its own, right of the window; the program ends by its close button.

# A coordinate of the control table at DPI dots per inch, rounded half up.
scaled() {
  echo $(((2 * $1 * $2 + 96) / 192))
}

# A rectangle "X Y W H" of the control table at DPI, scaled by its edges.
scaled_rect() {
  local x=$1 y=$2 width=$3 height=$4 dpi=$5 left top
  left=$(scaled "$x" "$dpi")
  top=$(scaled "$y" "$dpi")
  echo "$left $top $(($(scaled $((x + width)) "$dpi") - left)) $(($(scaled $((y + height)) "$dpi") - top))"
}

# The control table's places at 96 dots per inch, by control identifier; the edit boxes may be
# made taller than their place for their font.
table_places() {
  cat <<PLACES
1 335 0 26 20 exact
2 361 0 26 20 exact
3 9 6 279 16 exact
4 27 168 213 16 exact
5 25 35 178 16 exact
6 340 94 32 16 exact
7 340 64 32 16 exact
8 270 39 93 16 exact
9 270 91 62 24 edit
10 270 61 62 24 edit
11 20 97 224 24 exact
12 216 193 152 16 exact
13 18 192 152 16 exact
14 270 126 96 54 exact
15 224 240 56 24 exact
16 408 119 102 25 edit
17 408 145 102 23 edit
20 408 93 102 23 edit
21 408 67 102 25 edit
22 0 0 387 214 exact
PLACES
}

# "X Y W H" at least as tall as WANT and otherwise equal to it.
place_fits() {
  local -a got want
  read -ra got <<<"$1"
  read -ra want <<<"$2"
  [ "${got[*]:0:3}" = "${want[*]:0:3}" ] && [ "${got[3]:-0}" -ge "${want[3]}" ]
}

check_scaled_places() {
  local dpi=$1 id x y width height rule want
  while read -r id x y width height rule; do
    want=$(scaled_rect "$x" "$y" "$width" "$height" "$dpi")
    if [ "$rule" = exact ]; then
      expect_eq "$dpi dpi: control $id at its scaled place" "$want" "$(snap "place$id")"
    else
      check "$dpi dpi: edit box $id at its scaled place, at least as tall ($(snap "place$id"))" \
        place_fits "$(snap "place$id")" "$want"
    fi
  done < <(table_places)
}

# The colour at a point of the control table's coordinates, scaled.
scaled_pixel() {
  pixel "$1" "$(scaled "$2" "$3")" "$(scaled "$4" "$3")"
}

check_scaled_pictures() {
  local shot=$1 dpi=$2 x y bar_x bar_top close_x close_y start_x start_y caption
  while read -r x y colour place; do
    expect_eq "$dpi dpi: $place ($x, $y scaled) is $colour" "$colour" \
      "$(pixel "$shot" "$(scaled "$x" "$dpi")" "$(scaled "$y" "$dpi")")"
  done <<POINTS
3 100 407FF7 background
380 205 407FF7 background
130 140 8AB1FA lighter rectangle
17 28 8AB1FA lighter rectangle, top-left
POINTS
  expect_eq "$dpi dpi: left of the lighter rectangle is blue" 407FF7 \
    "$(pixel "$shot" $(($(scaled 17 "$dpi") - 1)) "$(scaled 28 "$dpi")")"
  expect_eq "$dpi dpi: the lighter rectangle's bottom-right pixel" 8AB1FA \
    "$(pixel "$shot" $(($(scaled 248 "$dpi") - 1)) $(($(scaled 189 "$dpi") - 1)))"
  expect_eq "$dpi dpi: right of it is blue" 407FF7 \
    "$(pixel "$shot" "$(scaled 248 "$dpi")" $(($(scaled 189 "$dpi") - 1)))"

  # Inside a picture, its own coordinates are scaled from its control's scaled corner.
  bar_x=$(($(scaled 335 "$dpi") + ($(scaled 8 "$dpi") + $(scaled 18 "$dpi")) / 2))
  bar_top=$(scaled 9 "$dpi")
  expect_eq "$dpi dpi: 最小化's bar is white" FFFFFF \
    "$(pixel "$shot" "$bar_x" $(((bar_top + $(scaled 11 "$dpi")) / 2)))"
  expect_eq "$dpi dpi: 最小化's bar has a sharp top edge" 407FF7 \
    "$(pixel "$shot" "$bar_x" $((bar_top - 1)))"
  close_x=$(($(scaled 361 "$dpi") + ($(scaled 8 "$dpi") + $(scaled 18 "$dpi")) / 2))
  close_y=$((($(scaled 5 "$dpi") + $(scaled 15 "$dpi")) / 2))
  expect_eq "$dpi dpi: 关闭's cross is white at its centre" FFFFFF \
    "$(pixel "$shot" "$close_x" "$close_y")"
  expect_eq "$dpi dpi: 关闭 is blue at its corner" 407FF7 \
    "$(pixel "$shot" $(($(scaled 361 "$dpi") + 1)) 1)"
  start_x=$(scaled 270 "$dpi")
  start_y=$(scaled 126 "$dpi")
  expect_eq "$dpi dpi: 开始模拟's plate is white" FFFFFF \
    "$(pixel "$shot" $((start_x + $(scaled 5 "$dpi"))) $((start_y + $(scaled 5 "$dpi"))))"
  caption=$(colour_count "$shot" $((start_x + $(scaled 32 "$dpi"))) \
    $((start_y + $(scaled 12 "$dpi"))) $(($(scaled 64 "$dpi") - $(scaled 32 "$dpi"))) \
    $(($(scaled 28 "$dpi") - $(scaled 12 "$dpi"))) 3F7FF7)
  check "$dpi dpi: 开始模拟's caption 启动 in its blue ($caption pixels)" test "$caption" -ge 10
}

# The height of the ink in a window rectangle "X Y W H": the rows between the first and the last
# that hold a pixel unlike the one at the rectangle's top-left corner.
ink_height() {
  local shot=$1 x=$2 y=$3 width=$4 height=$5 beneath
  beneath=$(pixel "$shot" "$x" "$y")
  convert "$shot" -crop "${width}x${height}+$((window_x + x))+$((window_y + y))" +repage \
    -fuzz 10% -fill white -opaque "#$beneath" -fill black +opaque white -format '%@' info: |
    sed 's/^[0-9]*x\([0-9]*\)+.*/\1/'
}

# True when AT_SCALE is within a fifth of AT_ONE times DPI / 96.
scaled_about() {
  local at_one=$1 at_scale=$2 dpi=$3
  [ "$at_one" -gt 0 ] && [ $((at_scale * 96 * 5)) -ge $((at_one * dpi * 4)) ] &&
    [ $((at_scale * 96 * 5)) -le $((at_one * dpi * 6)) ]
}

# The recorder of this prefix: the one that lies at (1400, 100).
recorder_window() {
  local window
  for window in $(xdotool search --onlyvisible --name '^pindrel click recorder$'); do
    if xdotool getwindowgeometry "$window" | grep -q 'Position: 1400,100 '; then
      echo "$window"
      return
    fi
  done
}

wait_for_recorder() {
  local deadline=$((SECONDS + 30))
  until grep -q '^ready' "$recorder_log" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Ink at the two ends of 提示标签3 at DPI, where the long first message reaches and the short
# one after a complete range does not.
status_line_ends_ink() {
  local shot=$1 dpi=$2 top height end_width
  top=$(scaled 97 "$dpi")
  height=$(($(scaled 121 "$dpi") - top))
  end_width=$(scaled 40 "$dpi")
  echo $(($(foreign_pixels "$shot" "$(scaled 20 "$dpi")" "$top" "$end_width" "$height" 8AB1FA) +
    $(foreign_pixels "$shot" $(($(scaled 244 "$dpi") - end_width)) "$top" "$end_width" "$height" 8AB1FA)))
}

check_capture_and_click() {
  local dpi=$1 first_shot=$2 expected from after
  after=$e2e_dir/scale-$dpi-range.png
  press_key F7 1450 150
  wait_for_snap control21 1450 || true
  press_key F8 1750 450
  wait_for_snap control16 1750 || true
  expect_eq "$dpi dpi: F7 at (1450, 150) and F8 at (1750, 450) stored as pointed" \
    "1450|150|1750|450" "$(range_fields)"
  wait_for_snap control13 "X坐标1750  Y坐标450" || true
  expect_eq "$dpi dpi: 提示标签1 shows the cursor's pixel" "X坐标1750  Y坐标450" \
    "$(control_text 提示标签1)"
  take_screenshot "$after"
  check "$dpi dpi: the first status message reached the ends of 提示标签3" \
    test "$(status_line_ends_ink "$first_shot" "$dpi")" -gt 0
  expect_eq "$dpi dpi: no remains of it beside the shorter one" 0 \
    "$(status_line_ends_ink "$after" "$dpi")"
  mapfile -t expected < <(expected_clicks 1 1450 150 1750 450)
  from=$(wc -l <"$recorder_log")
  press_key F9
  wait_for_clicks "$from" 1 $((expected[0] / 1000 + 15)) || true
  expect_eq "$dpi dpi: F9 clicks at the generator's point, unscaled" "${expected[1]}" \
    "$(log_field "$(click_lines "$from" down | head -n 1)" 2,3)"
}

run_at_screen_scale() {
  local dpi=$1 reference_ink=$2 pid recorder_pid width height focus_window recorder_log
  local shot=$e2e_dir/scale-$dpi.png window_x window_y ink
  local -x WINEPREFIX=$PWD/build/wine-prefix-$dpi
  recorder_log=$e2e_dir/clicks-$dpi.log
  prepare_wine_prefix test
  set_screen_scale "$dpi"
  wait_wineserver
  start_wineserver

  start_windows_program "recorder-$dpi" "$recorder_exe" "Z:$recorder_log" 1400 100 400 400
  recorder_pid=$started_pid
  wait_for_recorder || fail "$dpi dpi: the click recorder starts"
  focus_window=$(recorder_window)
  xdotool mousemove 1500 200
  start_windows_program "scale-$dpi" "$pindrel_exe"
  pid=$started_pid
  if wait_for_window; then
    width=$(scaled 387 "$dpi")
    height=$(scaled 214 "$dpi")
    window_x=$(((1920 - width) / 2))
    window_y=$(((1080 - height) / 2))
    expect_eq "$dpi dpi: window centred, $width x $height" "$window_x $window_y $width $height" \
      "$(snap rect)"
    expect_eq "$dpi dpi: client area as large as the window" "$width $height" "$(snap client)"
    check_scaled_places "$dpi"
    wait_for_snap control13 "X坐标1500  Y坐标200" || true
    take_screenshot "$shot"
    save_window_picture "$shot" "$e2e_dir/window-$dpi.png" "$width" "$height"
    check_scaled_pictures "$shot" "$dpi"
    ink=$(ink_height "$shot" "$(scaled 20 "$dpi")" "$(scaled 97 "$dpi")" \
      "$(scaled_rect 20 97 224 24 "$dpi" | cut -d' ' -f3)" "$(scaled_rect 20 97 224 24 "$dpi" | cut -d' ' -f4)")
    check "$dpi dpi: 提示标签3's text $ink pixels high, $reference_ink at 96 dpi" \
      scaled_about "$reference_ink" "$ink" "$dpi"
    check_capture_and_click "$dpi" "$shot"
    click_at $((window_x + $(scaled 374 "$dpi"))) $((window_y + $(scaled 10 "$dpi")))
    wait_for_exit "$pid" 15
    expect_eq "$dpi dpi: 关闭 at its scaled place ends the program with 0" 0 "$exit_code"
  else
    fail "$dpi dpi: the window shows"
  fi
  kill "$recorder_pid" 2>/dev/null || true
  wait "$recorder_pid" 2>/dev/null || true
  wait_wineserver
}

screen_scales() {
  local reference_ink
  reference_ink=$(ink_height "$e2e_dir/first-start.png" 20 97 224 24)
  run_at_screen_scale 144 "$reference_ink"
  run_at_screen_scale 192 "$reference_ink"
}
