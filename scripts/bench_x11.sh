#!/usr/bin/env bash
# Measures the X11 program on a private Xvfb and prints the figures side by side: the timing of
# its clicks against xdotool's at 10 ms and 100 ms, its idle CPU use and peak memory, and its
# start-up time against a minimal Xlib program. About five minutes; not part of the tests.
#
#   PINDREL_BENCH_CLICKS (default 1000)  clicks per timing run
#   PINDREL_BENCH_IDLE_SECONDS (default 60)  length of the idle measurement
#   PINDREL_BENCH_STARTS (default 9)  starts of each program for the start-up figures
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tests/e2e/common.sh"
source "$repo/tests/e2e/x11/driver.sh"

clicks=${PINDREL_BENCH_CLICKS:-1000}
idle_seconds=${PINDREL_BENCH_IDLE_SECONDS:-60}
starts=${PINDREL_BENCH_STARTS:-9}
work="$x11_tools/bench"
log="$work/clicks.log"

# Prints the count, mean, mean deviation from PERIOD and 99th percentile of that deviation (ms)
# of the intervals between the first CLICKS + 1 presses of LOG after its first SKIP.
interval_figures() {
  local intervals="$work/intervals" p99
  clicks_after "$1" "$2" | awk -v max="$clicks" '$1 == "press" && n <= max {
    if (n++) print $4 - last
    last = $4
  }' >"$intervals"
  p99=$(awk -v p="$3" '{ d = $1 - p; print d < 0 ? -d : d }' "$intervals" | sort -g |
    awk '{ v[NR] = $1 } END { print v[int(0.99 * NR + 0.999)] }')
  awk -v p="$3" -v p99="$p99" '{ sum += $1; d = $1 - p; dev += d < 0 ? -d : d }
    END { printf "%4d intervals  mean %8.3f ms  mean deviation %6.3f ms  p99 deviation %6.3f ms\n",
      NR, sum / NR, dev / NR, p99 }' "$intervals"
}

# Pindrel clicking over the recorder with both bounds set to PERIOD.
pindrel_clicks() {
  local period=$1 skip
  start_pindrel "$work/pindrel.log"
  key_at F7 110 210
  key_at F8 290 390
  type_into 300 73 "$period"
  type_into 300 103 "$period"
  skip=$(press_count "$log")
  xdotool key F9
  wait_presses "$log" "$((skip + clicks + 1))" $((clicks * period / 1000 + 30))
  kill "$pindrel_pid"
  wait "$pindrel_pid" || true
  printf '  pindrel  %4d ms: ' "$period"
  interval_figures "$log" "$skip" "$period"
}

xdotool_clicks() {
  local period=$1 skip
  xdotool mousemove 200 300
  skip=$(press_count "$log")
  xdotool click --repeat "$((clicks + 1))" --delay "$period" 1
  wait_presses "$log" "$((skip + clicks + 1))" 10
  printf '  xdotool  %4d ms: ' "$period"
  interval_figures "$log" "$skip" "$period"
}

cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

idle_cost() {
  local before after hwm
  start_pindrel "$work/idle.log"
  xdotool mousemove 1500 900
  sleep 1
  before=$(cpu_ticks "$pindrel_pid")
  sleep "$idle_seconds"
  after=$(cpu_ticks "$pindrel_pid")
  hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pindrel_pid/status")
  kill "$pindrel_pid"
  wait "$pindrel_pid" || true
  awk -v ticks="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$idle_seconds" \
    -v hwm="$hwm" 'BEGIN {
      printf "  CPU over %d s with the status timer running: %.3f%% of one core (target <= 0.05%%)\n",
        s, 100 * ticks / hz / s
      printf "  peak resident memory (VmHWM): %.1f MB (target <= 12 MB)\n", hwm / 1024
    }'
}

# Prints "MIN MEDIAN" of the drawn times of STARTS starts of PROGRAM.
startup_figures() {
  local i
  for ((i = 0; i < starts; i++)); do
    timeout 30 "$x11_tools/startup_timer" 0x407ff7 4 100 "$1" | awk '{ print $2 }'
  done | sort -n | awk '{ t[NR] = $1 } END { printf "%.2f %.2f\n", t[1], t[int((NR + 1) / 2)] }'
}

startup() {
  local ours theirs
  ours=$(startup_figures "$pindrel_program")
  theirs=$(startup_figures "$x11_tools/minimal_window")
  awk -v ours="$ours" -v theirs="$theirs" -v n="$starts" 'BEGIN {
    split(ours, o, " "); split(theirs, t, " ")
    printf "  %d starts to the window mapped and drawn, min / median:\n", n
    printf "    pindrel         %7.2f / %7.2f ms\n", o[1], o[2]
    printf "    minimal window  %7.2f / %7.2f ms\n", t[1], t[2]
    printf "    ratio of medians %.2f (target <= 3)\n", o[2] / t[2]
  }'
}

main() {
  build_pindrel
  build_suite_clients
  build_x11_clients "$repo"/bench/x11/{minimal_window,startup_timer}.cc
  rm -rf "$work"
  mkdir -p "$work"
  start_xvfb 1920x1080x24
  start_recorder 50 150 300 300 "$log"
  xdotool windowfocus "$recorder_window"
  echo "== click timing, $clicks clicks (targets: mean within 0.1% of the period, p99 deviation"
  echo "   <= 1 ms, pindrel's mean deviation <= half of xdotool's)"
  local period
  for period in 10 100; do
    pindrel_clicks "$period"
    xdotool_clicks "$period"
  done
  echo "== idle cost"
  idle_cost
  echo "== start-up"
  startup
}

main
