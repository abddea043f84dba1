#!/usr/bin/env bash
# The configure step on a machine that lacks a library, as a user sees it: each case hides one
# library from CMake's package search and checks that the step names the Debian package to install
# in one line, says how to install it, and shows no find module's own errors. Without the X11
# libraries, the default build leaves the X11 program out and goes on; asked for it, it stops.
# Ends with "N passed, N failed"; scratch builds in build/configure-messages/.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/e2e/common.sh

work=$PWD/build/configure-messages
rm -rf "$work"
mkdir -p "$work"

# name | arguments | outcome (stops, goes on) | the line that must be there
cases=(
  "libpng missing|-DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON|stops|missing: the Debian package libpng-dev"
  "GoogleTest missing|-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON|stops|missing: the Debian package libgtest-dev"
  "GoogleTest missing without tests|-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DBUILD_TESTING=OFF|goes on|"
  "Google Benchmark missing for the benchmarks|-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DPINDREL_BENCHMARKS=ON|stops|missing: the Debian package libbenchmark-dev"
  "FreeType missing|-DCMAKE_DISABLE_FIND_PACKAGE_Freetype=ON|stops|missing: the Debian package libfreetype-dev"
  "X11 missing by default|-DCMAKE_DISABLE_FIND_PACKAGE_X11=ON|goes on|missing: the Debian package libxtst-dev"
  "X11 missing when asked for|-DCMAKE_DISABLE_FIND_PACKAGE_X11=ON -DPINDREL_X11=ON|stops|missing: the Debian package libx11-dev"
)

index=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name arguments outcome line <<<"$entry"
  index=$((index + 1))
  status=0
  # shellcheck disable=SC2086
  cmake -S . -B "$work/$index" -G Ninja $arguments >"$work/$index.log" 2>&1 || status=$?
  got="goes on"
  [ "$status" -eq 0 ] || got=stops
  expect_eq "$name: the configure step $outcome" "$outcome" "$got"
  if [ -n "$line" ]; then
    check "$name: one line names the package" grep -qx "$line" "$work/$index.log"
    check "$name: the install command follows" grep -q "^install with: sudo apt-get install " \
      "$work/$index.log"
  fi
  if [ "$got" = stops ]; then
    check "$name: one error and no find module's messages" bash -c \
      "[ \$(grep -c 'CMake Error' '$work/$index.log') -eq 1 ] && ! grep -q 'Could NOT find' '$work/$index.log'"
  else
    check "$name: the build is generated" test -f "$work/$index/build.ninja"
  fi
  if [ "$got" = stops ] || [ -n "$line" ]; then
    sed 's/^/    /' "$work/$index.log" | grep -v "^    -- "
  fi
done

# Left out by default, the X11 program is not among the build's targets.
check "X11 missing by default: no X11 program is built" bash -c \
  "! grep -q '^build pindrel:' '$work/6/build.ninja'"

finish_suite
