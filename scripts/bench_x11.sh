#!/usr/bin/env bash
# Measures the X11 program on a private Xvfb and prints the figures side by side: the timing of
# its clicks against xdotool's at 10 ms and 100 ms (as received, and as sent by the program), its
# idle CPU time in nanoseconds beside a bare 10 Hz timer in the same rounds, its memory, and its
# start-up time (also with a settings file) against a minimal Xlib program, each on the machine's
# fonts and on a font set with Noto Sans CJK as Chinese desktops have it (fonts-noto-cjk, unpacked
# into build/ and added by a fontconfig configuration: nothing is installed). About twelve minutes;
# not part of the tests. Run it on an otherwise quiet machine: the load average is printed first.
#
#   PINDREL_BENCH_CLICKS (default 1000)  clicks per timing run
#   PINDREL_BENCH_IDLE_SECONDS (default 15)  length of each idle round
#   PINDREL_BENCH_IDLE_ROUNDS (default 7)  idle rounds, each of a fresh start; the ratio reported is
#                                          their median
#   PINDREL_BENCH_STARTS (default 9)  starts of each program for the start-up figures
#   PINDREL_BENCH_XFT_DPI (default none)  the Xft.dpi the server's resources give the program, as a
#                                         desktop at a scale other than 1 does (192 for 2x)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tests/e2e/common.sh"
source "$repo/tests/e2e/x11/driver.sh"

clicks=${PINDREL_BENCH_CLICKS:-1000}
idle_seconds=${PINDREL_BENCH_IDLE_SECONDS:-15}
idle_rounds=${PINDREL_BENCH_IDLE_ROUNDS:-7}
starts=${PINDREL_BENCH_STARTS:-9}
xft_dpi=${PINDREL_BENCH_XFT_DPI:-}
work="$x11_tools/bench"
log="$work/clicks.log"

# Prints the count, mean, mean deviation from PERIOD and 99th percentile of that deviation (ms)
# of the intervals between the first CLICKS + 1 times read on standard input.
interval_figures() {
  local intervals="$work/intervals" p99
  awk -v max="$clicks" 'n <= max { if (n++) print $1 - last; last = $1 }' >"$intervals"
  p99=$(awk -v p="$1" '{ d = $1 - p; print d < 0 ? -d : d }' "$intervals" | sort -g |
    awk '{ v[NR] = $1 } END { print v[int(0.99 * NR + 0.999)] }')
  awk -v p="$1" -v p99="$p99" '{ sum += $1; d = $1 - p; dev += d < 0 ? -d : d }
    END { printf "%4d intervals  mean %8.3f ms  mean deviation %6.3f ms  p99 deviation %6.3f ms\n",
      NR, sum / NR, dev / NR, p99 }' "$intervals"
}

# The times (ms) of the presses the recorder received after the first SKIP of its log.
received_times() {
  clicks_after "$log" "$1" | awk '$1 == "press" { print $4 }'
}

# Pindrel clicking over the recorder with both bounds set to PERIOD. Its clicks are timed twice:
# when the recorder received them, and when the program sent them (through click_send_log.so,
# preloaded for the benchmark only), which separates the program's own timer jitter from the
# X server's and the recorder's. A bare timerfd on the same period runs beside it meanwhile: its
# wake-ups show what the scheduler allows any program at that moment.
pindrel_clicks() {
  local period=$1 skip sent="$work/sent-$1.log"
  rm -f "$sent"
  LD_PRELOAD="$x11_tools/click_send_log.so" PINDREL_BENCH_SEND_LOG="$sent" \
    start_pindrel "$work/pindrel.log"
  key_at F7 110 210
  key_at F8 290 390
  type_into "$(at_scale 300)" "$(at_scale 73)" "$period"
  type_into "$(at_scale 300)" "$(at_scale 103)" "$period"
  skip=$(press_count "$log")
  xdotool key F9
  "$x11_tools/timer_wakeups" "$period" "$((clicks + 1))" >"$work/wakeups-$period.log"
  wait_presses "$log" "$((skip + clicks + 1))" $((clicks * period / 1000 + 30))
  kill "$pindrel_pid"
  wait "$pindrel_pid" || true
  printf '  pindrel  %4d ms received: ' "$period"
  received_times "$skip" | interval_figures "$period"
  printf '  pindrel  %4d ms sent:     ' "$period"
  awk '$1 == "send" { print $2 }' "$sent" | interval_figures "$period"
  printf '  bare timerfd %4d ms woke: ' "$period"
  interval_figures "$period" <"$work/wakeups-$period.log"
}

# A window point of the control table at the program's scale.
at_scale() {
  awk -v v="$1" -v dpi="${xft_dpi:-96}" 'BEGIN { printf "%d\n", v * dpi / 96 + 0.5 }'
}

xdotool_clicks() {
  local period=$1 skip
  xdotool mousemove 200 300
  skip=$(press_count "$log")
  xdotool click --repeat "$((clicks + 1))" --delay "$period" 1
  wait_presses "$log" "$((skip + clicks + 1))" 10
  printf '  xdotool  %4d ms received: ' "$period"
  received_times "$skip" | interval_figures "$period"
}

# Nanoseconds the threads of process PID have spent on a CPU, from the scheduler's own account.
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { print ns + 0 }'
}

# The idle program beside the yardstick that only wakes ten times a second, with its settings in
# the folder CONFIG (said as LABEL) and the fontconfig configuration FONTS (empty: the machine's).
# Each round starts both afresh and measures them side by side after two seconds of rest: what one
# start costs depends on where its ticks fall and where its memory lies (the same build measured
# 1.2 in one start and 2.0 in the next, steady within each), so the median is taken over starts.
idle_cost() {
  local label=$1 config=$2 fonts=$3 round before after floor_pid floor_before floor_after
  local hwm=0 rounds="$work/idle-rounds"
  echo "  $label:"
  xdotool mousemove 1500 900
  : >"$rounds"
  for ((round = 1; round <= idle_rounds; round++)); do
    start_pindrel "$work/idle.log" XDG_CONFIG_HOME="$config" ${fonts:+FONTCONFIG_FILE="$fonts"}
    "$x11_tools/ten_hertz_timer" &
    floor_pid=$!
    on_exit "kill $floor_pid"
    sleep 2
    before=$(cpu_ns "$pindrel_pid")
    floor_before=$(cpu_ns "$floor_pid")
    sleep "$idle_seconds"
    after=$(cpu_ns "$pindrel_pid")
    floor_after=$(cpu_ns "$floor_pid")
    echo "$((after - before)) $((floor_after - floor_before))" >>"$rounds"
    hwm=$(awk -v hwm="$hwm" '/^VmHWM:/ { print ($2 > hwm ? $2 : hwm) }' "/proc/$pindrel_pid/status")
    if ((round == idle_rounds)); then
      echo "    memory of the idle program in the last round (kB, /proc/PID/smaps_rollup):"
      awk '/^(Rss|Pss|Shared_Clean|Shared_Dirty|Private_Clean|Private_Dirty|Anonymous):/ {
        printf "      %-14s %6d\n", $1, $2 }' "/proc/$pindrel_pid/smaps_rollup"
    fi
    kill "$pindrel_pid" "$floor_pid"
    wait "$pindrel_pid" "$floor_pid" || true
  done
  awk -v s="$idle_seconds" '{
    printf "    round %d: pindrel %8.3f ms, bare timer %8.3f ms of CPU in %d s, ratio %.2f\n",
      NR, $1 / 1e6, $2 / 1e6, s, ($2 > 0 ? $1 / $2 : 0) }' "$rounds"
  awk '{ print ($2 > 0 ? $1 / $2 : 0), $1 }' "$rounds" | sort -g |
    awk -v s="$idle_seconds" -v hwm="$hwm" '{ ratio[NR] = $1; ns[NR] = $2 } END {
      m = int((NR + 1) / 2)
      printf "    median ratio to the bare 10 Hz timer: %.2f (target <= 1.5), %.4f%% of one core\n",
        ratio[m], 100 * ns[m] / 1e9 / s
      printf "    peak resident memory (VmHWM), the highest of the rounds: %.2f MB (target <= 12 MB)\n",
        hwm / 1024
    }'
}

# Prints "MIN MEDIAN" of the drawn times of STARTS starts of PROGRAM.
startup_figures() {
  local i
  for ((i = 0; i < starts; i++)); do
    timeout 30 "$x11_tools/startup_timer" 0x407ff7 4 100 "$1" | awk '{ print $2 }'
  done | sort -n | awk '{ t[NR] = $1 } END { printf "%.2f %.2f\n", t[1], t[int((NR + 1) / 2)] }'
}

# A settings file as a user who chose a few options and has the boxes remembered keeps it.
write_bench_settings() {
  mkdir -p "$work/settings/pindrel" "$work/no-settings"
  printf '%s\n' "# chosen options" "start-key-action = toggle" "corner-stop = yes" \
    "hold = 20-60" "remember = yes" 'range-left = "100"' 'range-top = "200"' \
    'range-right = "300"' 'range-bottom = "400"' 'interval-from = "2600"' \
    'interval-to = "3900"' >"$work/settings/pindrel/pindrel.conf"
}

# Start-up of the program and of the minimal window with the fontconfig configuration FONTS
# (empty: the machine's).
startup() {
  local fonts=$1 ours theirs with_settings
  [ -z "$fonts" ] || export FONTCONFIG_FILE="$fonts"
  ours=$(XDG_CONFIG_HOME="$work/no-settings" startup_figures "$pindrel_program")
  with_settings=$(XDG_CONFIG_HOME="$work/settings" startup_figures "$pindrel_program")
  theirs=$(startup_figures "$x11_tools/minimal_window")
  unset FONTCONFIG_FILE
  awk -v ours="$ours" -v theirs="$theirs" -v settings="$with_settings" -v n="$starts" 'BEGIN {
    split(ours, o, " "); split(theirs, t, " "); split(settings, w, " ")
    printf "    %d starts to the window mapped and drawn, min / median:\n", n
    printf "      pindrel         %7.2f / %7.2f ms\n", o[1], o[2]
    printf "      with settings   %7.2f / %7.2f ms (a settings file with options and remembered texts)\n",
      w[1], w[2]
    printf "      minimal window  %7.2f / %7.2f ms\n", t[1], t[2]
    printf "      ratio of medians %.2f (target <= 3)\n", o[2] / t[2]
  }'
}

# A fontconfig configuration with the machine's fonts and Noto Sans CJK, unpacked from Debian's
# fonts-noto-cjk into build/ without installing it; prints its path, or nothing when the package
# cannot be had. The package's rules come after the machine's, as they do where it is installed
# among the other Noto fonts, so that Noto Sans CJK is the face Chinese texts get.
noto_fonts_config() {
  local fonts="$x11_tools/noto-cjk" deb
  local noto_rules="$fonts/usr/share/fontconfig/conf.avail/70-fonts-noto-cjk.conf"
  if [ ! -d "$fonts/usr/share/fonts" ]; then
    rm -rf "$fonts" && mkdir -p "$fonts"
    (cd "$fonts" && apt-get download fonts-noto-cjk >/dev/null 2>&1) || return 0
    deb=$(ls "$fonts"/fonts-noto-cjk_*.deb 2>/dev/null | head -n 1)
    [ -n "$deb" ] && dpkg-deb -x "$deb" "$fonts" || return 0
  fi
  printf '%s\n' '<?xml version="1.0"?>' \
    '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">' '<fontconfig>' \
    "  <dir>$fonts/usr/share/fonts</dir>" \
    '  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>' \
    "  <include ignore_missing=\"yes\">$noto_rules</include>" \
    "  <cachedir>$fonts/cache</cachedir>" '</fontconfig>' >"$fonts/fonts.conf"
  FONTCONFIG_FILE="$fonts/fonts.conf" fc-cache >/dev/null 2>&1 || true
  echo "$fonts/fonts.conf"
}

main() {
  build_pindrel
  build_suite_clients
  build_x11_clients "$repo"/bench/x11/{minimal_window,startup_timer,ten_hertz_timer,timer_wakeups}.cc
  g++ -std=c++20 -O2 -Wall -Wextra -Werror -shared -fPIC -o "$x11_tools/click_send_log.so" \
    "$repo/bench/x11/click_send_log.cc" -ldl
  rm -rf "$work"
  mkdir -p "$work"
  echo "== load before the run: $(cut -d ' ' -f 1-3 /proc/loadavg)"
  start_xvfb 1920x1080x24
  if [ -n "$xft_dpi" ]; then
    echo "== the program at Xft.dpi $xft_dpi"
    xrdb -load <<<"Xft.dpi: $xft_dpi"
  fi
  start_recorder 50 150 300 300 "$log"
  xdotool windowfocus "$recorder_window"
  echo "== click timing, $clicks clicks (targets: mean within 0.1% of the period, p99 deviation"
  echo "   <= 1 ms, pindrel's mean deviation <= half of xdotool's)"
  local period
  for period in 10 100; do
    pindrel_clicks "$period"
    xdotool_clicks "$period"
  done
  write_bench_settings
  local noto label fonts
  noto=$(noto_fonts_config)
  for label in "on the machine's fonts" "with Noto Sans CJK"; do
    fonts=""
    if [ "$label" = "with Noto Sans CJK" ]; then
      [ -n "$noto" ] || { echo "== fonts-noto-cjk could not be had: no figures with it"; break; }
      fonts=$noto
    fi
    echo "== idle cost $label (faces: $(${fonts:+env FONTCONFIG_FILE=$fonts} fc-match \
      -f '%{file}' 'sans-serif:lang=zh-cn'), $(${fonts:+env FONTCONFIG_FILE=$fonts} fc-match \
      -f '%{file}' '微软雅黑,Microsoft YaHei:lang=zh-cn'))"
    idle_cost "without a settings file" "$work/no-settings" "$fonts"
    idle_cost "with a settings file (options and remembered texts)" "$work/settings" "$fonts"
    echo "== start-up $label"
    startup "$fonts"
  done
  echo "== load after the run: $(cut -d ' ' -f 1-3 /proc/loadavg)"
}

main
