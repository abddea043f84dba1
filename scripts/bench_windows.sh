#!/usr/bin/env bash
# Prints the Windows program's figures (no verdicts): the size of pindrel.exe stripped, and under
# Wine on a private X server the time from start to the window being mapped, the resident memory
# once it has settled and the idle CPU load with the status timer running, each beside a minimal
# Win32 program with one 100 ms timer (bench/win32/minimal_timer.cc) and as a ratio to it. The idle load is also set beside the
# minimal program reading the cursor twice a tick, as Pindrel's status tick does, which is what
# those readings cost under Wine. About eight minutes. How closely the click timer keeps short
# periods is measured apart, by scripts/bench_windows_timer.sh.
#
#   bash scripts/bench_windows.sh
#   START_RUNS=7 IDLE_SECONDS=60 IDLE_ROUNDS=2   (the defaults; runs of each program)
#   SCREEN_DPI=192                               the screen's scale in dots per inch (96, 100 %,
#                                                by default), in a Wine prefix of its own
#   PINDREL_EXE=path/to/pindrel.exe              another build of the program to measure
# shellcheck source-path=SCRIPTDIR/..
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build_windows.sh

start_runs=${START_RUNS:-7}
idle_seconds=${IDLE_SECONDS:-60}
idle_rounds=${IDLE_ROUNDS:-2}
screen_dpi=${SCREEN_DPI:-96}
pindrel_exe=${PINDREL_EXE:-build/windows/pindrel.exe}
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
if [ "$screen_dpi" != 96 ]; then
  export WINEPREFIX=$PWD/build/wine-prefix-$screen_dpi
fi
prepare_wine_prefix test
set_screen_scale "$screen_dpi"
start_xvfb 1920x1080x24
wait_wineserver
start_wineserver
on_exit "timeout 30 wineserver -w"

# Share of one core that MICROSECONDS of CPU time over the idle period are, in per cent.
core_share() {
  awk -v us="$1" -v seconds="$idle_seconds" \
    'BEGIN { printf "%.2f %% of one core", us / (seconds * 10000) }'
}

# Milliseconds, one decimal, from microseconds.
ms() {
  awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'
}

# Ratio of two numbers, two decimals.
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'
}

# measure_idle NAME LABEL EXE TITLE [ARGUMENT]: measures one program idle and prints its line;
# appends the three processes' sum, in milliseconds, to the array named NAME.
measure_idle() {
  local name=$1 label=$2 program server x_server load
  read -r load _ </proc/loadavg
  read -r program server x_server < <(idle_cpu_us "$3" "$4" "$idle_seconds" "${@:5}")
  local -n totals=$name
  totals+=("$(ms $((program + server + x_server)))")
  printf '%-12s program %s, server %s, X server %s ms: %s (load %s)\n' "$label:" "$(ms "$program")" \
    "$(ms "$server")" "$(ms "$x_server")" "$(core_share $((program + server + x_server)))" "$load"
}

echo "== start to window mapped at $screen_dpi dpi, $start_runs runs each after one warm-up, taken in turn"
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

echo "== resident memory once settled, KB (all of it / its anonymous part), at $screen_dpi dpi"
read -r pindrel_resident pindrel_anonymous < <(resident_kb "$pindrel_exe" "$pindrel_title")
read -r minimal_resident minimal_anonymous < <(resident_kb "$minimal_exe" "$minimal_title")
echo "pindrel.exe:       $pindrel_resident / $pindrel_anonymous"
echo "minimal program:   $minimal_resident / $minimal_anonymous"
echo "difference:        $((pindrel_resident - minimal_resident)) / $((pindrel_anonymous - minimal_anonymous))"

echo "== idle CPU over $idle_seconds s with the 100 ms timer running, $idle_rounds rounds each"
echo "   (CPU time of the program, the Wine server and the X server; the machine's 1-minute load"
echo "   average before each; \"reading\" is the minimal program reading the cursor twice a tick)"
pindrel_idle=()
minimal_idle=()
reading_idle=()
idle_ratios=()
reading_ratios=()
for ((round = 0; round < idle_rounds; round++)); do
  measure_idle pindrel_idle pindrel.exe "$pindrel_exe" "$pindrel_title"
  measure_idle minimal_idle minimal "$minimal_exe" "$minimal_title"
  measure_idle reading_idle reading "$minimal_exe" "$minimal_title" cursor
  idle_ratios+=("$(ratio "${pindrel_idle[round]}" "${minimal_idle[round]}")")
  reading_ratios+=("$(ratio "${pindrel_idle[round]}" "${reading_idle[round]}")")
done
echo "pindrel.exe, all three: $(summary "${pindrel_idle[@]}") ms"
echo "minimal, all three:     $(summary "${minimal_idle[@]}") ms"
echo "reading, all three:     $(summary "${reading_idle[@]}") ms"
echo "ratio to minimal, round by round: $(summary "${idle_ratios[@]}"); target at most 1.5"
echo "ratio to reading, round by round: $(summary "${reading_ratios[@]}")"
