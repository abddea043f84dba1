#!/usr/bin/env bash
# Builds the unit tests for Windows with mingw-w64 (in build/windows-tests) and runs them under
# Wine with ctest, in a Wine prefix of their own inside build/ (set up like the end-to-end suite's,
# but apart from it, so neither run stops the other's Wine server). The backend's own tests create
# windows, so Wine gets a private X server.
#
#   bash scripts/test_windows_units.sh [CTEST_ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build_windows.sh build/windows-tests -DBUILD_TESTING=ON

export WINEPREFIX=$PWD/build/wine-prefix-units
source tests/e2e/common.sh
source tests/e2e/wine/wine_env.sh
start_xvfb
prepare_wine_prefix
wait_wineserver
start_wineserver
# The first program of a new prefix or X server waits for Wine's own services to start; done here,
# that wait stays out of ctest's test discovery, which gives each listing 5 seconds.
wine cmd.exe /c exit >/dev/null 2>&1 || true
# A test that fails runs once more: Wine rarely fails to start a test program at all (it ends at
# once, with no output), while a test that fails in its own right fails both times. A test that
# hangs is ended after five minutes; none takes more than a few seconds.
ctest --test-dir build/windows-tests --output-on-failure --repeat until-pass:2 --timeout 300 "$@"
