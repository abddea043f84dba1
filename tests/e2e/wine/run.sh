#!/usr/bin/env bash
# End-to-end suite of the Windows program: builds pindrel.exe and the suite's two helpers, then
# starts the real program under Wine on a private 1920 x 1080 X server and drives it from outside
# with xdotool, reading it through the probe, its clicks through the click recorder, and its
# pixels through screenshots. Ends with "N passed, N failed"; work files in build/e2e-wine/.
#
#   bash tests/e2e/wine/run.sh
# shellcheck source-path=SCRIPTDIR/../../..
set -euo pipefail
cd "$(dirname "$0")/../../.."
bash scripts/build_windows.sh

pindrel_exe=build/windows/pindrel.exe
probe_exe=build/windows/pindrel_probe.exe
recorder_exe=build/windows/pindrel_click_recorder.exe
e2e_dir=$PWD/build/e2e-wine
recorder_log=$e2e_dir/clicks.log
# Where the window sits when centred on the 1920 x 1080 screen.
window_x=766
window_y=433
rm -rf "$e2e_dir"
mkdir -p "$e2e_dir"

source tests/e2e/common.sh
source tests/e2e/wine/wine_env.sh
source tests/e2e/wine/programs.sh
source tests/e2e/wine/window.sh
source tests/e2e/wine/screen.sh
source tests/e2e/wine/expected.sh
source tests/e2e/wine/first_start.sh
source tests/e2e/wine/capture_and_click.sh
source tests/e2e/wine/second_copy.sh
source tests/e2e/wine/english_system.sh
source tests/e2e/wine/held_hotkeys.sh
source tests/e2e/wine/edit_keys.sh
source tests/e2e/wine/options.sh
source tests/e2e/wine/screen_scales.sh
source tests/e2e/wine/menu.sh

prepare_wine_prefix test
start_xvfb 1920x1080x24
wait_wineserver
start_wineserver
on_exit "timeout 30 wineserver -w"

# The recorder lies under the click range of the clicking scenario, and it is the Wine window
# that holds the keyboard focus whenever a key is pressed.
start_windows_program recorder "$recorder_exe" "Z:$recorder_log" 50 150 300 300
deadline=$((SECONDS + 30))
until grep -q '^ready' "$recorder_log" 2>/dev/null; do
  if [ "$SECONDS" -ge "$deadline" ]; then
    fail "the click recorder starts"
    finish_suite
  fi
  sleep 0.1
done
focus_window=$(xdotool search --onlyvisible --name '^pindrel click recorder$' | head -n 1)

run_scenario first_start
run_scenario capture_and_click
run_scenario second_copy
run_scenario english_system
run_scenario held_hotkeys
run_scenario edit_keys
run_scenario options
run_scenario screen_scales
run_scenario menu
finish_suite
