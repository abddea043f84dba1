#!/usr/bin/env bash
# Prints the Windows program's figures (no verdicts): the size of pindrel.exe stripped, and under
# Wine on a private X server the time from start to the window being mapped and the idle CPU load
# with the status timer running, each beside a minimal Win32 program with one 100 ms timer
# (bench/win32/minimal_timer.cc) and as a ratio to it. About five minutes.
#
#   bash scripts/bench_windows.sh
#   START_RUNS=7 IDLE_SECONDS=60 IDLE_ROUNDS=2   (the defaults; runs of each program)
# shellcheck source-path=SCRIPTDIR/..
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build_windows.sh

start_runs=${START_RUNS:-7}
idle_seconds=${IDLE_SECONDS:-60}
idle_rounds=${IDLE_ROUNDS:-2}
pindrel_exe=build/windows/pindrel.exe
minimal_exe=build/windows/minimal_timer.exe
pindrel_title='^PindrelV1\.0'
minimal_title='^Pindrel minimal timer$'

# The yardstick, built by the same compiler with the same size optimisation and static runtime.
x86_64-w64-mingw32-g++-posix -std=c++20 -Os -Wall -Wextra -Werror -municode -mwindows -static \
  -static-libgcc -static-libstdc++ -s bench/win32/minimal_timer.cc -o "$minimal_exe"

stripped=$(mktemp)
x86_64-w64-mingw32-strip -o "$stripped" "$pindrel_exe"
echo "== size"
echo "pindrel.exe stripped: $(($(stat -c %s "$stripped") / 1024)) KB ($(stat -c %s "$stripped") bytes); target at most 400 KB"
rm -f "$stripped"

source tests/e2e/common.sh
source tests/e2e/wine/wine_env.sh
source bench/win32/measure.sh
prepare_wine_prefix test
start_xvfb 1920x1080x24
wait_wineserver
start_wineserver
on_exit "timeout 30 wineserver -w"

# Share of one core that TICKS CPU clock ticks over the idle period are, in per cent.
core_share() {
  awk -v ticks="$1" -v hz="$(getconf CLK_TCK)" -v seconds="$idle_seconds" \
    'BEGIN { printf "%.2f %% of one core", ticks * 100 / (hz * seconds) }'
}

# Ratio of two numbers, two decimals.
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'
}

echo "== start to window mapped, $start_runs runs each after one warm-up, taken in turn"
start_to_mapped_ms "$pindrel_exe" "$pindrel_title" >/dev/null
start_to_mapped_ms "$minimal_exe" "$minimal_title" >/dev/null
pindrel_starts=()
minimal_starts=()
start_ratios=()
for ((run = 0; run < start_runs; run++)); do
  pindrel_starts+=("$(start_to_mapped_ms "$pindrel_exe" "$pindrel_title")")
  minimal_starts+=("$(start_to_mapped_ms "$minimal_exe" "$minimal_title")")
  start_ratios+=("$(ratio "${pindrel_starts[run]}" "${minimal_starts[run]}")")
done
echo "pindrel.exe:       $(summary "${pindrel_starts[@]}") ms"
echo "minimal program:   $(summary "${minimal_starts[@]}") ms"
echo "ratio, run by run: $(summary "${start_ratios[@]}"); target at most 1.5"

echo "== idle CPU over $idle_seconds s with the 100 ms timer running, $idle_rounds rounds each"
echo "   (CPU clock ticks of $(getconf CLK_TCK) per second: the program, the Wine server, the X server)"
pindrel_idle=()
minimal_idle=()
idle_ratios=()
for ((round = 0; round < idle_rounds; round++)); do
  read -r program server x_server < <(idle_cpu_ticks "$pindrel_exe" "$pindrel_title" "$idle_seconds")
  pindrel_idle+=("$((program + server + x_server))")
  echo "pindrel.exe:     program $program, server $server, X server $x_server:" \
    "$(core_share "${pindrel_idle[round]}")"
  read -r program server x_server < <(idle_cpu_ticks "$minimal_exe" "$minimal_title" "$idle_seconds")
  minimal_idle+=("$((program + server + x_server))")
  echo "minimal program: program $program, server $server, X server $x_server:" \
    "$(core_share "${minimal_idle[round]}")"
  idle_ratios+=("$(ratio "${pindrel_idle[round]}" "${minimal_idle[round]}")")
done
echo "pindrel.exe, all three:     $(summary "${pindrel_idle[@]}") ticks"
echo "minimal program, all three: $(summary "${minimal_idle[@]}") ticks"
echo "ratio, round by round:      $(summary "${idle_ratios[@]}"); target at most 1.5"
