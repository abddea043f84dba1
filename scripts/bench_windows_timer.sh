#!/usr/bin/env bash
# Prints how closely the Windows program's click timer keeps short periods under Wine (figures,
# no verdicts). For the periods 1, 5, 10 and 100 ms, bench/win32/click_timer_bench.cc clicks
# CLICKS times over the end-to-end suite's click recorder, once ticked by Pindrel's click timer
# (a waitable timer whose expiries come as messages) and once by SetTimer, in the same run; the
# recorder logs when each click arrives. Then pindrel.exe itself clicks at 5 ms as a cross-check.
# For each: the mean interval between arriving clicks, the clicks per second, and the mean and
# 99th percentile of how far an interval lies from the period. About six minutes.
#
#   bash scripts/bench_windows_timer.sh
#   CLICKS=1001   (the default: 1,000 intervals per run)
# shellcheck source-path=SCRIPTDIR/..
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build_windows.sh

clicks=${CLICKS:-1001}
bench_exe=build/windows/click_timer_bench.exe
pindrel_exe=build/windows/pindrel.exe
recorder_exe=build/windows/pindrel_click_recorder.exe
work_dir=$PWD/build/bench-windows-timer
recorder_log=$work_dir/clicks.log
# Where the clicks land: the middle of the recorder.
click_x=200
click_y=200
rm -rf "$work_dir"
mkdir -p "$work_dir"

# Built by the same compiler from the program's own click timer and click code.
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -Werror -municode -static \
  -static-libgcc -static-libstdc++ -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX -I. \
  bench/win32/click_timer_bench.cc platform/win32/timing/click_timer.cc platform/win32/timing/timer_services.cc \
  platform/win32/system/system_library.cc platform/win32/input/primary_button.cc -o "$bench_exe"

source tests/e2e/common.sh
source tests/e2e/wine/wine_env.sh
prepare_wine_prefix test
start_xvfb 1920x1080x24
wait_wineserver
start_wineserver
on_exit "timeout 30 wineserver -w"

wine "$recorder_exe" "Z:$recorder_log" 0 0 400 400 >/dev/null 2>&1 &
recorder_pid=$!
on_exit "kill $recorder_pid; wait $recorder_pid"
until grep -q '^ready' "$recorder_log" 2>/dev/null; do sleep 0.1; done
recorder_window=$(xdotool search --onlyvisible --name '^pindrel click recorder$' | head -n 1)

downs() {
  grep -c '^down ' "$recorder_log" || true
}

# Waits (bounded) until the recorder has logged COUNT presses in all.
wait_for_downs() {
  local deadline=$((SECONDS + $2))
  until [ "$(downs)" -ge "$1" ] || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.2; done
}

# The figures of the presses after the first FROM, up to COUNT of them, for PERIOD ms: each
# interval is set beside the period, then the distances are sorted for their 99th percentile.
report() {
  local label=$1 period=$2 from=$3 count=$4
  grep '^down ' "$recorder_log" | tail -n +"$((from + 1))" | head -n "$count" |
    awk -v period="$period" 'NR > 1 { interval = $4 - previous; off = interval - period
      print (off < 0 ? -off : off), interval } { previous = $4 }' |
    sort -g | awk -v period="$period" -v label="$label" '
      { off[NR] = $1; offsum += $1; sum += $2 }
      END {
        if (NR < 1) { printf "%-22s no clicks arrived\n", label; exit }
        mean = sum / NR
        printf "%-22s %5d intervals: mean %8.3f ms (%+6.1f %%), %6.1f clicks/s; off the period: mean %7.3f ms, p99 %7.3f ms\n",
          label, NR, mean, 100 * (mean - period) / period, 1000 / mean, offsum / NR, off[int(0.99 * NR + 0.999)]
      }'
}

run_bench() {
  local mode=$1 period=$2 from
  from=$(downs)
  wine "$bench_exe" "$mode" "$period" "$clicks" "$click_x" "$click_y" >/dev/null 2>&1 || true
  wait_for_downs $((from + clicks)) 10
  report "$mode, $period ms" "$period" "$from" "$clicks"
}

echo "== click timer against SetTimer, $clicks clicks a run, as the recorder received them"
for period in 1 5 10 100; do
  run_bench waitable "$period"
  run_bench settimer "$period"
done

echo "== pindrel.exe itself, both bounds 5 ms, clicking at the cursor over the recorder"
wine "$pindrel_exe" >/dev/null 2>&1 &
pindrel_pid=$!
until xdotool search --onlyvisible --name '^PindrelV1\.0' >/dev/null 2>&1; do sleep 0.1; done
pindrel_window=$(xdotool search --onlyvisible --name '^PindrelV1\.0' | head -n 1)
xdotool windowfocus --sync "$pindrel_window"
# 编辑框5 lies at (270, 61) in the window, centred at (766, 433) on the screen.
xdotool mousemove $((766 + 300)) $((433 + 73)) click 1
xdotool key ctrl+a type 5
xdotool key Tab type 5
xdotool mousemove "$click_x" "$click_y"
xdotool windowfocus --sync "$recorder_window"
from=$(downs)
xdotool key F9
wait_for_downs $((from + clicks)) 60
xdotool windowfocus --sync "$recorder_window"
xdotool key Escape
wait "$pindrel_pid" || true
report "pindrel.exe, 5 ms" 5 "$from" "$clicks"
