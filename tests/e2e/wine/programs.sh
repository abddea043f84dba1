# Starting Windows programs under Wine as children of the suite and collecting their exit codes
# (sourced by run.sh after common.sh and wine_env.sh; needs $e2e_dir for the programs' logs).
#
#   start_windows_program NAME EXE [ARG...]  starts EXE; its process id lands in $started_pid
#   exit_code_within PID SECONDS             prints the exit code, or "running" when the
#                                            program has not ended in time (it is left running)
#   is_running PID                           true while the process has not ended

start_windows_program() {
  local name=$1
  shift
  wine "$@" >>"$e2e_dir/$name.log" 2>&1 &
  started_pid=$!
  on_exit "kill $started_pid; wait $started_pid"
}

# An ended child stays a zombie until it is waited for, so "ended" is read from its state.
is_running() {
  local state
  state=$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
  [ -n "$state" ] && [ "$state" != Z ]
}

exit_code_within() {
  local pid=$1 deadline=$((SECONDS + $2)) code=0
  while is_running "$pid"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo running
      return
    fi
    sleep 0.1
  done
  wait "$pid" || code=$?
  echo "$code"
}
