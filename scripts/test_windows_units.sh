#!/usr/bin/env bash
# Builds the unit tests for Windows with mingw-w64 (in build/windows-tests) and runs them under
# Wine with ctest, in the Wine prefix inside build/ that the Windows end-to-end suite uses.
#
#   bash scripts/test_windows_units.sh [CTEST_ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build_windows.sh build/windows-tests -DPINDREL_TESTS=ON

source tests/e2e/wine/wine_env.sh
prepare_wine_prefix
wait_wineserver
start_wineserver
ctest --test-dir build/windows-tests --output-on-failure "$@"
