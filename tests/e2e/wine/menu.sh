# shellcheck shell=bash disable=SC2154,SC2034  # sourced by run.sh, which sets the shared variables
# The settings menu, used as a user uses it: opened by a right-click on the window (at the
# pointer), by Shift+F10 and by the Menu key (at the client area's corner) with the focus in an
# edit box, while a right-click in an edit box gives the box's own menu; closed by Esc with the
# program running on and Esc ending it again afterwards. Check items, radio items in submenus,
# taking a new key for an action and giving the keys back their defaults are each chosen by mouse
# and by keyboard, and seen to act: the window above others, the settings file's lines, the status
# line's messages, the texts that name a key; the marks show again after a restart with 记住设置,
# a value of the file's own among them. While the menu is open the status line goes on, and a
# click due closes it and lands on the recorder. The menu and its submenus stay on the screen
# when opened at its bottom-right corner, at 96 and at 192 dots per inch, where the menu is twice
# as large. Screenshots of the open menu are named in the output ("screenshot: PATH").
#
# The desktop's menus are X windows of the program without a name; their places and sizes are
# read with xwininfo. Items are pointed at by their rows: at 96 dots per inch Wine's menus have a
# frame of 3 pixels, items 17 pixels high and separator lines 9 pixels high.

# The settings menu's items in order; each "-" is a separator line.
menu_layout=(快捷键 退出键只在本窗口有效 启动键再按停止 - 鼠标按键 双击 按住时长 点击次数上限 定时停止
  鼠标移到屏幕角落时停止 - 每次启动随机顺序 窗口置顶 记住设置 - 打开设置文件)
menu_frame=3
menu_item_height=17
menu_separator_height=9

# The program's popup menus on the screen, "X Y W H" one a line, the first made first.
menu_windows() {
  local id geometry
  xwininfo -root -tree |
    sed -n 's/^ *\(0x[0-9a-f]*\) (has no name): ("pindrel\.exe" "pindrel\.exe")  \([0-9x+-]*\) .*/\1 \2/p' |
    while read -r id geometry; do
      [[ $geometry =~ ^([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+)$ ]] || continue
      if [ "${BASH_REMATCH[1]}" -le 1 ] || [ "$(x_map_state "$id")" != IsViewable ]; then
        continue
      fi
      echo "$((id)) ${BASH_REMATCH[3]} ${BASH_REMATCH[4]} ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
    done | sort -n | cut -d' ' -f2-
}

# Waits until COUNT menus are open (bounded); false when they never are.
wait_for_menus() {
  local deadline=$((SECONDS + 10))
  until [ "$(menu_windows | wc -l)" -eq "$1" ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Menu N (1 for the menu itself, 2 for its open submenu) as "X Y W H"; empty when not open.
menu_place() {
  menu_windows | sed -n "$1p"
}

# The screen's y of the middle of the item at INDEX (counting items and separator lines) of a
# menu whose top is at TOP, with SEPARATORS separator lines above it.
menu_row_middle() {
  local top=$1 index=$2 separators=$3 items
  items=$((index - separators))
  echo $((top + menu_frame + items * menu_item_height + separators * menu_separator_height +
    menu_item_height / 2))
}

# The index of the settings menu's item NAME and the separators above it, "INDEX SEPARATORS".
menu_item_row() {
  local index separators=0
  for index in "${!menu_layout[@]}"; do
    if [ "${menu_layout[index]}" = "$1" ]; then
      echo "$index $separators"
      return
    fi
    [ "${menu_layout[index]}" = - ] && separators=$((separators + 1))
  done
}

# Moves the pointer onto item NAME of the settings menu, open at "X Y W H" PLACE.
point_at_menu_item() {
  local -a place row
  read -ra place <<<"$1"
  read -ra row <<<"$(menu_item_row "$2")"
  xdotool mousemove $((place[0] + 40)) "$(menu_row_middle "${place[1]}" "${row[0]}" "${row[1]}")"
}

# Clicks row ROW (from 0; SEPARATORS separator lines above it) of the submenu open beside the menu.
click_submenu_row() {
  local -a place
  read -ra place <<<"$(menu_place 2)"
  xdotool mousemove $((place[0] + 30)) "$(menu_row_middle "${place[1]}" "$1" "${2:-0}")" click 1
}

# The X window of the Pindrel under test: $menu_own_x_window while another copy runs beside it.
menu_x_window() {
  if [ -n "${menu_own_x_window:-}" ]; then
    echo "$menu_own_x_window"
  else
    x_window_of_pindrel
  fi
}

# Pindrel's window made the active one with the keyboard focus in 编辑框5, as a user clicks into a
# box before typing.
focus_in_box() {
  xdotool windowfocus --sync "$(menu_x_window)"
  click_at $((window_x + 300)) $((window_y + 73))
}

# Opens the settings menu with a right-click at (X, Y) of the window; false when it does not open.
open_menu_at() {
  xdotool windowfocus --sync "$(menu_x_window)"
  xdotool mousemove $((window_x + $1)) $((window_y + $2)) click 3
  wait_for_menus 1
}

# Opens the settings menu with Shift+F10 from 编辑框5 and presses KEYS in it, one after another.
menu_keys() {
  focus_in_box
  xdotool key shift+F10
  wait_for_menus 1 || return 1
  xdotool key --delay 80 "$@"
}

# Chooses item NAME of the settings menu by mouse, from a menu opened by a right-click.
choose_by_mouse() {
  open_menu_at 100 150 || return 1
  point_at_menu_item "$(menu_place 1)" "$1" || true
  xdotool click 1
  wait_for_menus 0
}

# Chooses row ROW (SEPARATORS separator lines above it) of the submenu of item NAME by mouse.
choose_in_submenu_by_mouse() {
  open_menu_at 100 150 || return 1
  point_at_menu_item "$(menu_place 1)" "$1" || true
  wait_for_menus 2 || return 1
  click_submenu_row "$2" "${3:-0}" || true
  wait_for_menus 0
}

# How many pixels of the screenshot's rectangle X Y W H (screen coordinates) are dark: the marks
# and letters drawn on a menu.
dark_pixels() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace gray -threshold 40% \
    -format '%[fx:int(w*h*(1-mean)+0.5)]' info:
}

# The rows of the open submenu that show a mark, counted from 0, blank-separated.
marked_submenu_rows() {
  local shot=$1 rows=$2 row top marked=()
  local -a place
  read -ra place <<<"$(menu_place 2)"
  for ((row = 0; row < rows; row++)); do
    top=$((place[1] + menu_frame + row * menu_item_height))
    if [ "$(dark_pixels "$shot" $((place[0] + menu_frame)) "$top" 12 "$menu_item_height")" -gt 0 ]; then
      marked+=("$row")
    fi
  done
  echo "${marked[*]}"
}

# True when the rectangle "X Y W H" lies whole on the 1920 x 1080 screen.
on_screen() {
  local -a place
  read -ra place <<<"$1"
  [ "${#place[@]}" -eq 4 ] && [ "${place[0]}" -ge 0 ] && [ "${place[1]}" -ge 0 ] &&
    [ $((place[0] + place[2])) -le 1920 ] && [ $((place[1] + place[3])) -le 1080 ]
}

# Drags Pindrel's window by its background from (X, Y) of the window to the screen point (TO_X,
# TO_Y), as a user moves it.
drag_window() {
  xdotool mousemove $((window_x + $1)) $((window_y + $2)) mousedown 1
  xdotool mousemove $((window_x + $1 + 20)) $((window_y + $2 + 20)) sleep 0.2
  xdotool mousemove "$3" "$4" sleep 0.3 mouseup 1
}

# Waits until the file FILE has a line matching the extended regular expression LINE (bounded).
wait_for_line() {
  local deadline=$((SECONDS + 10))
  until grep -qE "$2" "$1" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Starts EXE with ARGS as NAME and waits for its window; leaves its process id in $menu_pid.
start_menu_program() {
  local name=$1
  shift
  start_windows_program "$name" "$@"
  menu_pid=$started_pid
  wait_for_window
}

# The window with its open menu and submenu ("X Y W H" each) cut out of the screenshot SHOT, with
# a margin of 10 pixels.
save_menu_picture() {
  local shot=$1 picture=$2 right=$((window_x + 387)) bottom=$((window_y + 214)) place
  local -a edges
  for place in "$3" "$4"; do
    read -ra edges <<<"$place"
    [ "${#edges[@]}" -eq 4 ] || continue
    right=$((edges[0] + edges[2] > right ? edges[0] + edges[2] : right))
    bottom=$((edges[1] + edges[3] > bottom ? edges[1] + edges[3] : bottom))
  done
  convert "$shot" -crop "$((right - window_x + 20))x$((bottom - window_y + 20))+$((window_x - 10))+$((window_y - 10))" \
    +repage "$picture"
}

# Right-click, Shift+F10 and the Menu key open the menu where they should; Esc closes it with the
# program running on; a right-click in an edit box opens the box's own menu; Esc afterwards ends
# the program. The menu with its 快捷键 submenu is the screenshot at 96 dots per inch.
menu_opening() {
  local place shot=$e2e_dir/menu-1x.png sub
  if ! start_menu_program menu_opening "$pindrel_exe"; then
    fail "menu: the window shows"
    return
  fi
  open_menu_at 100 150 || true
  place=$(menu_place 1)
  expect_eq "menu: a right-click on the window opens it at the pointer" \
    "$((window_x + 100)) $((window_y + 150))" "$(cut -d' ' -f1,2 <<<"$place")"
  settings_menu_size=$(cut -d' ' -f3,4 <<<"$place")
  point_at_menu_item "$place" 快捷键 || true
  wait_for_menus 2 || true
  sub=$(menu_place 2)
  check "menu: 快捷键 opens its submenu right of the menu ($sub)" \
    test "$(cut -d' ' -f1 <<<"${sub:-0}")" -ge $(($(cut -d' ' -f1 <<<"${place:-0}") + 100))
  take_screenshot "$shot"
  save_menu_picture "$shot" "$e2e_dir/menu-1x-window.png" "$place" "$sub"
  echo "screenshot: $shot"
  echo "screenshot: $e2e_dir/menu-1x-window.png"
  xdotool key Escape
  wait_for_menus 1 || true
  xdotool key Escape
  wait_for_menus 0 || true
  expect_eq "menu: Esc closes the submenu, then the menu" "" "$(menu_windows)"
  check "menu: Esc in the menu leaves Pindrel running" is_running "$menu_pid"

  focus_in_box
  xdotool key shift+F10
  wait_for_menus 1 || true
  expect_eq "menu: Shift+F10 in 编辑框5 opens it at the client area's corner" \
    "$window_x $window_y $settings_menu_size" "$(menu_place 1)"
  xdotool key Escape
  wait_for_menus 0 || true
  xdotool key Menu
  wait_for_menus 1 || true
  expect_eq "menu: the Menu key in 编辑框5 opens it there too" \
    "$window_x $window_y $settings_menu_size" "$(menu_place 1)"
  xdotool key Escape
  wait_for_menus 0 || true
  probe || true
  expect_eq "menu: no key typed into 编辑框5" 2600 "$(control_text 编辑框5)"

  xdotool mousemove $((window_x + 300)) $((window_y + 73)) click 3
  wait_for_menus 1 || true
  place=$(menu_place 1)
  check "menu: a right-click in 编辑框5 opens the box's own menu ($place), not the settings menu" \
    test -n "$place" -a "$(cut -d' ' -f3,4 <<<"$place")" != "$settings_menu_size"
  xdotool mousemove 1850 1050 click 1
  wait_for_menus 0 || true
  check "menu: the box's menu closes by a click elsewhere, Pindrel running" is_running "$menu_pid"
  press_key Escape
  wait_for_exit "$menu_pid" 15
  expect_eq "menu: Esc ends Pindrel once the menu is closed, exit code 0" 0 "$exit_code"
}

# Check and radio items chosen by mouse and by keyboard act at once and are written to the
# settings file while 记住设置 is on; after a restart the window is above others again and the
# submenus mark the values chosen, a value of the file's own as an item of its own.
menu_choices() {
  local exe settings shot=$e2e_dir/menu-marks.png
  exe=$(portable_copy menu_choices "# my menu settings, keep me")
  settings=$(dirname "$exe")/pindrel.ini
  if ! start_menu_program menu_choices "$exe"; then
    fail "menu choices: the window shows"
    return
  fi
  menu_keys Down Down Down Down Down Down Down Down Down Down Down Down Return || true
  wait_for_line "$settings" '^remember = yes' || true
  check "menu choices: 记住设置 by keyboard writes remember = yes" grep -q '^remember = yes' "$settings"
  check "menu choices: the user's comment stays" grep -q '^# my menu settings, keep me' "$settings"

  choose_by_mouse 窗口置顶 || true
  wait_for_line "$settings" '^topmost = yes' || true
  probe || true
  check "menu choices: 窗口置顶 by mouse puts the window above others ($(snap exstyle))" \
    test $(($(snap exstyle) & 0x8)) -ne 0
  check "menu choices: and writes topmost = yes" grep -q '^topmost = yes' "$settings"

  choose_in_submenu_by_mouse 鼠标按键 1 || true
  wait_for_line "$settings" '^button = secondary' || true
  check "menu choices: 鼠标按键 ▸ 右键 by mouse writes button = secondary" \
    grep -q '^button = secondary' "$settings"

  menu_keys Down Down Down Down Down Down Right Down Down Return || true
  wait_for_line "$settings" '^hold = 50-150' || true
  check "menu choices: 按住时长 ▸ 50–150 毫秒 by keyboard writes hold = 50-150" \
    grep -q '^hold = 50-150' "$settings"
  menu_keys Down Down Down Down Down Return || true
  wait_for_line "$settings" '^double-click = yes' || true
  check "menu choices: 双击 by keyboard writes double-click = yes" \
    grep -q '^double-click = yes' "$settings"
  quit_menu_program "menu choices"

  sed -i 's/^hold = .*/hold = 30-70\r/' "$settings"
  if ! start_menu_program menu_choices_again "$exe"; then
    fail "menu choices, started again: the window shows"
    return
  fi
  check "menu choices, started again: the window is above others ($(snap exstyle))" \
    test $(($(snap exstyle) & 0x8)) -ne 0
  open_menu_at 100 150 || true
  point_at_menu_item "$(menu_place 1)" 鼠标按键 || true
  wait_for_menus 2 || true
  take_screenshot "$shot"
  expect_eq "menu choices, started again: 鼠标按键 marks 右键 alone" 1 \
    "$(marked_submenu_rows "$shot" 3)"
  point_at_menu_item "$(menu_place 1)" 按住时长 || true
  sleep 0.5
  take_screenshot "$shot"
  expect_eq "menu choices, started again: 按住时长 has a fifth item, the file's 30–70, marked" \
    "5 4" "$(($(cut -d' ' -f4 <<<"$(menu_place 2)") / menu_item_height)) $(marked_submenu_rows "$shot" 5)"
  echo "screenshot: $shot"
  xdotool mousemove 1850 1050 click 1
  wait_for_menus 0 || true
  quit_menu_program "menu choices, started again"
}

# Ends the menu program with Esc pressed over the recorder, as the quit key of the desktop's scope.
quit_menu_program() {
  press_key Escape
  wait_for_exit "$menu_pid" 15
  expect_eq "$1: Esc ends it, exit code 0" 0 "$exit_code"
}

# Taking a new key: a key another program holds refused (another copy, moved aside, holds
# Ctrl+F11, and does not act on it); the start key by keyboard, with its caption on 开始模拟 and
# the file's line; Esc cancelling; a key another action has refused; the top-left key by mouse,
# with the texts that name it; 恢复默认 by mouse giving every key and its texts back.
menu_take_keys() {
  local exe settings blocker blocker_hwnd menu_hwnd from before after
  exe=$(portable_copy menu_keys "remember = yes")
  settings=$(dirname "$exe")/pindrel.ini
  start_windows_program menu_blocker "$pindrel_exe" --top-left-key=none --bottom-right-key=none \
    --start-key=Ctrl+F11 --hide-key=none --quit-key=none
  blocker=$started_pid
  if ! wait_for_window; then
    fail "menu keys: the other copy's window shows"
    return
  fi
  blocker_hwnd=$(snap hwnd)
  menu_other_x_window=$(x_window_of_pindrel)
  drag_window 100 150 1500 800
  if ! start_menu_program menu_keys "$exe" || ! wait_for_window_count 2; then
    fail "menu keys: the window shows beside the other copy"
    return
  fi
  menu_hwnd=$(other_window "$blocker_hwnd")
  menu_own_x_window=$(xdotool search --onlyvisible --name '^PindrelV1\.0' |
    grep -vx "$menu_other_x_window" | head -n 1)
  menu_keys Down Right Down Down Return || true
  wait_for_snap control11 "请按新的启动键，Esc 取消" "$menu_hwnd" || true
  expect_eq "menu keys: 快捷键 ▸ 启动 by keyboard asks for the key" "请按新的启动键，Esc 取消" \
    "$(control_text 提示标签3)"
  # Had the other copy's start key acted, it would click where the pointer is, within 3.9 s.
  xdotool mousemove "$options_click_x" "$options_click_y"
  from=$(wc -l <"$recorder_log")
  xdotool key ctrl+F11
  wait_for_snap control11 "Ctrl+F11 被其他程序占用，未更改" "$menu_hwnd" || true
  expect_eq "menu keys: a key another program holds is refused" "Ctrl+F11 被其他程序占用，未更改" \
    "$(control_text 提示标签3)"
  sleep 4.5
  expect_eq "menu keys: and that program did not act on it (no click)" 0 \
    "$(click_lines "$from" down | wc -l)"
  click_at $((1500 - 100 + 374)) $((800 - 150 + 10))
  wait_for_exit "$blocker" 15
  expect_eq "menu keys: the other copy ends by its close button, exit code 0" 0 "$exit_code"
  menu_own_x_window=

  before=$e2e_dir/menu-keys-before.png
  take_screenshot "$before"
  menu_keys Down Right Down Down Return || true
  wait_for_snap control11 "请按新的启动键，Esc 取消" || true
  xdotool key ctrl+F9
  wait_for_snap control11 "启动键改为 Ctrl+F9" || true
  expect_eq "menu keys: Ctrl+F9 becomes the start key" "启动键改为 Ctrl+F9" "$(control_text 提示标签3)"
  wait_for_line "$settings" '^start-key = Ctrl\+F9' || true
  check "menu keys: the file has start-key = Ctrl+F9" grep -q '^start-key = Ctrl+F9' "$settings"
  after=$e2e_dir/menu-keys-ctrl-f9.png
  take_screenshot "$after"
  check "menu keys: 开始模拟's caption names the new key" \
    test "$(changed_pixels "$before" "$after" 270 126 96 54)" -gt 0

  menu_keys Down Right Down Return || true
  wait_for_snap control11 "请按新的取右下角键，Esc 取消" || true
  xdotool key Escape
  wait_for_snap control11 "已取消，取右下角键仍为 F8" || true
  expect_eq "menu keys: Esc cancels the taking" "已取消，取右下角键仍为 F8" "$(control_text 提示标签3)"
  check "menu keys: and ends nothing" is_running "$menu_pid"

  choose_in_submenu_by_mouse 快捷键 0 || true
  wait_for_snap control11 "请按新的取左上角键，Esc 取消" || true
  xdotool key F8
  wait_for_snap control11 "F8 已是取右下角的键，未更改" || true
  expect_eq "menu keys: a key another action has is refused" "F8 已是取右下角的键，未更改" \
    "$(control_text 提示标签3)"
  choose_in_submenu_by_mouse 快捷键 0 || true
  xdotool key shift+F7
  wait_for_snap control11 "取左上角键改为 Shift+F7" || true
  expect_eq "menu keys: 快捷键 ▸ 取左上角 by mouse takes Shift+F7" "取左上角键改为 Shift+F7" \
    "$(control_text 提示标签3)"
  check "menu keys: 提示标签7 names Shift+F7 ($(control_text 提示标签7))" \
    matches "$(control_text 提示标签7)" "Shift\+F7"

  choose_in_submenu_by_mouse 快捷键 6 1 || true
  wait_for_snap control11 "快捷键已恢复默认" || true
  expect_eq "menu keys: 快捷键 ▸ 恢复默认 by mouse" "快捷键已恢复默认" "$(control_text 提示标签3)"
  wait_for_line "$settings" '^start-key = F9' || true
  check "menu keys: the file has start-key = F9 again" grep -q '^start-key = F9' "$settings"
  take_screenshot "$after"
  expect_eq "menu keys: 开始模拟 shows the skin's own pictures again" 0 \
    "$(changed_pixels "$before" "$after" 270 126 96 54)"
  check "menu keys: 提示标签7 names F7 again ($(control_text 提示标签7))" \
    matches "$(control_text 提示标签7)" "^按F7"
  quit_menu_program "menu keys"
}

# While the menu is open the status line follows the pointer; with the clicking on, a click due
# closes the menu and lands on the recorder, and the clicking goes on.
menu_while_clicking() {
  local exe from place
  exe=$(portable_copy menu_clicking "remember = yes" 'range-left = "100"' 'range-top = "200"' \
    'range-right = "300"' 'range-bottom = "400"' 'interval-from = "1000"' 'interval-to = "1000"')
  if ! start_menu_program menu_clicking "$exe"; then
    fail "menu while clicking: the window shows"
    return
  fi
  open_menu_at 100 150 || true
  read -ra place <<<"$(menu_place 1)"
  xdotool mousemove $((place[0] + 20)) $((place[1] + 40))
  wait_for_snap control13 "X坐标$((place[0] + 20))  Y坐标$((place[1] + 40))" || true
  expect_eq "menu while clicking: the status line follows the pointer over the open menu" \
    "X坐标$((place[0] + 20))  Y坐标$((place[1] + 40)) 1" "$(control_text 提示标签1) $(menu_windows | wc -l)"
  xdotool key Escape
  wait_for_menus 0 || true

  from=$(wc -l <"$recorder_log")
  press_key F9
  wait_for_clicks "$from" 1 10 || true
  open_menu_at 100 150 || true
  check "menu while clicking: the menu opens" test -n "$(menu_place 1)"
  from=$(wc -l <"$recorder_log")
  wait_for_clicks "$from" 1 5 || true
  check "menu while clicking: the click due lands on the recorder" \
    test "$(click_lines "$from" up | wc -l)" -ge 1
  expect_eq "menu while clicking: the menu has given way to it" "" "$(menu_windows)"
  wait_for_clicks "$from" 3 5 || true
  check "menu while clicking: the clicking goes on" test "$(click_lines "$from" up | wc -l)" -ge 3
  quit_menu_program "menu while clicking"
}

# The menu opened at the screen's bottom-right corner, over the window dragged there, lies on the
# screen, and so does its submenu; at 192 dots per inch too, where it is twice as large.
# Leaves "X Y W H" of the menu in $edge_menu.
check_menu_at_the_corner() {
  local what=$1
  drag_window 100 150 1800 1000
  xdotool windowfocus --sync "$(x_window_of_pindrel)"
  xdotool mousemove 1910 1060 click 3
  wait_for_menus 1 || true
  edge_menu=$(menu_place 1)
  check "$what: opened at the screen's corner, the menu lies on the screen ($edge_menu)" \
    on_screen "$edge_menu"
  xdotool key Down Right
  wait_for_menus 2 || true
  check "$what: and its submenu too ($(menu_place 2))" on_screen "$(menu_place 2)"
  xdotool key Escape
  wait_for_menus 1 || true
  xdotool key Escape
  wait_for_menus 0 || true
}

menu_at_the_edges() {
  if ! start_menu_program menu_edges "$pindrel_exe"; then
    fail "menu at the edges: the window shows"
    return
  fi
  check_menu_at_the_corner "menu at 96 dpi"
  quit_menu_program "menu at the edges"
}

# At 192 dots per inch, in a Wine prefix of its own, the menu at the window is twice as large as
# at 96, whole on the screen at its corner, and its screenshot is taken.
menu_at_twice_the_scale() {
  local pid shot=$e2e_dir/menu-2x.png width height window_x window_y place
  local -x WINEPREFIX=$WINEPREFIX-192
  prepare_wine_prefix test
  set_screen_scale 192
  wait_wineserver
  start_wineserver
  start_windows_program menu-2x "$pindrel_exe"
  pid=$started_pid
  if wait_for_window; then
    width=774
    height=428
    window_x=$(((1920 - width) / 2))
    window_y=$(((1080 - height) / 2))
    open_menu_at 200 300 || true
    place=$(menu_place 1)
    expect_eq "menu at 192 dpi: it opens at the pointer" \
      "$((window_x + 200)) $((window_y + 300))" "$(cut -d' ' -f1,2 <<<"$place")"
    check "menu at 192 dpi: twice as large as at 96 ($place, ${settings_menu_size:-} at 96)" \
      twice_as_large "$(cut -d' ' -f3,4 <<<"$place")" "${settings_menu_size:-}"
    point_at_menu_item "$place" 快捷键 || true
    wait_for_menus 2 || true
    take_screenshot "$shot"
    echo "screenshot: $shot"
    xdotool mousemove 1900 50 click 1
    wait_for_menus 0 || true
    check_menu_at_the_corner "menu at 192 dpi"
    xdotool windowfocus --sync "$(x_window_of_pindrel)"
    xdotool key Escape
    wait_for_exit "$pid" 15
    expect_eq "menu at 192 dpi: Esc in the window ends it, exit code 0" 0 "$exit_code"
  else
    fail "menu at 192 dpi: the window shows"
  fi
  wait_wineserver
}

# True when the size "W H" is between 1.6 and 2.4 times the size "W H" at 96 dots per inch.
twice_as_large() {
  local -a big small
  read -ra big <<<"$1"
  read -ra small <<<"$2"
  [ "${#big[@]}" -eq 2 ] && [ "${#small[@]}" -eq 2 ] &&
    [ $((big[0] * 10)) -ge $((small[0] * 16)) ] && [ $((big[0] * 10)) -le $((small[0] * 24)) ] &&
    [ $((big[1] * 10)) -ge $((small[1] * 16)) ] && [ $((big[1] * 10)) -le $((small[1] * 24)) ]
}

# 打开设置文件 with no settings file: the file is written with every option as a comment, and
# Notepad opens it; Alt+F4 closes Notepad again.
menu_settings_file() {
  local roaming settings notepad deadline=$((SECONDS + 20))
  roaming=$(winepath -u "$(wine cmd /c echo '%APPDATA%' 2>/dev/null | tr -d '\r')")
  settings=$roaming/Pindrel/pindrel.ini
  rm -f "$settings"
  if ! start_menu_program menu_file "$pindrel_exe"; then
    fail "menu settings file: the window shows"
    return
  fi
  menu_keys Down Down Down Down Down Down Down Down Down Down Down Down Down Return || true
  until notepad=$(xdotool search --onlyvisible --name 'pindrel\.ini' | head -n 1) && [ -n "$notepad" ]; do
    [ "$SECONDS" -lt "$deadline" ] || break
    sleep 0.2
  done
  check "menu settings file: 打开设置文件 writes the file, every option a comment" \
    grep -q '^# *start-key' "$settings"
  check "menu settings file: Notepad shows it ($(xdotool getwindowname "${notepad:-0}" 2>/dev/null))" \
    test -n "$notepad"
  if [ -n "$notepad" ]; then
    xdotool windowfocus --sync "$notepad"
    xdotool key alt+F4
  fi
  quit_menu_program "menu settings file"
  rm -f "$settings"
}

menu() {
  menu_opening
  menu_settings_file
  menu_choices
  menu_take_keys
  menu_while_clicking
  menu_at_the_edges
  menu_at_twice_the_scale
}
