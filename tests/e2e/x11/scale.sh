#!/usr/bin/env bash
# End-to-end tests of the X11 program on a desktop that asks for a larger scale, on a private Xvfb
# whose resources say Xft.dpi 144 and then 192 before the program starts, as GNOME, KDE Plasma,
# Xfce and Cinnamon do at 150 % and 200 %: the window's size and centring, its controls' places
# read from outside, the pictures' key pixels and the texts' height in a screenshot, the hit areas
# of the edit boxes and picture buttons, and corner captures and clicks at exactly the points
# pointed at. Xft.dpi values that make no sense start the program at scale 1. The screenshot at
# 192 is left as build/e2e-x11/scale/window-192.png. Ends with "N passed, N failed" (about 40 s).
set -euo pipefail
suite_dir=$(cd "$(dirname "$0")" && pwd)
source "$suite_dir/../common.sh"
source "$suite_dir/driver.sh"
source "$suite_dir/pixels.sh"

work="$x11_tools/scale"
clicks="$work/clicks.log"
step=""

blue='r == 64 && g == 127 && b == 247'
light='r == 138 && g == 177 && b == 250'
white='r >= 250 && g >= 250 && b >= 250'
bright='r >= 200'
caption_blue='b >= 200 && r <= 120'
hover_fill='r == 117 && g == 165 && b == 255'

# The status line's text while the pointer stands at (123, 456).
status_text="X坐标123  Y坐标456"

# Where the program clicks, in root pixels, at any scale: the first points the generator gives for
# the range (100,200)-(300,400) with the click interval bounds 400 and 700.
first_clicks=("276 303" "269 274" "146 221")

# Places read from outside at 144 dpi, each the control table's by its edges, rounded half up.
places_144=(
  "最小化 503 0 39 30" "关闭 542 0 39 30" "开始模拟 405 189 144 81" "编辑框5 405 92 93 36"
  "编辑框6 405 137 93 36" "提示标签3 30 146 336 36" "提示标签1 27 288 228 24"
  "编辑框1 612 101 153 37" "编辑框2 612 140 153 34" "图片框1 0 0 581 321"
)

# Key pixels of each picture at its scaled place, as "DPI|NAME|X0 Y0 X1 Y1|CONDITION|MIN|MAX":
# the background's blue and its lighter panel (17..247 × 28..188 at 1) with their edge, the
# minimise bar, the close cross's centre, the start button's white plate and its caption's ink,
# and the caption line's ink.
picture_checks="
144|background left of the panel|0 45 23 280|$blue|100|100
144|background right of the panel|374 40 402 280|$blue|100|100
144|lighter panel|45 84 360 138|$light|100|100
144|minimise bar|517 15 527 15|$white|80|100
144|blue above the minimise bar|515 4 529 9|$blue|100|100
144|close cross's centre|560 13 562 15|$white|55|100
144|blue in the close button's corner|543 0 550 5|$blue|100|100
144|start button's white plate|405 189 548 269|$white|60|100
144|start button's caption ink|453 207 500 230|$caption_blue|8|90
144|caption line's ink|14 9 431 32|r >= 130 && r <= 200|3|60
192|background left of the panel|0 50 33 380|$blue|100|100
192|panel's top-left corner|34 56 34 56|$light|100|100
192|blue left of the panel's corner|33 56 33 56|$blue|100|100
192|blue above the panel's corner|34 55 34 55|$blue|100|100
192|panel's bottom-right corner|495 377 495 377|$light|100|100
192|blue right of the panel's corner|496 377 496 377|$blue|100|100
192|blue below the panel's corner|495 378 495 378|$blue|100|100
192|background right of the panel|498 50 536 380|$blue|100|100
192|lighter panel|60 112 480 184|$light|100|100
192|minimise bar|688 18 703 21|$white|90|100
192|blue above the minimise bar|686 6 705 14|$blue|100|100
192|close cross's centre|746 18 749 21|$white|75|100
192|blue in the close button's corner|722 0 730 6|$blue|100|100
192|start button's white plate|540 252 731 359|$white|60|100
192|start button's caption ink|604 276 667 307|$caption_blue|8|90
192|caption line's ink|18 12 575 43|r >= 130 && r <= 200|3|60
"

# The texts whose ink height is compared with scale 1, as "NAME|PLACE AT 1|INK CONDITION": the
# status line in the dialog font, white on the background, and the range message in the 12-pixel
# face, blue on the panel.
measured_texts=(
  "提示标签1|18 192 152 16|$bright"
  "提示标签3|20 97 224 24|r <= 110"
)
# Their ink heights at scale 1, in the same order, from the first start at scale 1.
ink_at_one=()

# Gives the server the resources of a desktop whose Xft.dpi is VALUE, in place of any before.
set_xft_dpi() {
  xrdb -load <<<"Xft.dpi: $1"
}

window_size() {
  xwininfo -id "$pindrel_window" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF }
    END { print w "x" h }'
}

control_place() {
  "$x11_tools/control_places" "$pindrel_window" | awk -v name="$1" '$1 == name'
}

end_with_escape() {
  xdotool key Escape
  wait_exit "$pindrel_pid" 5
  expect_eq "${step_prefix}Esc ends the program with exit code 0" 0 "$exit_code"
  end_left_running
}

# The rectangle "X0 Y0 X1 Y1" (edges included) of the place "X Y WIDTH HEIGHT" times FACTOR, its
# edges rounded to whole pixels.
scaled_rect() {
  awk -v f="$2" 'function at(v) { return int(v * f + 0.5) }
    { print at($1), at($2), at($1 + $3) - 1, at($2 + $4) - 1 }' <<<"$1"
}

# The ink height of the text of TEXT (an entry of measured_texts) at scale FACTOR in the
# screenshot TABLE.
ink_height() {
  local table=$1 text=$2 factor=$3 place condition rows
  IFS='|' read -r _ place condition <<<"$text"
  rows=$(ink_rows "$table" $(scaled_rect "$place" "$factor") "$condition")
  [ "$rows" = none ] && echo 0 || echo $((${rows#* } - ${rows% *} + 1))
}

# Starts the program with Xft.dpi at VALUE: the window has its size and place at scale 1. The
# first start also keeps the controls' places and the status line's ink at scale 1.
at_scale_one() {
  local value=$1 x y shot="$work/one.txt"
  step_prefix="Xft.dpi '$value': "
  set_xft_dpi "$value"
  if ! start_pindrel "$work/one.log"; then
    fail "${step_prefix}the program shows its window"
    return
  fi
  read -r x y < <(window_origin "$pindrel_window")
  expect_eq "${step_prefix}window size at scale 1" 387x214 "$(window_size)"
  expect_eq "${step_prefix}window centred at scale 1" "766 433" "$x $y"
  if [ ${#ink_at_one[@]} -eq 0 ]; then
    "$x11_tools/control_places" "$pindrel_window" | sort >"$work/places-96"
    xdotool mousemove 123 456
    expect_control 提示标签1 "$status_text"
    window_pixels "$pindrel_window" "$shot"
    local text
    for text in "${measured_texts[@]}"; do
      ink_at_one+=("$(ink_height "$shot" "$text" 1)")
    done
    echo "  ink heights at scale 1 (${measured_texts[*]%%|*}): ${ink_at_one[*]} rows"
  fi
  end_with_escape
}

# At 192 every control lies at exactly twice its place at scale 1; at 144 at the places above.
expect_scaled_places() {
  local dpi=$1 row name want
  if [ "$dpi" = 192 ]; then
    expect_eq "every control at twice its place at scale 1 (name x y width height)" \
      "$(awk '{ print $1, 2 * $2, 2 * $3, 2 * $4, 2 * $5 }' "$work/places-96")" \
      "$("$x11_tools/control_places" "$pindrel_window" | sort)"
    return
  fi
  for row in "${places_144[@]}"; do
    name=${row%% *}
    want=$row
    expect_eq "${step_prefix}place of $name" "$want" "$(control_place "$name")"
  done
}

expect_picture_pixels() {
  local dpi=$1 shot=$2 line at name rect condition min max
  while IFS='|' read -r at name rect condition min max; do
    [ "$at" = "$dpi" ] || continue
    expect_share "${step_prefix}$name" "$shot" "$rect" "$condition" "$min" "$max"
  done <<<"$picture_checks"
}

# Each measured text's ink is about FACTOR times as high as at scale 1 (within an eighth and a
# pixel: a font's size at a scale is rounded, and its glyphs are hinted to whole pixels).
expect_text_heights() {
  local shot=$1 factor=$2 i height one
  for i in "${!measured_texts[@]}"; do
    height=$(ink_height "$shot" "${measured_texts[i]}" "$factor")
    one=${ink_at_one[i]:-0}
    echo "  ${measured_texts[i]%%|*} ink: $height rows, $one at scale 1"
    check "${step_prefix}${measured_texts[i]%%|*} about $factor times as high as at scale 1" awk \
      -v h="$height" -v one="$one" -v f="$factor" \
      'BEGIN { want = one * f; d = h - want; if (d < 0) d = -d; exit !(one > 0 && d <= want / 8 + 1) }'
  done
}

# Checks that the ink (pixels meeting CONDITION) in the rectangle "X0 Y0 X1 Y1" of AFTER lies
# strictly inside that of BEFORE, column-wise: a centred text made shorter left nothing behind.
expect_shorter_ink() {
  local name=$1 long short
  long=$(ink_columns "$2" $4 "$5")
  short=$(ink_columns "$3" $4 "$5")
  echo "  ink columns: before $long, after $short"
  check "$name" awk -v long="$long" -v short="$short" \
    'BEGIN { split(long, l, " "); split(short, s, " "); exit !(s[1] > l[1] && s[2] < l[2]) }'
}

# Waits for the recorder's next press, so that what follows has a whole period before the next.
after_next_click() {
  wait_presses "$clicks" "$(($(press_count "$clicks") + 1))" 5
}

# Starts the program with Xft.dpi at DPI and drives it: SIZE and ORIGIN are the window's size and
# place expected on the 1920 × 1080 screen.
scaled_window() {
  local dpi=$1 size=$2 origin=$3 x y factor shot="$work/look-$1.txt" skip n=0 want got
  factor=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
  step_prefix="Xft.dpi $dpi: "
  set_xft_dpi "$dpi"
  if ! start_pindrel "$work/scaled-$dpi.log"; then
    fail "${step_prefix}the program shows its window"
    return
  fi
  read -r x y < <(window_origin "$pindrel_window")
  expect_eq "${step_prefix}window size" "$size" "$(window_size)"
  expect_eq "${step_prefix}window centred on the 1920x1080 screen" "$origin" "$x $y"
  expect_scaled_places "$dpi"

  # The status line counts root pixels, whatever the scale.
  xdotool mousemove 123 456
  expect_control 提示标签1 "$status_text"
  window_pixels "$pindrel_window" "$shot"
  expect_picture_pixels "$dpi" "$shot"
  expect_text_heights "$shot" "$factor"

  # The start button's scaled place answers the pointer: just inside its top-left corner, the
  # button shows its hover picture (its strip below the captions is the hover fill).
  read -r x y _ < <(scaled_rect "270 126 96 54" "$factor")
  point_at "$x" "$y"
  window_pixels "$pindrel_window" "$work/hover-$dpi.txt"
  expect_share "${step_prefix}start button's hover picture under the pointer" \
    "$work/hover-$dpi.txt" "$(scaled_rect "275 172 86 7" "$factor")" "$hover_fill" 90 100

  # Captures and clicks at exactly the points pointed at, the interval typed into the scaled boxes.
  capture_case F7 100 200 编辑框1=100 编辑框2=200 "提示标签7=按F7获取（x：100 y：200）"
  capture_case F8 300 400 编辑框3=300 编辑框4=400 "提示标签8=按F8获取（x：300 y：400）" \
    提示标签3=范围获取成功，请启动
  type_into "$(scaled 300 "$factor")" "$(scaled 73 "$factor")" 400
  expect_control 编辑框5 400
  # A click just inside the scaled box's text area puts the caret before the first digit.
  click_in_window "$pindrel_window" "$(scaled 273 "$factor")" "$(scaled 73 "$factor")"
  xdotool type 9
  step="${step_prefix}a digit typed at the start of the text"
  expect_control 编辑框5 9400
  step=""
  xdotool key BackSpace
  type_into "$(scaled 300 "$factor")" "$(scaled 103 "$factor")" 700
  expect_control 编辑框5 400
  expect_control 编辑框6 700
  window_pixels "$pindrel_window" "$work/typed-$dpi.txt"
  expect_share "${step_prefix}编辑框5 draws its digits" "$work/typed-$dpi.txt" \
    "$(scaled_rect "270 61 62 24" "$factor")" "r <= 120 && b >= 200" 2 50
  expect_shorter_ink "${step_prefix}no remains of the longer 提示标签3 text" "$shot" \
    "$work/typed-$dpi.txt" "$(scaled_rect "20 97 224 24" "$factor")" "r <= 110"
  skip=$(press_count "$clicks")
  xdotool mousemove 150 300
  xdotool key F9
  wait_presses "$clicks" "$((skip + ${#first_clicks[@]}))" 8 || true
  for want in "${first_clicks[@]}"; do
    n=$((n + 1))
    got=$(clicks_after "$clicks" "$skip" | awk -v n="$n" '$1 == "press" && ++k == n { print $2, $3 }')
    expect_eq "${step_prefix}click $n at the generator's point" "$want" "$got"
  done
  [ "$dpi" != 192 ] || wait_presses "$clicks" "$((skip + 5))" 5 || true
  import -window "$pindrel_window" "$work/window-$dpi.png"

  # Stop the clicking (bounds 0 and 0, typed right after a click), then close with 关闭.
  after_next_click || true
  type_into "$(scaled 300 "$factor")" "$(scaled 73 "$factor")" 0
  after_next_click || true
  type_into "$(scaled 300 "$factor")" "$(scaled 103 "$factor")" 0
  xdotool key F9
  read -r x y _ < <(scaled_rect "361 0 26 20" "$factor")
  click_in_window "$pindrel_window" "$((x + 12))" "$((y + 10))"
  wait_exit "$pindrel_pid" 5
  expect_eq "${step_prefix}a click on the scaled 关闭 ends the program with exit code 0" 0 \
    "$exit_code"
  end_left_running
}

# A program a failed check left running would keep the hotkeys from the next one.
end_left_running() {
  if [ "$exit_code" = running ]; then
    kill "$pindrel_pid"
    wait "$pindrel_pid" || true
  fi
}

# The window point X Y at scale FACTOR, rounded to a whole pixel.
scaled() {
  awk -v v="$1" -v f="$2" 'BEGIN { printf "%d\n", v * f + 0.5 }'
}

# Moves the pointer to the window point X Y and waits a moment for the window to redraw.
point_at() {
  local x y
  read -r x y < <(window_origin "$pindrel_window")
  xdotool mousemove "$((x + $1))" "$((y + $2))"
  sleep 0.3
}

main() {
  build_pindrel
  build_suite_clients
  build_x11_clients "$suite_dir/control_places.cc"
  rm -rf "$work"
  mkdir -p "$work"
  start_xvfb 1920x1080x24
  start_recorder 50 150 300 300 "$clicks"
  xdotool windowfocus "$recorder_window"
  echo "== Xft.dpi values that make no sense start at scale 1"
  local value
  for value in abc 0 -5 100000; do
    at_scale_one "$value"
  done
  echo "== Xft.dpi 144"
  scaled_window 144 581x321 "669 379"
  echo "== Xft.dpi 192"
  scaled_window 192 774x428 "573 326"
  finish_suite
}

main
