# Drives the real X11 program from outside (sourced after tests/e2e/common.sh): builds it and the
# suite's own X clients, starts them as children of the calling script, presses keys at screen
# points, reads the controls' texts and the recorded clicks. Shared by the X11 suite, the X11
# benchmarks and the demonstration of scripts/run.sh.

x11_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
x11_tools="$x11_repo/build/e2e-x11"
pindrel_program="$x11_repo/build/x11/pindrel"

build_pindrel() {
  bash "$x11_repo/scripts/setup.sh" core x11
  cmake -S "$x11_repo" -B "$x11_repo/build/x11" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPINDREL_X11=ON -DBUILD_TESTING=OFF -DPINDREL_WARNINGS_AS_ERRORS=ON >/dev/null
  cmake --build "$x11_repo/build/x11"
}

# Compiles each given X client source into build/e2e-x11 when its binary is missing or older.
build_x11_clients() {
  mkdir -p "$x11_tools"
  local source binary
  for source in "$@"; do
    binary="$x11_tools/$(basename "$source" .cc)"
    if [ ! -x "$binary" ] || [ "$source" -nt "$binary" ]; then
      g++ -std=c++20 -O2 -Wall -Wextra -Werror -o "$binary" "$source" -lX11
    fi
  done
}

build_suite_clients() {
  build_x11_clients "$x11_repo"/tests/e2e/x11/{click_recorder,control_texts,monotonic_ms}.cc
}

# Runs COMMAND every 50 ms until it succeeds or SECONDS (whole seconds) have passed; fails in the
# latter case. The deadline is counted in microseconds: bash's own SECONDS counts whole seconds, so
# a wait of one second counted with it ended anywhere between a few milliseconds and a second.
wait_until() {
  local deadline
  deadline=$(($(now_us) + $1 * 1000000))
  shift
  until "$@"; do
    [ "$(now_us)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# The wall clock in microseconds, whatever decimal sign the locale gives EPOCHREALTIME.
now_us() {
  echo "${EPOCHREALTIME//[!0-9]/}"
}

monotonic_ms() {
  "$x11_tools/monotonic_ms"
}

# Starts the click recorder over the root rectangle X Y WIDTH HEIGHT, logging to LOG; sets
# recorder_window and recorder_pid once its window is mapped.
start_recorder() {
  local log=$5 out="$5.out"
  "$x11_tools/click_recorder" "$1" "$2" "$3" "$4" "$log" >"$out" &
  recorder_pid=$!
  on_exit "kill $recorder_pid"
  wait_until 10 grep -qs "^mapped " "$out" || return 1
  recorder_window=$(awk '{ print $2 }' "$out")
}

pindrel_windows() {
  xdotool search --classname '^pindrel$' 2>/dev/null || true
}

is_main_window() {
  "$x11_tools/control_texts" "$1" 2>/dev/null | head -1 | grep -q '^MainWindow	'
}

map_state() {
  xwininfo -id "$1" | sed -n 's/^ *Map State: //p'
}

is_viewable() {
  [ "$(map_state "$1")" = IsViewable ]
}

# The window still exists and is not mapped: hidden or iconic, not destroyed.
is_unmapped() {
  [ "$(map_state "$1")" = IsUnMapped ]
}

# Waits for a main window that was not among KNOWN_WINDOWS; sets pindrel_window.
find_new_main_window() {
  local known=$1 window
  pindrel_window=""
  for window in $(pindrel_windows); do
    if ! grep -qx "$window" <<<"$known" && is_main_window "$window"; then
      pindrel_window=$window
      return 0
    fi
  done
  return 1
}

# Starts the program as a child of this script with its output in LOG, through the command
# WRAPPER... when one is given (such as "env NAME=VALUE"); sets pindrel_pid and, once its main
# window is mapped, pindrel_window. Fails when no window shows within 15 s. The program does not
# see the session type of the desktop the tests run in (a Wayland session's notice would show on
# the test server); a wrapper gives it one where a test wants it.
start_pindrel() {
  local log=$1 known
  shift
  known=$(pindrel_windows)
  env -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$@" "$pindrel_program" >"$log" 2>&1 &
  pindrel_pid=$!
  on_exit "kill $pindrel_pid"
  wait_until 15 find_new_main_window "$known" && wait_until 5 is_viewable "$pindrel_window"
}

process_ended() {
  [ ! -r "/proc/$1/stat" ] || [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" = Z ]
}

process_running() {
  ! process_ended "$1"
}

# Waits up to SECONDS for the child PID to end; sets exit_code to its code, or to "running".
wait_exit() {
  local pid=$1 seconds=$2
  if wait_until "$seconds" process_ended "$pid"; then
    exit_code=0
    wait "$pid" || exit_code=$?
  else
    exit_code=running
  fi
}

# The text of control NAME of the main window WINDOW (default: pindrel_window).
control_text() {
  "$x11_tools/control_texts" "${2:-$pindrel_window}" |
    awk -F '\t' -v name="$1" '$1 == name { print substr($0, length(name) + 2); exit }'
}

control_text_is() {
  [ "$(control_text "$1" "${3:-$pindrel_window}")" = "$2" ]
}

lock_is() {
  xset q | grep -Eo "$1 Lock: +(on|off)" | grep -q "$2\$"
}

# Sets the server's Caps or Num lock to on or off.
set_lock() {
  lock_is "$1" "$2" || xdotool key "${1}_Lock"
  wait_until 2 lock_is "$1" "$2"
}

# Starts the program with its output in LOG and checks, as NAME, that its window shows.
expect_started() {
  if start_pindrel "$2"; then
    pass "$1"
  else
    fail "$1"
    return 1
  fi
}

# Checks that control NAME of WINDOW (default: pindrel_window) shows WANT within SECONDS
# (default 3), naming the current step (the caller's variable step) in the result line.
expect_control() {
  local name=$1 want=$2 window=${3:-$pindrel_window} seconds=${4:-3}
  wait_until "$seconds" control_text_is "$name" "$want" "$window" || true
  expect_eq "${step:+$step: }$name" "$want" "$(control_text "$name" "$window")"
}

# Presses KEY at the root point X Y and checks each following NAME=TEXT, the step named by the
# caller's step_prefix and the key.
capture_case() {
  local key=$1 x=$2 y=$3 expectation
  shift 3
  step="${step_prefix:-}$key at ($x,$y)"
  key_at "$key" "$x" "$y"
  for expectation in "$@"; do
    expect_control "${expectation%%=*}" "${expectation#*=}"
  done
  step=""
}

# Checks that control NAME shows WANT within 3 s.
expect_text() {
  local name=$1 want=$2 window=${3:-$pindrel_window}
  wait_until 3 control_text_is "$name" "$want" "$window" || true
  expect_eq "$name" "$want" "$(control_text "$name" "$window")"
}

# Moves the pointer to the root point X Y, then presses KEY.
key_at() {
  xdotool mousemove "$2" "$3"
  xdotool key "$1"
}

# The root position of WINDOW's top-left corner, as "X Y".
window_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    END { print x, y }'
}

# Clicks at the point X Y relative to WINDOW.
click_in_window() {
  local x y
  read -r x y < <(window_origin "$1")
  xdotool mousemove "$((x + $2))" "$((y + $3))" click 1
}

# Replaces the text of the edit box at window point X Y of the main window by TEXT: clicks into
# the box, selects all of its text and types over it.
type_into() {
  xdotool windowfocus "$pindrel_window"
  click_in_window "$pindrel_window" "$1" "$2"
  xdotool key End shift+Home
  xdotool type --delay 20 "$3"
}

# The number of left-button presses in LOG; other buttons are no clicks of the program's.
press_count() {
  awk '$1 == "press" && $2 == 1' "$1" | wc -l
}

has_presses() {
  [ "$(press_count "$1")" -ge "$2" ]
}

# Waits until LOG holds COUNT presses, at most SECONDS.
wait_presses() {
  wait_until "$3" has_presses "$1" "$2"
}

# The left-button events of LOG after its first SKIP such presses, as "press|release X Y MS"
# lines.
clicks_after() {
  awk -v skip="$2" '$2 != 1 { next } $1 == "press" { n++ } n > skip { print $1, $3, $4, $5 }' "$1"
}
