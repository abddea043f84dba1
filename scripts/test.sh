#!/usr/bin/env bash
# Builds Pindrel and runs every test: the format check, the configure step's messages for a missing
# library, the unit tests (with the X11 program's own), the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, bounded fuzzing runs of the text conversions, of the edit boxes'
# line editor and of the settings file's reader and writer, the round trip of every 32-bit integer through its text (about 80 s on two cores),
# the unit tests cross-built for Windows and run under Wine, the end-to-end suites that drive the
# real Windows program under Wine and the real X11 program under Xvfb (also with the user's options
# on the command line and in a settings file), bare and under the window
# managers xfwm4, openbox and metacity, in headless Wayland sessions of KDE Plasma and GNOME,
# the Windows download's zip, and the Debian package, built,
# checked, installed, started and purged again.
# Ends with one line "N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
fuzz_seconds=${PINDREL_FUZZ_SECONDS:-60}
passed=0
failed=0

# Adds the counts of a finished run to the totals: from ctest's summary or from a suite's closing
# line "N passed, N failed". ctest counts a skipped test among the passed ones; here it is a
# failure. A run that says neither, or that failed while counting no failure, counts as one
# failure.
tally() {
  local log=$1 status=$2 summary total bad
  summary=$(grep -E "[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+" "$log" | tail -1 ||
    true)
  if [ -n "$summary" ]; then
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
    bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
    bad=$((bad + $(grep -cE "^ *([0-9]+/[0-9]+ )?Test +#[0-9]+: .*\*\*\*Skipped" "$log" || true)))
  else
    summary=$(grep -E "^[0-9]+ passed, [0-9]+ failed" "$log" | tail -1 || true)
    if [ -z "$summary" ]; then
      failed=$((failed + 1))
      return
    fi
    bad=$(sed -E 's/^[0-9]+ passed, ([0-9]+) failed.*/\1/' <<<"$summary")
    total=$(($(sed -E 's/^([0-9]+) passed.*/\1/' <<<"$summary") + bad))
  fi
  passed=$((passed + total - bad))
  failed=$((failed + bad))
  if [ "$status" -ne 0 ] && [ "$bad" -eq 0 ]; then
    failed=$((failed + 1))
  fi
}

# Runs one build's tests, shows their summary (all of the output when something failed).
run_ctest() {
  local log status=0
  log=$(mktemp)
  ctest --test-dir "$1" -j "$jobs" --output-on-failure >"$log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then tail -3 "$log"; else cat "$log"; fi
  tally "$log" "$status"
  rm -f "$log"
}

# Runs a test script and shows all it printed.
run_suite() {
  local log status=0
  log=$(mktemp)
  bash "$@" >"$log" 2>&1 || status=$?
  cat "$log"
  tally "$log" "$status"
  rm -f "$log"
}

# Starts a stage: its heading, with the minutes and seconds since the command began.
stage() {
  printf '== %s  [%d:%02d]\n' "$1" $((SECONDS / 60)) $((SECONDS % 60))
}

stage "format check"
if git ls-files '*.cc' '*.h' | xargs clang-format --dry-run --Werror; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

stage "the configure step on a machine that lacks a library"
run_suite tests/cmake/configure_messages.sh

stage "unit tests"
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPINDREL_X11=ON \
  -DPINDREL_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/debug -j "$jobs"
run_ctest build/debug

stage "unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPINDREL_SANITIZE=ON \
  -DPINDREL_X11=ON -DPINDREL_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest build/sanitize

# Starts libFuzzer target NAME in the background for the fuzzing time, on its own corpus and the
# given seed folders; fuzz_result counts it once it has ended. A target runs on one core, so two
# run side by side on a machine of two.
fuzz_start() {
  local name=$1
  shift
  mkdir -p "build/fuzz/corpus/$name"
  "build/fuzz/tests/fuzz/$name" -max_total_time="$fuzz_seconds" -print_final_stats=1 \
    "build/fuzz/corpus/$name" "$@" >"build/fuzz/$name.log" 2>&1 &
  fuzz_pids[$name]=$!
}

fuzz_result() {
  local name=$1
  if wait "${fuzz_pids[$name]}"; then
    tail -3 "build/fuzz/$name.log"
    passed=$((passed + 1))
  else
    tail -40 "build/fuzz/$name.log"
    failed=$((failed + 1))
  fi
}

stage "fuzzing the text conversions, the edit boxes' line editor and the settings file, ${fuzz_seconds} s each"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBUILD_TESTING=OFF -DPINDREL_FUZZ=ON -DPINDREL_X11=OFF -DPINDREL_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/fuzz -j "$jobs"
declare -A fuzz_pids
fuzz_start text_fuzz tests/fuzz/seeds
fuzz_start line_edit_fuzz
fuzz_result text_fuzz
fuzz_start settings_fuzz
fuzz_result line_edit_fuzz
fuzz_result settings_fuzz

stage "every 32-bit integer through its text and back"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DPINDREL_BENCHMARKS=ON -DPINDREL_X11=OFF -DPINDREL_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/bench -j "$jobs"
if build/bench/bench/text_int_sweep; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

stage "the unit tests built for Windows, under Wine"
run_suite scripts/test_windows_units.sh

stage "the Windows program under Wine"
run_suite tests/e2e/wine/run.sh

stage "the Windows download: the zip's files and its SHA-256"
run_suite tests/e2e/package/windows_zip.sh

stage "the X11 program under Xvfb"
run_suite tests/e2e/x11/run.sh
stage "the X11 program on a changing desktop: monitors, keyboards, time zone, signals, lost server"
run_suite tests/e2e/x11/desktop_changes.sh
stage "pastes of megabytes into the X11 program, in one transfer and through INCR"
run_suite tests/e2e/x11/big_pastes.sh
stage "the X11 program's clock fit and its Wayland notice"
run_suite tests/e2e/x11/look.sh
stage "the X11 program at the desktop's scale: Xft.dpi 144 and 192, and values that make no sense"
run_suite tests/e2e/x11/scale.sh
stage "the X11 program's options: keys, buttons, held presses, seeds, a window kept on top"
run_suite tests/e2e/x11/options.sh
stage "the X11 program's settings menu: opening, items by mouse and keys, taking keys, grabs"
run_suite tests/e2e/x11/menu.sh

stage "the X11 program under the window managers xfwm4, openbox and metacity"
run_suite tests/e2e/x11/window_managers.sh

stage "the X11 program with an input method that starts late and restarts"
run_suite tests/e2e/x11/input_method.sh

stage "the X11 program in a headless KDE Plasma Wayland session: portals, KWin, a native window"
run_suite tests/e2e/wayland/run.sh kde
stage "the X11 program in a headless GNOME Wayland session: the portal's dialog, custom shortcuts"
run_suite tests/e2e/wayland/run.sh gnome

stage "the Debian package: built, checked by lintian, installed, started, purged"
run_suite tests/e2e/package/run.sh

stage "done"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
