#!/usr/bin/env bash
# End-to-end tests of the X11 program's settings menu, on a private Xvfb with the settings file in
# the suite's own folder. Opens the menu as a user does (a right-click on the window, Shift+F10,
# the Menu key; a right-click in an edit box opens nothing), chooses items of each kind with the
# mouse and with the keys (a check, a radio value, a submenu, taking a new start key and
# cancelling it with Esc, which is also the quit key, and putting the keys back, which gives the
# start button its own pictures again; the settings file handed to xdg-open), reads the marks
# shown after a restart from the menu's pixels, sees clicking go on while the menu is open and
# another client take the pointer and the keyboard after every way of closing it, and checks
# that the popup is an override-redirect popup menu lying whole on the screen at its right and
# bottom edges, at 1x and at 2x, and left unframed by openbox. Screenshots of the open menu at
# both scales are left in the suite's folder. Ends with "N passed, N failed" (about 20 s).
#
# PINDREL_X11_PROGRAM names an already built program to test instead of building build/x11.
set -euo pipefail
suite_dir=$(cd "$(dirname "$0")" && pwd)
source "$suite_dir/../common.sh"
source "$suite_dir/driver.sh"
source "$suite_dir/pixels.sh"

work="$x11_tools/menu"
config="$work/config"
settings="$config/pindrel/pindrel.conf"
clicks="$work/clicks.log"

# The menu's rows from the top ("i" an item, "-" a separator), as the program builds them.
top_rows="iii-iiiiii-iii-i"
key_rows="iiiii-i"
button_rows="iii"
# Top-level rows by name.
row_keys=0
row_double=5
row_button=4
row_remember=13

write_settings() {
  mkdir -p "$config/pindrel"
  printf '%s\n' "# the menu suite's settings" "remember = yes" "range-left = 100" \
    "range-top = 200" "range-right = 300" "range-bottom = 400" "interval-from = 300" \
    "interval-to = 300" "$@" >"$settings"
}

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

expect_start() {
  local name=$1
  shift
  if start_with "$@"; then pass "$name"; else fail "$name"; return 1; fi
}

quit_with_escape() {
  xdotool key Escape
  wait_exit "$pindrel_pid" 5
  expect_eq "${1:-Esc} ends the program with exit code 0" 0 "$exit_code"
}

# The menu's windows, the outermost first; none while it is closed.
menu_windows() {
  xdotool search --classname '^pindrel-menu$' 2>/dev/null || true
}

menu_is_open() {
  [ -n "$(menu_windows)" ]
}

not() {
  ! "$@"
}

menu_is_closed() {
  ! menu_is_open
}

# The level windows once LEVELS of them show.
menu_levels_are() {
  [ "$(menu_windows | wc -l)" -eq "$1" ]
}

wait_menu_levels() {
  wait_until 3 menu_levels_are "$1"
}

# Level N (1 the outermost) of the open menu.
menu_level() {
  menu_windows | sed -n "${1}p"
}

# "X Y WIDTH HEIGHT" of WINDOW on the root.
geometry_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# The root y of the middle of row INDEX of a menu whose rows are ROWS, at scale FACTOR, with its
# window's top at root y TOP: a frame of 3 pixels, items 22 high, separators 9, all times FACTOR.
row_y() {
  awk -v rows="$1" -v n="$2" -v f="$3" -v top="$4" 'BEGIN {
    y = top + 3 * f
    for (i = 1; i <= n; i++) y += (substr(rows, i, 1) == "-" ? 9 : 22) * f
    print y + 11 * f }'
}

# The height of a menu whose rows are ROWS at scale FACTOR.
menu_height() {
  awk -v rows="$1" -v f="$2" 'BEGIN {
    h = 6 * f
    for (i = 1; i <= length(rows); i++) h += (substr(rows, i, 1) == "-" ? 9 : 22) * f
    print h }'
}

# Moves the pointer over row INDEX of menu level LEVEL (whose rows are ROWS, at scale FACTOR).
point_at_row() {
  local level=$1 rows=$2 index=$3 factor=${4:-1} x y w h
  read -r x y w h < <(geometry_of "$(menu_level "$level")")
  xdotool mousemove "$((x + 40 * factor))" "$(row_y "$rows" "$index" "$factor" "$y")"
}

# Clicks row INDEX of menu level LEVEL.
click_row() {
  point_at_row "$@"
  sleep 0.1
  xdotool click 1
}

no_grab_left() {
  [ "$("$x11_tools/active_grab_probe")" = "pointer free keyboard free" ]
}

both_grabs_held() {
  [ "$("$x11_tools/active_grab_probe")" = "pointer held keyboard held" ]
}

# Checks, after the menu closed by WAY, that it is gone, the program runs and holds no grab.
expect_closed_by() {
  wait_until 3 menu_is_closed || true
  check "$1 closes the menu" menu_is_closed
  check "the program runs on after $1" process_running "$pindrel_pid"
  wait_until 2 no_grab_left || true
  check "another client can grab the pointer and the keyboard after $1" no_grab_left
}

# Right-clicks the main window at window point X Y.
right_click_window() {
  local x y
  read -r x y < <(window_origin "$pindrel_window")
  xdotool mousemove "$((x + $1))" "$((y + $2))" click 3
}

# Saves the screen around the main window and the menu as NAME.png in the suite's folder.
screenshot() {
  local path="$work/$1.png"
  import -window root "$path"
  echo "screenshot: $path"
}

# Whether row INDEX of menu level LEVEL (rows ROWS, scale FACTOR) shows a mark (check or dot):
# dark pixels in the mark's column. The row must not be highlighted.
row_marked() {
  local level=$1 rows=$2 index=$3 factor=${4:-1} table="$work/menu_pixels.txt" centre
  window_pixels "$(menu_level "$level")" "$table"
  centre=$(($(row_y "$rows" "$index" "$factor" 0)))
  [ "$(share_of_pixels "$table" $((6 * factor)) $((centre - 6 * factor)) $((26 * factor)) \
    $((centre + 6 * factor)) 'r < 140 && g < 140 && b < 140')" -ge 3 ]
}

row_unmarked() {
  ! row_marked "$@"
}

opening_and_closing() {
  local x y mx my mw mh
  read -r x y < <(window_origin "$pindrel_window")
  right_click_window 100 120
  wait_until 3 menu_is_open || true
  check "a right-click on the window opens the menu" menu_is_open || return 1
  read -r mx my mw mh < <(geometry_of "$(menu_level 1)")
  expect_eq "the menu's top-left corner is at the pointer" "$((x + 100)) $((y + 120))" "$mx $my"
  expect_eq "the menu's height at 1x" "$(menu_height "$top_rows" 1)" "$mh"
  check "the menu is an override-redirect window" \
    grep -q "Override Redirect State: yes" <(xwininfo -id "$(menu_level 1)")
  check "its type is _NET_WM_WINDOW_TYPE_POPUP_MENU" grep -q "= _NET_WM_WINDOW_TYPE_POPUP_MENU$" \
    <(xprop -id "$(menu_level 1)" _NET_WM_WINDOW_TYPE)
  check "it is transient for the main window" grep -qi "window id # $(printf '0x%x' \
    "$pindrel_window")\$" <(xprop -id "$(menu_level 1)" WM_TRANSIENT_FOR)
  check "it holds the pointer and the keyboard while open" both_grabs_held
  xdotool key Escape
  expect_closed_by "Esc"

  right_click_window 300 73
  sleep 0.5
  check "a right-click in an edit box opens no menu" menu_is_closed

  xdotool key shift+F10
  wait_until 3 menu_is_open || true
  read -r mx my mw mh < <(geometry_of "$(menu_level 1)")
  expect_eq "Shift+F10 opens it at the window's top-left corner" "$x $y" "$mx $my"
  local before
  before=$(press_count "$clicks")
  xdotool mousemove 150 250 click 1
  expect_closed_by "a click outside it"
  expect_eq "the click outside reaches no other window" "$before" "$(press_count "$clicks")"

  xdotool key Menu
  wait_until 3 menu_is_open || true
  read -r mx my mw mh < <(geometry_of "$(menu_level 1)")
  expect_eq "the Menu key opens it at the window's top-left corner" "$x $y" "$mx $my"
  xdotool key F4
  expect_closed_by "hiding the window with F4"
  xdotool key F4
  wait_until 3 is_viewable "$pindrel_window" || true

  xdotool key shift+F10
  wait_until 3 menu_is_open || true
  point_at_row 1 "$top_rows" "$row_keys"
  wait_menu_levels 2 || true
  check "hovering 快捷键 opens its submenu" menu_levels_are 2
  screenshot menu-1x
  xdotool key Escape
  wait_menu_levels 1 || true
  check "Esc closes the submenu alone" menu_levels_are 1
  xdotool key Escape
  expect_closed_by "Esc on the outer menu"

  right_click_window 100 120
  wait_until 3 menu_is_open || true
  xdotool windowunmap "$(menu_level 1)"
  expect_closed_by "another client unmapping the menu"
  right_click_window 100 120
  wait_until 3 menu_is_open || true
  check "the menu opens again afterwards" menu_is_open
  xdotool key Escape
  expect_closed_by "Esc after the menu was unmapped"
}

# A radio value by the keys, a check by the mouse; the clicks follow them, go on while the menu
# is open, and the marks come back after a restart with 记住设置 on.
choices_and_clicking() {
  local first
  xdotool key shift+F10
  wait_until 3 menu_is_open || true
  xdotool key Down Down Down Down Right
  wait_menu_levels 2 || true
  xdotool key Down Return
  expect_closed_by "choosing 右键 with the keys"
  right_click_window 100 120
  wait_until 3 menu_is_open || true
  click_row 1 "$top_rows" "$row_double"
  expect_closed_by "clicking 双击"
  check "the settings file has button = secondary" grep -qx "button *= *secondary" "$settings"
  check "the settings file has double-click = yes" grep -qx "double-click *= *yes" "$settings"

  first=$(press_count "$clicks")
  xdotool key F9
  wait_until 5 grep -q "^press 3 " "$clicks" || true
  check "the clicking uses the right button" grep -q "^press 3 " "$clicks"
  xdotool key shift+F10
  wait_until 3 menu_is_open || true
  first=$(grep -c "^press 3 " "$clicks")
  sleep 1.5
  check "clicking goes on while the menu is open" \
    test "$(grep -c "^press 3 " "$clicks")" -ge "$((first + 4))"
  check "the menu stays open meanwhile" menu_is_open
  xdotool key Escape
  expect_closed_by "Esc while clicking"
  quit_with_escape

  expect_start "the program starts again" "$work/again.log" || return 1
  xdotool key shift+F10
  wait_until 3 menu_is_open || true
  check "双击 shows its check after the restart" row_marked 1 "$top_rows" "$row_double"
  check "记住设置 shows its check" row_marked 1 "$top_rows" "$row_remember"
  check "窗口置顶 shows none" row_unmarked 1 "$top_rows" 12
  xdotool key Down Down Down Down Right
  wait_menu_levels 2 || true
  check "右键 shows the dot after the restart" row_marked 2 "$button_rows" 1
  check "左键 shows none" row_unmarked 2 "$button_rows" 0
  xdotool key Escape Escape
  expect_closed_by "Esc twice"
}

# The pixels of the start button (its place at 1x), the pointer away from it, into OUT.
start_button_pixels() {
  xdotool mousemove 5 5
  sleep 0.2
  window_pixels "$pindrel_window" "$work/window_pixels.txt"
  awk '$1 >= 270 && $1 <= 365 && $2 >= 126 && $2 <= 179' "$work/window_pixels.txt" >"$1"
}

# A new start key taken by the mouse, Esc cancelling one taken by the keys (Esc being the quit
# key), and 恢复默认 with Up wrapping round to it, which gives the start button back its own
# pictures.
taking_keys() {
  start_button_pixels "$work/start_f9.txt"
  right_click_window 100 120
  wait_until 3 menu_is_open || true
  point_at_row 1 "$top_rows" "$row_keys"
  wait_menu_levels 2 || true
  click_row 2 "$key_rows" 2
  expect_closed_by "choosing 启动 in the submenu"
  step="启动 clicked" expect_control 提示标签3 "请按新的启动键，Esc 取消"
  xdotool key ctrl+F9
  step="Ctrl+F9 pressed" expect_control 提示标签3 "启动键改为 Ctrl+F9"
  start_button_pixels "$work/start_ctrl_f9.txt"
  check "the start button names the new key" not cmp -s "$work/start_f9.txt" \
    "$work/start_ctrl_f9.txt"

  xdotool key shift+F10
  wait_until 3 menu_is_open || true
  xdotool key Down Right Down Down Return
  step="启动 chosen with the keys" expect_control 提示标签3 "请按新的启动键，Esc 取消"
  xdotool key F8
  step="F8 pressed" expect_control 提示标签3 "F8 已是取右下角的键，未更改"
  xdotool key shift+F10
  wait_until 3 menu_is_open || true
  xdotool key Down Right Down Down Return
  step="启动 chosen again" expect_control 提示标签3 "请按新的启动键，Esc 取消"
  xdotool key Escape
  step="Esc pressed" expect_control 提示标签3 "已取消，启动键仍为 Ctrl+F9"
  sleep 0.3
  check "Esc cancelling the new key leaves the program running" process_running "$pindrel_pid"

  xdotool key shift+F10
  wait_until 3 menu_is_open || true
  xdotool key Down Right Up Return
  expect_closed_by "恢复默认 chosen with the keys"
  start_button_pixels "$work/start_default.txt"
  check "after 恢复默认 the start button shows its own pictures again" cmp -s \
    "$work/start_f9.txt" "$work/start_default.txt"
  xdotool key shift+F10
  wait_until 3 menu_is_open || true
  xdotool key Down Right Down Down Return Escape
  step="after 恢复默认, 启动 and Esc" expect_control 提示标签3 "已取消，启动键仍为 F9"
}

# The window moved to the screen's bottom-right corner: the menu opened there, and its submenu,
# lie whole on the screen, the submenu to the left of the menu.
at_the_edges() {
  local factor=$1 name=$2 mx my mw mh sx sy sw sh ww wh
  read -r _ _ ww wh < <(geometry_of "$pindrel_window")
  xdotool windowmove "$pindrel_window" "$((1920 - ww))" "$((1080 - wh))"
  sleep 0.3
  right_click_window "$((ww - 4))" "$((wh - 4))"
  wait_until 3 menu_is_open || true
  read -r mx my mw mh < <(geometry_of "$(menu_level 1)")
  echo "  menu at $mx,$my ${mw}x$mh"
  check "$name: the menu ends at the screen's right edge" test "$((mx + mw))" -eq 1920
  check "$name: the menu ends at the screen's bottom edge" test "$((my + mh))" -eq 1080
  point_at_row 1 "$top_rows" "$row_keys" "$factor"
  wait_menu_levels 2 || true
  read -r sx sy sw sh < <(geometry_of "$(menu_level 2)")
  echo "  submenu at $sx,$sy ${sw}x$sh"
  check "$name: the submenu opens to the left of the menu" test "$((sx + sw))" -eq "$mx"
  check "$name: the submenu lies on the screen" test "$sx" -ge 0 -a "$((sy + sh))" -le 1080
  screenshot "menu-$name"
  xdotool key Escape Escape
  expect_closed_by "$name: Esc twice"
}

menu_parent_is_root() {
  xwininfo -tree -id "$(menu_level 1)" | grep -q "^ *Parent window id: .*(the root window)"
}

# The fake xdg-open the program finds first on its PATH: it logs its arguments, one a line, and
# stays a while, as an editor's launcher may.
install_fake_xdg_open() {
  mkdir -p "$work/bin"
  printf '%s\n' '#!/bin/sh' "printf '%s\\n' \"\$#\" \"\$@\" >\"$work/xdg-open.log\"" 'sleep 3' \
    >"$work/bin/xdg-open"
  chmod +x "$work/bin/xdg-open"
  export PATH="$work/bin:$PATH"
}

has_children() {
  [ -n "$(ps --ppid "$1" -o pid= 2>/dev/null)" ]
}

# 打开设置文件 hands the settings file to xdg-open as its one argument and goes on at once; the
# launcher is no child of the program's, so none is left behind as a zombie.
opening_the_settings_file() {
  right_click_window 100 120
  wait_until 3 menu_is_open || true
  click_row 1 "$top_rows" 15
  expect_closed_by "clicking 打开设置文件"
  wait_until 3 test -s "$work/xdg-open.log" || true
  expect_eq "xdg-open gets the settings file as its one argument" "1 $settings" \
    "$(paste -sd ' ' "$work/xdg-open.log" 2>/dev/null)"
  check "the launcher is no child of the program's" not has_children "$pindrel_pid"
  right_click_window 100 120
  wait_until 3 menu_is_open || true
  check "the menu opens again while the editor's launcher runs" menu_is_open
  xdotool key Escape
  expect_closed_by "Esc after opening the settings file"
}

is_above() {
  xprop -id "$pindrel_window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE
}

# Under openbox: the menu stays an unframed child of the root, opens by the mouse and by the
# keys, and its 窗口置顶 reaches the window manager.
under_openbox() {
  mkdir -p "$work/openbox-home"
  HOME="$work/openbox-home" XDG_CONFIG_HOME="$work/openbox-home" openbox --sm-disable \
    >"$work/openbox.log" 2>&1 &
  on_exit "kill $!"
  wait_until 10 wmctrl -m >/dev/null 2>&1 || return 1
  expect_start "the program starts under openbox" "$work/openbox_run.log" || return 1
  right_click_window 100 120
  wait_until 3 menu_is_open || true
  check "under openbox a right-click opens the menu" menu_is_open
  check "openbox leaves the menu unframed, a child of the root" menu_parent_is_root
  point_at_row 1 "$top_rows" "$row_keys"
  wait_menu_levels 2 || true
  check "under openbox hovering 快捷键 opens its submenu" menu_levels_are 2
  xdotool key Escape Escape
  expect_closed_by "Esc twice under openbox"
  xdotool key shift+F10
  wait_until 3 menu_is_open || true
  check "under openbox Shift+F10 opens the menu" menu_is_open
  click_row 1 "$top_rows" 12
  expect_closed_by "clicking 窗口置顶 under openbox"
  wait_until 3 is_above || true
  check "openbox keeps the window above after 窗口置顶" is_above
  quit_with_escape
}

main() {
  if [ -n "${PINDREL_X11_PROGRAM:-}" ]; then
    pindrel_program=$PINDREL_X11_PROGRAM
  else
    build_pindrel
  fi
  build_suite_clients
  build_x11_clients "$suite_dir/active_grab_probe.cc"
  rm -rf "$work"
  mkdir -p "$work"
  install_fake_xdg_open
  start_xvfb 1920x1080x24
  start_recorder 50 150 300 300 "$clicks"
  write_settings
  echo "== opening and closing the menu"
  if expect_start "the program starts" "$work/first.log"; then
    opening_and_closing || true
    echo "== choices, clicking while the menu is open, a restart"
    choices_and_clicking || true
    echo "== taking keys"
    taking_keys || true
    echo "== opening the settings file"
    opening_the_settings_file || true
    echo "== at the screen's edges"
    at_the_edges 1 edge-1x || true
    quit_with_escape
  fi
  echo "== at 2x"
  write_settings
  xrdb -load <<<"Xft.dpi: 192"
  if expect_start "the program starts at Xft.dpi 192" "$work/scale2.log"; then
    right_click_window 100 120
    wait_until 3 menu_is_open || true
    local mw mh
    read -r _ _ mw mh < <(geometry_of "$(menu_level 1)")
    expect_eq "the menu's rows and frame are twice as high at 2x" "$(menu_height "$top_rows" 2)" \
      "$mh"
    screenshot menu-2x
    xdotool key Escape
    expect_closed_by "Esc at 2x"
    at_the_edges 2 edge-2x || true
    quit_with_escape
  fi
  echo "== under openbox"
  xrdb -load <<<"Xft.dpi: 96"
  write_settings
  under_openbox || true
  finish_suite
}

main
