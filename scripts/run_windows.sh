#!/usr/bin/env bash
# Builds the Windows program (installing what is missing) and starts it under Wine.
#
#   bash scripts/run_windows.sh
#
# With a display (DISPLAY set) Pindrel runs on it until it ends (Esc, or its close button), in a
# Wine prefix of its own, build/wine-prefix-desktop, whose windows the desktop's window manager
# looks after. Without one it runs for a few seconds on a private X server, in the test prefix,
# and leaves a screenshot of its window in build/windows/pindrel-screenshot.png.
# shellcheck source-path=SCRIPTDIR/..
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build_windows.sh
pindrel_exe=build/windows/pindrel.exe

if [ -n "${DISPLAY:-}" ]; then
  export WINEPREFIX="${WINEPREFIX:-$PWD/build/wine-prefix-desktop}"
  source tests/e2e/wine/wine_env.sh
  prepare_wine_prefix desktop
  echo "run_windows: starting Pindrel on $DISPLAY (F7/F8 mark the range, F9 clicks, Esc ends it)"
  exec wine "$pindrel_exe"
fi

source tests/e2e/wine/wine_env.sh
source tests/e2e/common.sh
screenshot=build/windows/pindrel-screenshot.png
echo "run_windows: no display (DISPLAY is not set), so Pindrel runs for a few seconds on a"
echo "private X server instead"
prepare_wine_prefix test
start_xvfb 1920x1080x24
wait_wineserver
start_wineserver
wine "$pindrel_exe" >/dev/null 2>&1 &
pid=$!
on_exit "kill $pid; wait $pid"

deadline=$((SECONDS + 30))
until window=$(xdotool search --onlyvisible --name '^PindrelV1\.0' 2>/dev/null | head -n 1) &&
  [ -n "$window" ]; do
  if [ "$SECONDS" -ge "$deadline" ]; then
    echo "run_windows: Pindrel's window did not appear within 30 s" >&2
    exit 1
  fi
  sleep 0.2
done
sleep 3
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$screenshot"
echo "run_windows: Pindrel ran; a screenshot of its window is in $screenshot"
