#!/usr/bin/env bash
# End-to-end tests of pastes far longer than a box shows. Texts of 1 MiB and 32 MiB of digits,
# served by another program in one transfer and through INCR, are pasted into 编辑框5 of the
# running X11 program on a private Xvfb; after each the program must still run, the box must hold
# the text (its published _NET_WM_NAME the text or, beyond what one request carries, its leading
# part), typing and an F7 capture must still work, and copying the box's text out must give the
# whole text back. Also: the issue's 60,000- then 300,000-digit pastes served by xclip, an owner
# that stalls in the middle of INCR, and a requestor that vanishes while we serve it. Prints how
# long each paste and copy took. Ends with "N passed, N failed".
set -euo pipefail
suite_dir=$(cd "$(dirname "$0")" && pwd)
source "$suite_dir/../common.sh"
source "$suite_dir/driver.sh"

work="$x11_tools/big_pastes"
# Xvfb takes requests of up to 4194303 units; a property write carries 7 units less of text.
one_request_bytes=$(((4194303 - 7) * 4))
mebibyte=1048576

now_ms() {
  date +%s%3N
}

# Writes BYTES random digits to FILE.
make_digits() {
  { tr -dc 0-9 </dev/urandom || true; } | head -c "$2" >"$1"
}

# Writes the published text of 编辑框5 to FILE.
box_text_to() {
  control_text 编辑框5 >"$1" 2>/dev/null || true
  truncate -s -1 "$1" 2>/dev/null || true
}

program_ended() {
  process_ended "$pindrel_pid"
}

# Waits up to SECONDS for 编辑框5 to show FILE (see box_shows), no longer once the program ended.
wait_for_box() {
  wait_until "$1" eval "box_shows '$2' || program_ended" && box_shows "$2"
}

# True when the program still runs; otherwise counts the case NAME as failed.
program_runs_for() {
  if program_ended; then
    fail "$1" "the program has ended"
    return 1
  fi
}

# True when 编辑框5 publishes the text of FILE, or, for a text longer than one request carries,
# as much of its leading part as one request can carry (give or take a page).
box_shows() {
  local want=$1 got="$work/box.txt" size full
  box_text_to "$got"
  size=$(stat -c %s "$got")
  full=$(stat -c %s "$want")
  if [ "$size" -eq "$full" ]; then
    cmp -s "$got" "$want"
  else
    [ "$full" -gt "$one_request_bytes" ] && [ "$size" -le "$one_request_bytes" ] &&
      [ "$size" -gt $((one_request_bytes - 4096)) ] && cmp -s -n "$size" "$got" "$want"
  fi
}

box_ends_with() {
  [ "$(control_text 编辑框5 2>/dev/null | tail -c 2 | head -c 1)" = "$1" ]
}

# Starts the clipboard peer serving FILE MODE PIECE [STALL_AFTER]; waits until it owns CLIPBOARD.
start_peer() {
  "$x11_tools/clipboard_peer" serve "$@" >"$work/peer.out" 2>&1 &
  peer_pid=$!
  on_exit "kill $peer_pid"
  wait_until 10 grep -q '^owned' "$work/peer.out"
}

# Clicks into 编辑框5, selects all of its text and pastes over it.
paste_into_box() {
  click_in_window "$pindrel_window" 300 73
  xdotool key ctrl+a ctrl+v
}

clipboard_owned_by_program() {
  [ $(("$("$x11_tools/clipboard_peer" owner)")) -eq $((pindrel_window)) ]
}

clipboard_taken_or_program_ended() {
  clipboard_owned_by_program || program_ended
}

# Copies all of 编辑框5 and checks that the clipboard, read by xclip, gives back FILE whole.
expect_copied() {
  local name=$1 want=$2 start
  program_runs_for "$name: the copied text comes back whole" || return 0
  xdotool key ctrl+a ctrl+c
  wait_until 60 clipboard_taken_or_program_ended || true
  if ! clipboard_owned_by_program; then
    fail "$name: the copied text comes back whole" "the program does not own the clipboard"
    return
  fi
  start=$(now_ms)
  if timeout 60 xclip -o -selection clipboard >"$work/copied.txt" 2>/dev/null &&
    cmp -s "$work/copied.txt" "$want"; then
    pass "$name: the copied text comes back whole ($(($(now_ms) - start)) ms)"
  else
    fail "$name: the copied text comes back whole" \
      "$(stat -c %s "$work/copied.txt") of $(stat -c %s "$want") bytes"
  fi
}

# Pastes into 编辑框5 and checks, as NAME, that it holds FILE's text within SECONDS and that the
# program still runs.
expect_pasted() {
  local name=$1 file=$2 seconds=$3 start
  paste_into_box
  start=$(now_ms)
  if wait_for_box "$seconds" "$file"; then
    pass "$name: 编辑框5 holds the pasted text ($(($(now_ms) - start)) ms)"
  else
    fail "$name: 编辑框5 holds the pasted text" "$(stat -c %s "$work/box.txt") bytes published"
  fi
  check "$name: the program still runs" process_running "$pindrel_pid"
}

# Pastes FILE served by the peer as MODE in pieces of PIECE bytes, checks the box and the program,
# a following F7 capture, and the copy back out. With "type", also types a digit after the paste.
paste_case() {
  local name=$1 file=$2 mode=$3 piece=$4 typing=${5:-} start
  program_runs_for "$name" || return 0
  start_peer "$file" "$mode" "$piece" || { fail "$name: the peer owns the clipboard"; return; }
  expect_pasted "$name" "$file" 90
  if [ -n "$typing" ]; then
    start=$(now_ms)
    xdotool key End 7
    wait_until 3 eval "box_ends_with 7 || program_ended" || true
    check "$name: a digit typed after it shows (in $(($(now_ms) - start)) ms)" box_ends_with 7
    cp "$file" "$work/typed.txt"
    printf 7 >>"$work/typed.txt"
    file="$work/typed.txt"
  fi
  key_at F7 123 234
  wait_until 3 control_text_is 编辑框2 234 || true
  expect_eq "$name: F7 then captures the pointer" "123 234" \
    "$(control_text 编辑框1) $(control_text 编辑框2)"
  expect_copied "$name" "$file"
  kill "$peer_pid" 2>/dev/null || true
}

xclip_case() {
  local name=$1 file=$2
  program_runs_for "$name" || return 0
  xclip -selection clipboard <"$file" >/dev/null 2>&1
  expect_pasted "$name" "$file" 30
}

# An owner that falls silent after two pieces leaves the box as it was; the next paste works.
stalled_owner() {
  local before="$work/before.txt"
  program_runs_for "a stalled INCR paste" || return 0
  box_text_to "$before"
  start_peer "$work/1m.txt" incr 65536 2 || { fail "stalling peer owns the clipboard"; return; }
  paste_into_box
  sleep 1
  check "a stalled INCR paste leaves the program running" process_running "$pindrel_pid"
  check "a stalled INCR paste leaves 编辑框5 as it was" box_shows "$before"
  xclip_case "a paste after a stalled one" "$work/60k.txt"
  kill "$peer_pid" 2>/dev/null || true
}

# While the program serves its 32 MiB text through INCR, the requestor destroys its window.
vanishing_requestor() {
  program_runs_for "a requestor vanishing" || return 0
  check "a requestor vanishes in the middle of our INCR transfer" \
    eval "timeout 20 '$x11_tools/clipboard_peer' vanish >/dev/null"
  sleep 0.3
  check "the program still runs after the requestor vanished" process_running "$pindrel_pid"
  expect_copied "after the vanished requestor" "$1"
}

mkdir -p "$work"
build_pindrel >/dev/null
build_suite_clients
build_x11_clients "$suite_dir/clipboard_peer.cc"
start_xvfb
# Each case pastes a text of its own, so that none finds its text in the box already.
make_digits "$work/1m.txt" "$mebibyte"
make_digits "$work/1m_xclip.txt" "$mebibyte"
make_digits "$work/1m_pieces.txt" "$mebibyte"
make_digits "$work/32m.txt" $((32 * mebibyte))
make_digits "$work/32m_pieces.txt" $((32 * mebibyte))
make_digits "$work/60k.txt" 60000
make_digits "$work/300k.txt" 300000

if start_pindrel "$work/pindrel.log"; then
  pass "the program shows its window"
  xclip_case "60,000 digits from xclip" "$work/60k.txt"
  xclip_case "300,000 digits from xclip right after" "$work/300k.txt"
  xclip_case "1 MiB from xclip, which sends it through INCR" "$work/1m_xclip.txt"
  paste_case "1 MiB in one transfer" "$work/1m.txt" whole "$mebibyte" type
  paste_case "1 MiB through INCR" "$work/1m_pieces.txt" incr 65536 type
  paste_case "32 MiB in one transfer" "$work/32m.txt" whole $((4 * mebibyte))
  vanishing_requestor "$work/32m.txt"
  paste_case "32 MiB through INCR" "$work/32m_pieces.txt" incr $((4 * mebibyte))
  stalled_owner
  check "no X error reported ($(grep -c 'X error' "$work/pindrel.log") lines)" \
    eval "! grep -q 'X error' '$work/pindrel.log'"
  xdotool key Escape
  wait_exit "$pindrel_pid" 5
  expect_eq "Esc still ends the program" 0 "$exit_code"
else
  fail "the program shows its window"
fi
finish_suite
