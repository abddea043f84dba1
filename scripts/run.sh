#!/usr/bin/env bash
# Builds Pindrel (installing what is missing) and starts it on this desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPINDREL_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
echo "Pindrel: the program's logic is built, but no desktop backend is built yet, so there is no"
echo "window to start. The Windows and X11 programs follow; 'bash scripts/test.sh' runs the tests."
exit 1
