# Shared by the end-to-end suites (sourced, not run): a private X server, and the pass/fail tally
# that ends every suite with its line "N passed, N failed".
#
#   start_xvfb [WxHxD]       starts Xvfb on a free display, exports DISPLAY, sets xvfb_pid, stops
#                            it on exit
#   check NAME COMMAND...    runs COMMAND; counts and prints PASS or FAIL with NAME
#   expect_eq NAME WANT GOT  compares two strings the same way
#   finish_suite             prints the closing line; returns non-zero when anything failed
#   clock_text EPOCH_SECONDS  the local date and time as the status line writes it,
#                            2024年6月5日9时41分7秒, with the trailing zero fields of the time left out
#   clock_text_between TEXT FROM TO   true when TEXT is the clock text of a second in FROM..TO

e2e_passed=0
e2e_failed=0
e2e_cleanups=()

e2e_cleanup() {
  local i
  for ((i = ${#e2e_cleanups[@]} - 1; i >= 0; i--)); do
    eval "${e2e_cleanups[i]}" >/dev/null 2>&1 || true
  done
}
trap e2e_cleanup EXIT

# Runs a command when the suite ends, after those registered later.
on_exit() {
  e2e_cleanups+=("$1")
}

# Starts a private Xvfb of SCREEN (and the further server OPTIONS) and makes it the display.
start_xvfb() {
  local screen=${1:-1920x1080x24} fifo number
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset +extension RANDR "${@:2}" \
    3>"$fifo" >/dev/null 2>&1 &
  local pid=$!
  xvfb_pid=$pid
  read -r number <"$fifo"
  rm -f "$fifo"
  export DISPLAY=":$number"
  on_exit "kill $pid; wait $pid"
}

pass() {
  e2e_passed=$((e2e_passed + 1))
  echo "PASS $1"
}

fail() {
  e2e_failed=$((e2e_failed + 1))
  echo "FAIL $1${2:+: $2}"
}

check() {
  local name=$1
  shift
  if "$@"; then pass "$name"; else fail "$name"; fi
}

expect_eq() {
  if [ "$2" = "$3" ]; then pass "$1"; else fail "$1" "wanted '$2', got '$3'"; fi
}

finish_suite() {
  echo "$e2e_passed passed, $e2e_failed failed"
  [ "$e2e_failed" -eq 0 ]
}

clock_text() {
  local year month day hour minute second text
  read -r year month day hour minute second < <(date -d "@$1" '+%Y %-m %-d %-H %-M %-S')
  text="${year}年${month}月${day}日"
  if [ "$second" -ne 0 ]; then
    text+="${hour}时${minute}分${second}秒"
  elif [ "$minute" -ne 0 ]; then
    text+="${hour}时${minute}分"
  elif [ "$hour" -ne 0 ]; then
    text+="${hour}时"
  fi
  echo "$text"
}

clock_text_between() {
  local text=$1 second
  for ((second = $2; second <= $3; second++)); do
    [ "$text" = "$(clock_text "$second")" ] && return 0
  done
  return 1
}
