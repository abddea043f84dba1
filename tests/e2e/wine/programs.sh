# shellcheck shell=bash disable=SC2154,SC2034  # sourced by run.sh, which sets the shared variables
# Starting Windows programs under Wine as children of the suite and collecting their exit codes
# (sourced by run.sh after common.sh and wine_env.sh; needs $e2e_dir for the programs' logs).
#
#   start_windows_program NAME EXE [ARG...]  starts EXE; its process id lands in $started_pid
#   wait_for_exit PID SECONDS                sets $exit_code to the program's exit code, or to
#                                            "running" when it has not ended in time (it is left
#                                            running); call it in the suite's own shell, not in
#                                            $(...): only the parent can collect the code
#   is_running PID                           true while the process has not ended
#   run_scenario FUNCTION                    runs a scenario, then ends whatever it started and
#                                            left running, which counts as a failure

started_pids=()

start_windows_program() {
  local name=$1
  shift
  wine "$@" >>"$e2e_dir/$name.log" 2>&1 &
  started_pid=$!
  started_pids+=("$started_pid")
  on_exit "kill $started_pid; wait $started_pid"
}

# An ended child stays a zombie until it is waited for, so "ended" is read from its state.
is_running() {
  local state
  state=$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
  [ -n "$state" ] && [ "$state" != Z ]
}

wait_for_exit() {
  local pid=$1 deadline=$((SECONDS + $2))
  exit_code=running
  while is_running "$pid"; do
    [ "$SECONDS" -lt "$deadline" ] || return 0
    sleep 0.1
  done
  exit_code=0
  wait "$pid" || exit_code=$?
}

run_scenario() {
  local first=${#started_pids[@]} i pid
  "$1"
  for ((i = first; i < ${#started_pids[@]}; i++)); do
    pid=${started_pids[i]}
    if is_running "$pid"; then
      fail "$1: ends every program it started" "process $pid still runs"
      kill "$pid"
    fi
    wait "$pid" 2>/dev/null || true
  done
}
