#!/usr/bin/env bash
# The X11 program in a headless KDE Plasma Wayland session, driven as a user drives it: KWin on a
# virtual output with XWayland, its portals and PipeWire (kde_session.sh), keys and pointer moves
# through KWin's fake input as from a keyboard and mouse, and a fullscreen native Wayland window
# that records the clicks it gets, so the clicks are shown to reach Wayland programs and not only
# X ones. Checks the marked range, the clicks at the generator's points inside it, the status
# line's position over the native window, F4, Esc, what is left behind at the end, the notice on
# a desktop that gives less, and the same at scale 2. Ends with "N passed, N failed".
set -euo pipefail
suite_dir=$(cd "$(dirname "$0")" && pwd)
source "$suite_dir/../common.sh"
source "$suite_dir/../x11/driver.sh"
source "$suite_dir/kde_session.sh"

bash "$x11_repo/scripts/setup.sh" kde
build_wayland_clients
build_suite_clients
build_pindrel
work=$(mktemp -d /tmp/pindrel-kde-suite.XXXXXX)
on_exit "rm -rf $work"

# Evdev key codes, as KWin's fake input takes them.
key_esc=1
key_f4=62
key_f7=65
key_f8=66
key_f9=67

# The settings the program starts with: a short pause between clicks.
mkdir -p "$work/config/pindrel"
printf 'remember = yes\ninterval-from = 150\ninterval-to = 150\n' >"$work/config/pindrel/pindrel.conf"

# Starts the program with its output in LOG as the desktop starts it, with the session's
# variables and XDG_CURRENT_DESKTOP=DESKTOP; sets pindrel_pid and pindrel_window.
start_in_session() {
  start_pindrel "$1" env WAYLAND_DISPLAY="$WAYLAND_DISPLAY" XDG_SESSION_TYPE=wayland \
    XDG_CURRENT_DESKTOP="$2" XDG_CONFIG_HOME="$work/config"
}

recorded_presses() {
  grep -c '^press ' "$1" || true
}

# The native recorder's clicks since its log had SKIP lines, each "press B X Y" with its
# release at the same point, as "X Y" lines.
clicks_since() {
  tail -n +"$(($2 + 1))" "$1" | awk '
    /^press / { button = $2; x = $3; y = $4; next }
    /^release / && $2 == button && $3 == x && $4 == y { print x, y }'
}

# True when every "X Y" line of stdin lies in LEFT..RIGHT x TOP..BOTTOM and there are at least
# COUNT of them.
all_inside() {
  awk -v l="$1" -v t="$2" -v r="$3" -v b="$4" -v n="$5" '
    { count++; if ($1 < l || $1 > r || $2 < t || $2 > b) bad++ }
    END { exit !(count >= n && bad == 0) }'
}

notice_shown() {
  [ -n "$(xdotool search --classname '^pindrel-notice$' 2>/dev/null)" ]
}

notice_text() {
  local window
  window=$(xdotool search --classname '^pindrel-notice$' | head -1)
  xprop -id "$window" _PINDREL_TEXT | sed -E -n 's/^[^=]*= "(.*)"$/\1/p'
}

script_loaded() {
  dbus-send --session --print-reply=literal --dest=org.kde.KWin /Scripting \
    org.kde.kwin.Scripting.isScriptLoaded "string:pindrel-cursor" | grep -q true
}

script_unloaded() {
  ! script_loaded
}

f9_reaches_recorder_since() {
  tail -n +"$(($1 + 1))" "$recorder_log" | grep -qx "key press $key_f9"
}

releases_since() {
  [ "$(tail -n +"$(($1 + 1))" "$recorder_log" | grep -c '^release ')" -ge "$2" ]
}

# Gives the native window the keyboard focus with a click in a corner of the output, away from the
# program's window in its middle: a press on the program's background asks KWin to move the
# window from the press's point, and KWin would put the pointer back there after later moves.
focus_native_window() {
  fake_input move 40 980 click
}

# Marks the range with F7 at LEFT TOP and F8 at RIGHT BOTTOM, the pointer moved there over the
# native window, which has the keyboard focus; checks the status line and both capture labels.
mark_range() {
  local left=$1 top=$2 right=$3 bottom=$4
  fake_input move "$left" "$top"
  expect_text 提示标签1 "X坐标$left  Y坐标$top"
  fake_input key "$key_f7"
  expect_text 提示标签7 "按F7获取（x：$left y：$top）"
  fake_input move "$right" "$bottom" key "$key_f8"
  expect_text 提示标签8 "按F8获取（x：$right y：$bottom）"
}

# F9, then at least COUNT clicks on the native window, each inside the marked range.
expect_clicks_inside() {
  local left=$1 top=$2 right=$3 bottom=$4 count=$5 skip
  skip=$(wc -l <"$recorder_log")
  fake_input key "$key_f9"
  wait_until 10 releases_since "$skip" "$count" || true
  check "F9: $count clicks reach the native window, each inside ($left,$top)-($right,$bottom)" \
    all_inside "$left" "$top" "$right" "$bottom" "$count" < <(clicks_since "$recorder_log" "$skip")
}

echo "== the session"
start_kde_session 1280x1024
check "KWin, XWayland, PipeWire and the portals are up" bus_name_owned org.freedesktop.portal.Desktop
recorder_log="$work/recorder.log"
check "a native Wayland window covers the output" start_wl_recorder "$recorder_log"

echo "== the program in the session"
if start_in_session "$work/pindrel.log" KDE; then
  pass "its window shows on XWayland"
else
  fail "its window shows on XWayland" "$(tail -n 5 "$work/pindrel.log")"
fi
check "KDE tells the user that a remote control session started" \
  wait_until 10 grep -q "Remote control session started" "$kde_notifications_log"
check "KWin runs the program's cursor script" wait_until 10 script_loaded
# A quick click on the background (window point 240,60: no control) asks KWin to move the window,
# which KWin may take up only after the release; the window does not follow the pointer after it.
read -r x y < <(window_origin "$pindrel_window")
fake_input move "$((x + 240))" "$((y + 60))" click
fake_input move "$((x + 300))" "$((y + 160))"
sleep 0.5
expect_eq "a quick click on the background leaves the window where it is" "$x $y" \
  "$(window_origin "$pindrel_window")"
focus_native_window
mark_range 100 120 500 400
expect_clicks_inside 100 120 500 400 5
fake_input key "$key_f4"
check "F4 hides the window" wait_until 3 is_unmapped "$pindrel_window"
fake_input key "$key_f4"
check "F4 shows it again" wait_until 3 is_viewable "$pindrel_window"
expect_eq "every service works: no notice" "" "$(xdotool search --classname '^pindrel-notice$' 2>/dev/null)"
expect_eq "and nothing on stderr" "" "$(cat "$work/pindrel.log")"
fake_input key "$key_esc"
wait_exit "$pindrel_pid" 5
expect_eq "Esc ends the program, exit code 0" 0 "$exit_code"
presses=$(recorded_presses "$recorder_log")
sleep 0.5
expect_eq "no click after the end" "$presses" "$(recorded_presses "$recorder_log")"
check "the cursor script is unloaded" wait_until 3 script_unloaded
skip=$(wc -l <"$recorder_log")
fake_input key "$key_f9"
check "F9 is the desktop's again: the native window gets it" \
  wait_until 3 f9_reaches_recorder_since "$skip"

echo "== a desktop that reports no cursor position"
# Where the program knows of no way to learn the cursor (a desktop it does not know), the status
# line follows the pointer over X windows only, which the notice says.
if start_in_session "$work/other.log" sway; then
  check "a notice shows" wait_until 10 notice_shown
  text=$(notice_text)
  check "it says the hotkeys work in every window" grep -q '热键经桌面的全局快捷键服务' <<<"$text"
  check "that the position stands still over Wayland windows" \
    grep -q '鼠标停在 Wayland 原生窗口上时，显示的坐标不会更新' <<<"$text"
  check "and that the clicks reach every window" grep -q '模拟点击经桌面的远程桌面服务，能到达所有窗口' <<<"$text"
  check "stderr says the same" grep -q "the cursor position stands still over Wayland windows" \
    "$work/other.log"
  focus_native_window
  fake_input move 200 200 key "$key_f7" move 300 300 key "$key_f8"
  expect_clicks_inside 0 0 1279 1023 3
  fake_input key "$key_esc"
  wait_exit "$pindrel_pid" 5
  expect_eq "Esc ends it" 0 "$exit_code"
else
  fail "the program starts" "$(tail -n 5 "$work/other.log")"
fi

echo "== a session at scale 2: the desktop's logical pixels, as XWayland's"
stop_kde_session
kill "$wl_recorder_pid" 2>/dev/null || true
start_kde_session 1280x1024 2
recorder_log="$work/recorder2.log"
check "a native Wayland window covers the output" start_wl_recorder "$recorder_log"
if start_in_session "$work/scaled.log" KDE; then
  wait_until 10 script_loaded || true
  focus_native_window
  mark_range 700 500 1200 1000
  expect_clicks_inside 700 500 1200 1000 5
  fake_input key "$key_esc"
  wait_exit "$pindrel_pid" 5
  expect_eq "Esc ends it" 0 "$exit_code"
else
  fail "the program starts at scale 2" "$(tail -n 5 "$work/scaled.log")"
fi

finish_suite
