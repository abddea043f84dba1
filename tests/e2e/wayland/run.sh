#!/usr/bin/env bash
# End-to-end tests in a headless Wayland desktop session: `run.sh kde` starts KWin with the KDE
# portals (kde.sh), `run.sh gnome` Mutter with the GNOME portals (gnome.sh). Each ends with
# "N passed, N failed".
set -euo pipefail
suite_dir=$(cd "$(dirname "$0")" && pwd)

case "${1:-}" in
  kde)
    exec bash "$suite_dir/kde.sh"
    ;;
  gnome)
    exec bash "$suite_dir/gnome.sh"
    ;;
  *)
    echo "usage: bash tests/e2e/wayland/run.sh kde|gnome" >&2
    exit 2
    ;;
esac
