#!/usr/bin/env bash
# End-to-end tests of the X11 program under real window managers from Debian: xfwm4 (with its
# focus-stealing prevention on), openbox and metacity, each started by the suite on a fresh Xvfb.
# Under each one the program's window shows without a title bar or border, centred, in the
# manager's client list; F4 takes it out and brings it back activated in front of the window the
# user clicked last, asking with the time of the F4 press; hotkeys and typing work; 最小化
# minimises it; the manager's ping is answered; dragging the background moves it; and closing it
# from the manager (wmctrl -c, and its Alt+F4 key), Esc and 关闭 each end the program with exit
# code 0. Prints what each manager showed. Ends with "N passed, N failed" (about 20 s, 40 s on a
# busy machine).
set -euo pipefail
suite_dir=$(cd "$(dirname "$0")" && pwd)
source "$suite_dir/../common.sh"
source "$suite_dir/driver.sh"

work="$x11_tools/window_managers"
managers=(xfwm4 openbox metacity)

# Starts window manager NAME on the current display with its own home directory and its output
# in LOG, and waits until it announces itself on the root window.
start_window_manager() {
  local name=$1 log=$2 home="$work/home-$1" pid_file="$work/$1.pid"
  mkdir -p "$home"
  # Settings in memory, no accessibility bus: nothing outside the suite's directory changes.
  local -a environment=(HOME="$home" XDG_CONFIG_HOME="$home/.config"
    XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" GSETTINGS_BACKEND=memory
    NO_AT_BRIDGE=1)
  case "$name" in
    xfwm4)
      # xfwm4 reads its settings through Xfconf, a D-Bus service: it exits at once without a
      # session bus.
      env "${environment[@]}" dbus-run-session -- sh -c "echo \$\$ >'$pid_file'
        xfconf-query -c xfwm4 -p /general/prevent_focus_stealing -n -t bool -s true
        exec xfwm4 --compositor=off --sm-client-disable" >"$log" 2>&1 &
      ;;
    openbox)
      env "${environment[@]}" sh -c "echo \$\$ >'$pid_file'; exec openbox --sm-disable" \
        >"$log" 2>&1 &
      ;;
    metacity)
      env "${environment[@]}" sh -c "echo \$\$ >'$pid_file'; exec metacity --sm-disable \
        --compositor=none" >"$log" 2>&1 &
      ;;
  esac
  local launcher=$!
  wait_until 5 test -s "$pid_file" || return 1
  on_exit "kill $(cat "$pid_file"); wait $launcher"
  wait_until 10 wmctrl -m >/dev/null 2>&1
}

hex() {
  printf '0x%x' "$1"
}

# The window ids of the root property NAME, one a line, in hexadecimal.
root_windows() {
  xprop -root "$1" | grep -Eo '0x[0-9a-f]+' || true
}

in_client_list() {
  root_windows _NET_CLIENT_LIST | grep -qx "$(hex "$1")"
}

not_in_client_list() {
  ! in_client_list "$1"
}

is_active() {
  [ "$(root_windows _NET_ACTIVE_WINDOW | head -1)" = "$(hex "$1")" ]
}

has_focus() {
  local focus
  focus=$(xdotool getwindowfocus 2>/dev/null) && [ "$(hex "$focus")" = "$(hex "$1")" ]
}

# Topmost of the managed windows.
on_top() {
  [ "$(root_windows _NET_CLIENT_LIST_STACKING | tail -1)" = "$(hex "$1")" ]
}

# Active, with the keyboard focus and above every other managed window.
in_front() {
  is_active "$1" && has_focus "$1" && on_top "$1"
}

net_wm_state() {
  xprop -id "$1" _NET_WM_STATE | sed 's/^[^=]*= *//; s/^_NET_WM_STATE: *//'
}

is_minimised() {
  net_wm_state "$1" | grep -q _NET_WM_STATE_HIDDEN &&
    xprop -id "$1" WM_STATE | grep -q 'window state: Iconic' && is_unmapped "$1"
}

shown_normally() {
  is_viewable "$1" && ! net_wm_state "$1" | grep -q _NET_WM_STATE_HIDDEN
}

# The window's place and size on the screen, "X Y WIDTHxHEIGHT", and its border width.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } /Border width:/ { b = $NF }
    END { print x, y, w "x" h, "border " b }'
}

# The ancestor of WINDOW that is a child of the root: the manager's frame, or WINDOW itself.
top_level_of() {
  local window=$1 parent
  for (( ; ; )); do
    parent=$(xwininfo -id "$window" -tree | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    if [ "$parent" = "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')" ]; then
      hex "$window"
      return
    fi
    window=$parent
  done
}

frame_extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p'
}

# No title bar or border: what lies in the root window at the window's place is exactly the
# window, and the manager reports no frame around it.
expect_no_frame() {
  local window=$1 frame extents
  frame=$(top_level_of "$window")
  extents=$(frame_extents "$window")
  echo "  frame $frame: $(geometry "$frame"), window: $(geometry "$window"), _NET_FRAME_EXTENTS" \
    "${extents:-not set}"
  expect_eq "$2: frame and window cover the same place" "$(geometry "$window")" \
    "$(geometry "$frame")"
  check "$2: no frame extents" test "${extents:-0, 0, 0, 0}" = "0, 0, 0, 0"
}

server_time() {
  "$x11_tools/wm_messages" time
}

# The times of the program's requests to activate WINDOW that the watcher saw, one a line.
activation_times() {
  awk -v window="$(hex "$2")" '$1 == "_NET_ACTIVE_WINDOW" && $2 == window && $3 == 1 { print $4 }' \
    "$1"
}

# The program's properties for the window manager.
identity() {
  local window=$1
  expect_eq "$2: _NET_WM_PID" "_NET_WM_PID(CARDINAL) = $pindrel_pid" \
    "$(xprop -id "$window" _NET_WM_PID)"
  expect_eq "$2: WM_CLIENT_MACHINE" "WM_CLIENT_MACHINE(STRING) = \"$(hostname)\"" \
    "$(xprop -id "$window" WM_CLIENT_MACHINE)"
  expect_eq "$2: WM_PROTOCOLS" "WM_PROTOCOLS(ATOM): protocols  WM_DELETE_WINDOW, _NET_WM_PING" \
    "$(xprop -id "$window" WM_PROTOCOLS)"
}

# Shown at start-up: centred, of its size, without a frame, listed, in front.
started() {
  local wm=$1 window=$pindrel_window
  echo "  _NET_WM_STATE: $(net_wm_state "$window")"
  echo "  _NET_WM_ALLOWED_ACTIONS: $(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS |
    sed 's/^[^=]*= *//; s/_NET_WM_ACTION_//g')"
  expect_eq "$wm: window centred, of its size" "766 433 387x214 border 0" "$(geometry "$window")"
  expect_no_frame "$window" "$wm"
  check "$wm: listed in _NET_CLIENT_LIST" in_client_list "$window"
  wait_until 3 in_front "$window" || true
  check "$wm: active and in front after start-up" in_front "$window"
  identity "$window" "$wm"
  local answer
  answer=$("$x11_tools/wm_messages" ping "$window") || true
  expect_eq "$wm: _NET_WM_PING answered" answered "${answer%% *}"
}

# The user clicks the other window, then presses F4 twice: the window goes out of the client
# list, then comes back active in front of the other window, its request to the manager carrying
# the time of the second F4 press, which _NET_WM_USER_TIME tells too.
hide_and_show() {
  local wm=$1 messages=$2 window=$pindrel_window before after times last user_time
  xdotool mousemove 650 350 click 1
  wait_until 3 in_front "$recorder_window" || true
  check "$wm: the other window is in front once clicked" in_front "$recorder_window"
  before=$(server_time)
  xdotool key F4
  wait_until 3 not_in_client_list "$window" || true
  check "$wm: F4 takes the window out of _NET_CLIENT_LIST" not_in_client_list "$window"
  check "$wm: F4 unmaps the window" is_unmapped "$window"
  xdotool key F4
  wait_until 3 in_front "$window" || true
  after=$(server_time)
  check "$wm: F4 again lists the window in _NET_CLIENT_LIST" in_client_list "$window"
  check "$wm: F4 again brings it back active, in front of the other window" in_front "$window"
  expect_eq "$wm: back at its place" "766 433" "$(window_origin "$window")"
  times=$(activation_times "$messages" "$window" | tr '\n' ' ')
  last=$(activation_times "$messages" "$window" | tail -1)
  user_time=$(xprop -id "$window" _NET_WM_USER_TIME | sed -n 's/.*= //p')
  echo "  F4 pressed between server times $before and $after; activation requests at" \
    "${times:-none}; _NET_WM_USER_TIME ${user_time:-not set}"
  check "$wm: no activation request without a time" \
    awk -v times="$times" 'BEGIN { exit times ~ /(^| )0( |$)/ }'
  check "$wm: the activation carries the time of the F4 press" \
    awk -v t="$last" -v a="$before" -v b="$after" 'BEGIN { exit !(t != "" && t > a && t <= b) }'
  expect_eq "$wm: _NET_WM_USER_TIME is the time of the F4 press" "$last" "$user_time"
}

# The keyboard under the manager: a hotkey reaches the program whichever window is in front, and
# a click into an edit box gives the window the keys typed next.
hotkey_and_typing() {
  local wm=$1 window=$pindrel_window
  xdotool mousemove 650 350 click 1
  key_at F7 100 200
  wait_until 3 control_text_is 编辑框1 100 || true
  expect_eq "$wm: F7 with the other window in front captures the corner" 100 "$(control_text 编辑框1)"
  click_in_window "$window" 300 73
  wait_until 3 has_focus "$window" || true
  xdotool key End shift+Home
  xdotool type --delay 20 1234
  wait_until 3 control_text_is 编辑框5 1234 || true
  expect_eq "$wm: a click into 编辑框5 lets the user type there" 1234 "$(control_text 编辑框5)"
}

minimise_and_back() {
  local wm=$1 window=$pindrel_window
  click_in_window "$window" 348 10
  wait_until 3 is_minimised "$window" || true
  echo "  after 最小化: _NET_WM_STATE $(net_wm_state "$window"), $(map_state "$window")"
  check "$wm: 最小化 minimises the window (_NET_WM_STATE_HIDDEN, Iconic)" is_minimised "$window"
  check "$wm: a minimised window stays in _NET_CLIENT_LIST" in_client_list "$window"
  xdotool key F4
  wait_until 3 is_unmapped "$window" || true
  xdotool key F4
  wait_until 3 in_front "$window" || true
  check "$wm: F4 twice brings the minimised window back, not minimised" shown_normally "$window"
  check "$wm: ... and in front" in_front "$window"
}

# Drags the background left of the panel (window point 5,150: no control) by (+100,+80).
drag_background() {
  local wm=$1 window=$pindrel_window x y
  read -r x y < <(window_origin "$window")
  xdotool mousemove "$((x + 5))" "$((y + 150))" mousedown 1 \
    mousemove "$((x + 55))" "$((y + 190))" sleep 0.1 \
    mousemove "$((x + 105))" "$((y + 230))" sleep 0.1 mouseup 1
  wait_until 3 test "$(window_origin "$window")" = "$((x + 100)) $((y + 80))" || true
  expect_eq "$wm: dragging the background moves the window" "$((x + 100)) $((y + 80))" \
    "$(window_origin "$window")"
  expect_no_frame "$window" "$wm, moved"
  xdotool key F4
  wait_until 3 is_unmapped "$window" || true
  xdotool key F4
  wait_until 3 in_front "$window" || true
  expect_eq "$wm: F4 twice shows the moved window where it was" "$((x + 100)) $((y + 80))" \
    "$(window_origin "$window")"
}

# A click on the background, press and release at once as a tablet's tap or another program's click
# makes, then the pointer moves on: the window stays where it is, as the manager may only see the
# request to move it after the button came up.
click_background() {
  local wm=$1 window=$pindrel_window x y
  read -r x y < <(window_origin "$window")
  xdotool mousemove "$((x + 5))" "$((y + 150))" click 1 sleep 0.2 \
    mousemove "$((x + 105))" "$((y + 230))" sleep 0.2 mousemove "$((x + 155))" "$((y + 260))"
  sleep 0.5
  expect_eq "$wm: a quick click on the background leaves the window where it is" "$x $y" \
    "$(window_origin "$window")"
}

close_from_manager() {
  local wm=$1 window=$pindrel_window
  wmctrl -i -c "$window"
  wait_exit "$pindrel_pid" 5
  expect_eq "$wm: closing from the window manager (wmctrl -c) ends the program with 0" 0 \
    "$exit_code"
}

# A new copy, ended by HOW: "Esc" pressed while it has the focus, a click on 关闭, or Alt+F4, the
# window manager's key for closing the active window.
ended_by() {
  local wm=$1 how=$2
  if ! start_pindrel "$work/$wm.$how.log"; then
    fail "$wm: the program shows its window again"
    return
  fi
  expect_eq "$wm: window centred again" "766 433" "$(window_origin "$pindrel_window")"
  wait_until 3 in_front "$pindrel_window" || true
  case "$how" in
    Esc) xdotool key Escape ;;
    关闭) click_in_window "$pindrel_window" 374 10 ;;
    Alt+F4) xdotool key alt+F4 ;;
  esac
  wait_exit "$pindrel_pid" 5
  expect_eq "$wm: $how ends the program with exit code 0" 0 "$exit_code"
}

# Whether the manager's LOG is free of complaints about the program, as metacity's "Buggy
# client" warnings. (wmctrl -c sends its request without a time, which metacity blames on the
# window it closes: the log is read before that.)
no_complaints() {
  ! grep -qi -e buggy -e pindrel "$1"
}

under() {
  local wm=$1 messages="$work/$1.messages"
  echo "== $wm"
  start_xvfb 1920x1080x24
  if ! start_window_manager "$wm" "$work/$wm.log"; then
    fail "$wm starts" "$(tail -3 "$work/$wm.log")"
    return
  fi
  pass "$wm starts"
  echo "  $(wmctrl -m | head -1)"
  "$x11_tools/wm_messages" watch >"$messages" &
  on_exit "kill $!"
  wait_until 5 grep -q '^watching' "$messages"
  # The other window, under the left part of the program's window (766..1153 x 433..647) and over
  # it once clicked.
  start_recorder 600 300 300 500 "$work/$wm.clicks"
  if ! start_pindrel "$work/$wm.pindrel.log"; then
    fail "$wm: the program shows its window"
    return
  fi
  started "$wm"
  hide_and_show "$wm" "$messages"
  hotkey_and_typing "$wm"
  minimise_and_back "$wm"
  drag_background "$wm"
  click_background "$wm"
  check "$wm: the window manager logs no complaint about the program" no_complaints \
    "$work/$wm.log"
  close_from_manager "$wm"
  ended_by "$wm" Esc
  ended_by "$wm" 关闭
  ended_by "$wm" Alt+F4
  # Every answer to a ping reaches the watcher: one was the suite's, the others the manager's.
  echo "  pings of the window manager answered: $(($(grep -c '^_NET_WM_PING' "$messages") - 1))"
  grep -v -e '^ *$' -e '^dbus-daemon' "$work/$wm.log" | sed 's/^/  window manager: /' || true
}

main() {
  build_pindrel
  build_suite_clients
  build_x11_clients "$suite_dir/wm_messages.cc"
  rm -rf "$work"
  mkdir -p "$work"
  local wm
  for wm in "${managers[@]}"; do
    under "$wm"
  done
  finish_suite
}

main
