#!/usr/bin/env bash
# Builds Pindrel and runs every test: the format check, the unit tests, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, a bounded fuzzing run of the text conversions,
# and the round trip of every 32-bit integer through its text (about 80 s on two cores).
# Ends with one line "N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
fuzz_seconds=${PINDREL_FUZZ_SECONDS:-60}
passed=0
failed=0

# Runs one build's tests and adds its counts to the totals.
run_ctest() {
  local build=$1 log
  log=$(mktemp)
  if ctest --test-dir "$build" -j "$jobs" --output-on-failure >"$log" 2>&1; then :; fi
  grep -E "tests passed|tests failed|Failed|\*\*\*" "$log" | tail -20
  local summary total bad
  summary=$(grep -E "[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+" "$log" | tail -1)
  if [ -z "$summary" ]; then
    cat "$log"
    failed=$((failed + 1))
  else
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
    bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  fi
  rm -f "$log"
}

echo "== format check"
if git ls-files '*.cc' '*.h' | xargs clang-format --dry-run --Werror; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

echo "== unit tests"
cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build/debug -j "$jobs"
run_ctest build/debug

echo "== unit tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPINDREL_SANITIZE=ON >/dev/null
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest build/sanitize

echo "== fuzzing the text conversions for ${fuzz_seconds} s"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DPINDREL_TESTS=OFF -DPINDREL_FUZZ=ON >/dev/null
cmake --build build/fuzz -j "$jobs"
mkdir -p build/fuzz/corpus
if build/fuzz/tests/fuzz/text_fuzz -max_total_time="$fuzz_seconds" -print_final_stats=1 \
    build/fuzz/corpus tests/fuzz/seeds >build/fuzz/fuzz.log 2>&1; then
  tail -3 build/fuzz/fuzz.log
  passed=$((passed + 1))
else
  tail -40 build/fuzz/fuzz.log
  failed=$((failed + 1))
fi

echo "== every 32-bit integer through its text and back"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPINDREL_TESTS=OFF \
  -DPINDREL_BENCHMARKS=ON >/dev/null
cmake --build build/bench -j "$jobs"
if build/bench/bench/text_int_sweep; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
