#!/usr/bin/env bash
# Builds the benchmarks optimised and prints their figures: per-tick cost and heap use of the
# status and click ticks, the cost of reading numbers, the time to draw the skin's pictures at
# 1.25, 1.5 and 2 times the size, and the sweep of every 32-bit integer
# through its text and back (about a minute on two cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DPINDREL_BENCHMARKS=ON -DPINDREL_X11=OFF -DPINDREL_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/bench -j "$(nproc)"
build/bench/bench/core_bench
build/bench/bench/text_int_sweep
