# shellcheck shell=bash disable=SC2154  # sourced by run.sh, which sets the shared variables
# Reading Pindrel's window through the probe and driving it with xdotool (sourced by run.sh;
# needs $e2e_dir and $probe_exe).
#
#   probe [HWND]                 takes a snapshot of the topmost Pindrel window, or of HWND;
#                                false when there is none
#   snap KEY                     a value of the last snapshot ("visible", "rect", "control11", ...)
#   control_text NAME            the text of a control of the last snapshot, by its name
#   range_fields                 the texts of 编辑框1 to 编辑框4 of the last snapshot, "|" between
#   snap_control_ids             the control identifiers of the last snapshot, one a line, sorted
#   wait_for_window [HWND]       probes until the window is visible (bounded); false when it never is
#   wait_for_snap KEY WANT [HWND]  probes until KEY has the value WANT (bounded)
#   x_window_of_pindrel          the X window of the visible Pindrel window
#   x_map_state XWIN             IsViewable, IsUnMapped, ...
#   press_key KEY [X Y]          moves the pointer to (X, Y) if given and waits for the status
#                                line to show it, then presses KEY with the keyboard focus on
#                                $focus_window, a Wine window: Wine delivers hotkeys only while a
#                                Wine window has the X focus
#   click_at X Y                 a left click of the real pointer

probe_snapshot="$e2e_dir/probe.txt"

probe() {
  wine "$probe_exe" "$@" >"$probe_snapshot" 2>/dev/null || true
  [ "$(snap hwnd)" != none ] && [ -n "$(snap hwnd)" ]
}

snap() {
  sed -n "s/^$1=//p" "$probe_snapshot" | head -n 1
}

# Control identifiers are the rows of the control table.
declare -A control_ids=(
  [最小化]=1 [关闭]=2 [提示标签9]=3 [提示标签8]=4 [提示标签7]=5 [提示标签6]=6 [提示标签5]=7
  [提示标签4]=8 [编辑框6]=9 [编辑框5]=10 [提示标签3]=11 [提示标签2]=12 [提示标签1]=13
  [开始模拟]=14 [标签1]=15 [编辑框3]=16 [编辑框4]=17 [编辑框2]=20 [编辑框1]=21 [图片框1]=22
)

control_text() {
  snap "control${control_ids[$1]}"
}

range_fields() {
  echo "$(control_text 编辑框1)|$(control_text 编辑框2)|$(control_text 编辑框3)|$(control_text 编辑框4)"
}

snap_control_ids() {
  sed -n 's/^control\([0-9]*\)=.*/\1/p' "$probe_snapshot" | sort
}

wait_for_snap() {
  local key=$1 want=$2 deadline=$((SECONDS + 20))
  shift 2
  until probe "$@" && [ "$(snap "$key")" = "$want" ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

wait_for_window() {
  wait_for_snap visible 1 "$@"
}

x_window_of_pindrel() {
  xdotool search --onlyvisible --name '^PindrelV1\.0' | head -n 1
}

x_map_state() {
  xwininfo -id "$1" | sed -n 's/^ *Map State: //p'
}

# Waits, at most about 2 s, until the status line shows the pointer at X Y. Wine may still answer a
# reading of the pointer with where it last saw it for a moment after the pointer moved over no
# Wine window, so a key pressed at once could capture the old position; a user's hand rests a
# moment before the key.
wait_for_status_position() {
  local deadline=$((SECONDS + 2))
  until probe && [ "$(snap control13)" = "X坐标$1  Y坐标$2" ]; do
    [ "$SECONDS" -lt "$deadline" ] || return 0
    sleep 0.05
  done
}

press_key() {
  local key=$1
  if [ $# -eq 3 ]; then
    xdotool mousemove "$2" "$3"
    wait_for_status_position "$2" "$3"
  fi
  xdotool windowfocus --sync "$focus_window"
  xdotool key "$key"
}

click_at() {
  xdotool mousemove "$1" "$2" click 1
}
