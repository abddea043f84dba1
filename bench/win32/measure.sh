# shellcheck shell=bash
# Measurements of Windows programs under Wine on a private X server (sourced by
# scripts/bench_windows.sh after tests/e2e/common.sh and tests/e2e/wine/wine_env.sh).
#
#   start_to_mapped_ms EXE TITLE   milliseconds from starting EXE to its window (title matched
#                                  by the regular expression TITLE) being viewable; the program
#                                  is ended afterwards
#   idle_cpu_us EXE TITLE SECONDS [ARGUMENT]
#                                  starts EXE (with ARGUMENT), lets it settle, then prints the CPU
#                                  time in microseconds used during SECONDS by the program, the
#                                  Wine server and the X server, as "program server x"
#   resident_kb EXE TITLE          starts EXE, lets it settle, then prints its resident memory and
#                                  the anonymous part of it (its heaps and private data, without
#                                  the mapped program and libraries), in KB, as "resident anonymous"
#   summary VALUE...               "min M, median D" of the values
#   wine_server_pid                the process of this prefix's Wine server

now_ns() {
  date +%s%N
}

# Waits (bounded, 30 s) for a viewable window whose title matches.
wait_viewable() {
  local title=$1 deadline=$((SECONDS + 30))
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.005
  done
}

end_program() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

start_to_mapped_ms() {
  local exe=$1 title=$2 start pid
  start=$(now_ns)
  wine "$exe" >/dev/null 2>&1 &
  pid=$!
  wait_viewable "$title"
  echo $((($(now_ns) - start) / 1000000))
  end_program "$pid"
}

# The CPU time the process has used so far, in microseconds, its threads together: the
# scheduler's own account in nanoseconds (/proc/PID/task/TID/schedstat), where /proc/PID/stat
# counts clock ticks of 10 ms. The three processes measured run one thread each.
cpu_us_of() {
  cat "/proc/$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f\n", sum / 1000 }'
}

# The server's working directory is named after the prefix's device and inode.
wine_server_pid() {
  local directory pid
  directory=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
  for pid in $(pgrep -x wineserver64; pgrep -x wineserver); do
    if [ "$(basename "$(readlink "/proc/$pid/cwd")")" = "$directory" ]; then
      echo "$pid"
      return
    fi
  done
}

idle_cpu_us() {
  local exe=$1 title=$2 seconds=$3 pid server x_server before after
  wine "$exe" "${@:4}" >/dev/null 2>&1 &
  pid=$!
  wait_viewable "$title"
  sleep 2
  server=$(wine_server_pid)
  x_server=$(pgrep -P "$$" -x Xvfb | head -n 1)
  before=("$(cpu_us_of "$pid")" "$(cpu_us_of "$server")" "$(cpu_us_of "$x_server")")
  sleep "$seconds"
  after=("$(cpu_us_of "$pid")" "$(cpu_us_of "$server")" "$(cpu_us_of "$x_server")")
  echo "$((after[0] - before[0])) $((after[1] - before[1])) $((after[2] - before[2]))"
  end_program "$pid"
}

resident_kb() {
  local exe=$1 title=$2 pid
  wine "$exe" >/dev/null 2>&1 &
  pid=$!
  wait_viewable "$title"
  sleep 2
  awk '/^VmRSS:/ { resident = $2 } /^RssAnon:/ { anonymous = $2 }
    END { print resident, anonymous }' "/proc/$pid/status"
  end_program "$pid"
}

summary() {
  printf '%s\n' "$@" | sort -g | awk '
    { value[NR] = $1 }
    END {
      median = NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2
      printf "min %g, median %g", value[1], median
    }'
}
