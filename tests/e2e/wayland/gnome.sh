#!/usr/bin/env bash
# The X11 program in a headless GNOME Wayland session, driven as a user drives it: GNOME Shell on
# mutter with a virtual monitor and XWayland, its portals, PipeWire and gnome-settings-daemon's
# custom shortcuts (gnome_session.sh), keys and pointer moves through mutter's own remote desktop
# service as from a keyboard and mouse (gnome_input.py), and a fullscreen native Wayland window
# that records the clicks it gets. GNOME asks whether the program may control the pointer in a
# dialog of its own, answered here from the keyboard; it gives programs no global keys, so the
# program's keys work through custom shortcuts that the user has it set up. Checks the question
# in the status line, the position it shows over the native window (read from the screen-cast
# stream), the range marked there, the clicks inside it, the keys through the shortcuts, F4, Esc,
# the shortcuts removed again with the user's own kept, and the notice, also when the user
# refuses. Ends with "N passed, N failed".
set -euo pipefail
suite_dir=$(cd "$(dirname "$0")" && pwd)
source "$suite_dir/../common.sh"
source "$suite_dir/../x11/driver.sh"
source "$suite_dir/kde_session.sh"
source "$suite_dir/gnome_session.sh"

bash "$x11_repo/scripts/setup.sh" gnome
build_wayland_clients
build_suite_clients
build_pindrel
work=$(mktemp -d /tmp/pindrel-gnome-suite.XXXXXX)
on_exit "rm -rf $work"

schema=org.gnome.settings-daemon.plugins.media-keys
user_shortcut=/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/
question="请在桌面的对话框中允许远程交互"

has_line() {
  grep -qxF "$2" "$1"
}

recorder_has_focus() {
  [ "$(grep -E '^keyboard-(enter|leave)$' "$recorder_log" | tail -1)" = keyboard-enter ]
}

recorder_lost_focus() {
  ! recorder_has_focus
}

# A window that has just shown gets the pointer once mutter has painted it and picked it under
# the pointer; a click before that goes to no window, or only its release does. Clicks at a side
# point until one lands.
side_click_lands() {
  gnome_input move 320 240 click
  sleep 0.2
  has_line "$recorder_log" "press 272 320 240"
}

# The native recorder's clicks since its log had SKIP lines, each "press B X Y" with its release
# at the same point, as "X Y" lines.
clicks_since() {
  tail -n +"$(($1 + 1))" "$recorder_log" | awk '
    /^press / { button = $2; x = $3; y = $4; next }
    /^release / && $2 == button && $3 == x && $4 == y { print x, y }'
}

releases_since() {
  [ "$(tail -n +"$(($1 + 1))" "$recorder_log" | grep -c '^release ')" -ge "$2" ]
}

# True when there are at least COUNT "X Y" lines on stdin, each in LEFT..RIGHT x TOP..BOTTOM.
all_inside() {
  awk -v l="$1" -v t="$2" -v r="$3" -v b="$4" -v n="$5" '
    { count++; if ($1 < l || $1 > r || $2 < t || $2 > b) bad++ }
    END { exit !(count >= n && bad == 0) }'
}

notice_window() {
  xdotool search --classname '^pindrel-notice$' 2>/dev/null | head -1
}

notice_shown() {
  [ -n "$(notice_window)" ]
}

notice_text() {
  xprop -id "$(notice_window)" _PINDREL_TEXT | sed -E -n 's/^[^=]*= "(.*)"$/\1/p'
}

shortcut_list() {
  gsettings get "$schema" custom-keybindings
}

question_gone() {
  [ "$(control_text 提示标签3)" != "$question" ]
}

# Starts the program with its output in LOG as the desktop starts it; sets pindrel_pid and
# pindrel_window.
start_in_session() {
  start_pindrel "$1" env WAYLAND_DISPLAY="$WAYLAND_DISPLAY" XDG_SESSION_TYPE=wayland \
    XDG_CURRENT_DESKTOP=GNOME
}

echo "== the session"
if ! start_gnome_session 1280x1024 gnome; then
  fail "the GNOME session starts" "see the messages above"
  finish_suite
  exit 1
fi
pass "GNOME Shell, XWayland, PipeWire, the portals and the media keys are up"
recorder_log="$work/recorder.log"
check "a native Wayland window covers the monitor" start_wl_recorder "$recorder_log"
check "the native window takes clicks" wait_until 5 side_click_lands
# A short pause comes from the settings file, as a user left it last time.
mkdir -p "$XDG_CONFIG_HOME/pindrel"
printf '%s\n' "remember = yes" "interval-from = 150" "interval-to = 150" \
  >"$XDG_CONFIG_HOME/pindrel/pindrel.conf"
# A shortcut of the user's own, which the program's must leave alone.
gsettings set "$schema.custom-keybinding:$user_shortcut" name "Terminal"
gsettings set "$schema.custom-keybinding:$user_shortcut" command "touch $work/user-shortcut"
gsettings set "$schema.custom-keybinding:$user_shortcut" binding "<Super>t"
gsettings set "$schema" custom-keybindings "['$user_shortcut']"

echo "== GNOME asks, the user allows"
if start_in_session "$work/pindrel.log"; then
  pass "the window shows on XWayland"
else
  fail "the window shows on XWayland" "$(tail -n 5 "$work/pindrel.log")"
fi
expect_text 提示标签3 "$question"
check "GNOME's dialog takes the keyboard" wait_until 10 recorder_lost_focus
share_in_portal_dialog
check "once it is answered the status line has its own text again" wait_until 5 question_gone
check "a notice shows" wait_until 10 notice_shown
text=$(notice_text)
check "it says the clicks reach every window" grep -q '模拟点击经桌面的远程桌面服务，能到达所有窗口' <<<"$text"
check "that the position follows the pointer everywhere" \
  grep -q '显示的坐标由桌面报告，鼠标停在任何窗口上都会更新' <<<"$text"
check "that the hotkeys need an X11 window's focus, and how to make them GNOME shortcuts" \
  grep -q '热键只在某个 X11 窗口获得键盘焦点时才起作用（在终端运行 pindrel --gnome-shortcuts=add' <<<"$text"
check "stderr says the same" grep -q "its clicks reach every window" "$work/pindrel.log"

echo "== the keys through GNOME's custom shortcuts"
check "pindrel --gnome-shortcuts=add succeeds" "$pindrel_program" --gnome-shortcuts=add
list=$(shortcut_list)
check "the user's own shortcut stays first" grep -q "^\['$user_shortcut', " <<<"$list"
expect_eq "one shortcut for each global key" 5 "$(grep -o "custom-keybindings/pindrel-" <<<"$list" | wc -l)"
path=$(grep -o "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/pindrel-3/" <<<"$list" || true)
expect_eq "the start key's shortcut is F9" "'F9'" \
  "$(gsettings get "$schema.custom-keybinding:$path" binding 2>/dev/null)"
check "pindrel --gnome-shortcuts=add again makes no second set" bash -c \
  "'$pindrel_program' --gnome-shortcuts=add && [ \$(gsettings get $schema custom-keybindings | grep -o pindrel- | wc -l) = 5 ]"
gnome_input move 700 700 click
wait_until 5 recorder_has_focus || true
echo "== the range marked over the native window, the clicks"
gnome_input move 100 120
expect_text 提示标签1 "X坐标100  Y坐标120"
gnome_input key F7
expect_text 提示标签7 "按F7获取（x：100 y：120）"
# The stream tells a move with its next frame: a user's hand rests a moment before the key.
gnome_input move 500 400
expect_text 提示标签1 "X坐标500  Y坐标400"
gnome_input key F8
expect_text 提示标签8 "按F8获取（x：500 y：400）"
skip=$(wc -l <"$recorder_log")
gnome_input key F9
wait_until 10 releases_since "$skip" 5 || true
check "F9 over the native window: 5 clicks reach it, each inside (100,120)-(500,400)" \
  all_inside 100 120 500 400 5 < <(clicks_since "$skip")
gnome_input key F4
check "F4 hides the window" wait_until 5 is_unmapped "$pindrel_window"
gnome_input key F4
check "F4 shows it again" wait_until 5 is_viewable "$pindrel_window"
gnome_input key Escape
wait_exit "$pindrel_pid" 5
expect_eq "Esc ends the program, exit code 0" 0 "$exit_code"
if "$pindrel_program" --key=F9 2>"$work/key.err"; then
  fail "--key=F9 without a running copy fails"
else
  check "--key=F9 without a running copy says so" grep -q "Pindrel is not running" "$work/key.err"
fi
check "pindrel --gnome-shortcuts=remove succeeds" "$pindrel_program" --gnome-shortcuts=remove
expect_eq "only the user's own shortcut is left" "['$user_shortcut']" "$(shortcut_list)"

echo "== GNOME asks, the user refuses"
if start_in_session "$work/refused.log"; then
  wait_until 10 recorder_lost_focus || true
  cancel_portal_dialog
  check "a notice shows" wait_until 10 notice_shown
  check "it says remote control was not allowed" grep -q '远程控制未获允许，模拟点击只能到达 X11 窗口' \
    <<<"$(notice_text)"
  check "and the status line has its own text again" wait_until 5 question_gone
  kill "$pindrel_pid"
else
  fail "the program starts again" "$(tail -n 5 "$work/refused.log")"
fi

finish_suite
