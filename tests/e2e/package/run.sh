#!/usr/bin/env bash
# The Debian package as a user gets it: built from the sources by scripts/package_deb.sh, checked
# by lintian, desktop-file-validate and appstreamcli, its files and Depends read, installed with
# apt-get, the installed /usr/bin/pindrel started on a private Xvfb until its window shows and
# ended with Esc, then purged, after which none of its files may remain. Ends with
# "N passed, N failed"; work files in build/e2e-package/.
set -euo pipefail
cd "$(dirname "$0")/../../.."
source tests/e2e/common.sh
source tests/e2e/x11/driver.sh

bash scripts/setup.sh core x11 package
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

work=$PWD/build/e2e-package
rm -rf "$work"
mkdir -p "$work"
bash scripts/package_deb.sh
version=$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)
deb=$PWD/build/pindrel_${version}_$(dpkg --print-architecture).deb
unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"

lintian_clean() {
  local status=0
  lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1 || status=$?
  grep -v "running with root privileges" "$work/lintian.txt" | sed 's/^/  lintian: /'
  [ "$status" -eq 0 ]
}
check "lintian finds no error in the package" lintian_clean

check "desktop-file-validate accepts the desktop entry" \
  desktop-file-validate "$unpacked/usr/share/applications/pindrel.desktop"
check "appstreamcli accepts the metainfo file" \
  appstreamcli validate --no-net "$unpacked/usr/share/metainfo/example.pindrel.Pindrel.metainfo.xml"

# Each hicolor icon is a PNG of the size its folder names.
icon_sizes_right() {
  local size file
  for size in 16 24 32 48 64 128 256; do
    file=$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/pindrel.png
    [ "$(identify -format '%m %wx%h' "$file" 2>/dev/null)" = "PNG ${size}x${size}" ] || {
      echo "  icon $file: $(identify -format '%m %wx%h' "$file" 2>&1)"
      return 1
    }
  done
}
check "the icons at 16, 24, 32, 48, 64, 128 and 256 pixels have their sizes" icon_sizes_right

# The manual pages are gzipped and render without a warning, in English and in Chinese.
manual_pages_render() {
  local page output
  for page in man1/pindrel.1.gz zh_CN/man1/pindrel.1.gz; do
    output=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
      "$unpacked/usr/share/man/$page" 2>&1 >/dev/null) || return 1
    [ -z "$output" ] || { echo "  $page: $output"; return 1; }
  done
}
check "both manual pages render without warnings" manual_pages_render

check "the copyright file is machine-readable and names the MIT licence" grep -q \
  "^Comment: The MIT License" "$unpacked/usr/share/doc/pindrel/copyright"
check "the Debian changelog is there, gzipped" \
  gzip -t "$unpacked/usr/share/doc/pindrel/changelog.Debian.gz"

# Depends holds the libraries dpkg-shlibdeps found the binary linked with, and a CJK font.
depends=$(dpkg-deb -f "$deb" Depends)
depends_on_all() {
  local dependency missing=0
  for dependency in "$@"; do
    grep -qE "(^|, )$dependency( \\(|,|$)" <<<"$depends" || {
      echo "  Depends lacks $dependency"
      missing=1
    }
  done
  [ "$missing" -eq 0 ]
}
check "Depends names the X11, fontconfig, libpng and C libraries" depends_on_all libc6 \
  libx11-6 libxtst6 libxft2 libxrandr2 libpng16-16 libfontconfig1
check "Depends names a CJK font" depends_on_all "fonts-wqy-microhei \\| fonts-noto-cjk"
recommends=$(dpkg-deb -f "$deb" Recommends)
check "Recommends names what a Wayland session's services need" grep -q \
  "xdg-desktop-portal, xdg-desktop-portal-kde | xdg-desktop-portal-gnome, pipewire" <<<"$recommends"
echo "  Depends: $depends"
echo "  package: $(stat -c %s "$deb") bytes, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"

export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -qq -o DPkg::Lock::Timeout=600 "$deb" >"$work/install.log" 2>&1 ||
  cat "$work/install.log"
installed() {
  dpkg-query -W -f='${Status} ${Version}' pindrel 2>/dev/null | grep -qx "install ok installed $version"
}
check "apt-get installs the package" installed
dpkg -L pindrel >"$work/files.txt" 2>/dev/null || true

first_version_line() {
  env -u DISPLAY /usr/bin/pindrel --version | head -1
}
expect_eq "the installed program says its version without a display" "pindrel ${version%-*}" \
  "$(first_version_line)"

start_xvfb
build_suite_clients
pindrel_program=/usr/bin/pindrel
check "the installed program shows its window" start_pindrel "$work/pindrel.log"
xdotool key Escape
wait_exit "$pindrel_pid" 5
expect_eq "Esc ends the installed program with status 0" 0 "$exit_code"

$sudo apt-get purge -y -qq -o DPkg::Lock::Timeout=600 pindrel >"$work/purge.log" 2>&1 ||
  cat "$work/purge.log"
package_gone() {
  ! dpkg -L pindrel >/dev/null 2>&1 && ! dpkg-query -W pindrel >/dev/null 2>&1
}
check "after the purge dpkg knows no pindrel" package_gone
# Every file and symbolic link the package had, and its own documentation folder, is gone.
nothing_left() {
  local path left=0
  while read -r path; do
    if [ -f "$path" ] || [ -L "$path" ]; then
      echo "  left behind: $path"
      left=1
    fi
  done <"$work/files.txt"
  [ -s "$work/files.txt" ] && [ ! -e /usr/share/doc/pindrel ] && [ "$left" -eq 0 ]
}
check "after the purge none of the package's files remain" nothing_left

finish_suite
