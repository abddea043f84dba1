#!/usr/bin/env bash
# Installs, with apt-get, whatever building and testing Pindrel needs on Debian 12. Quick when all
# of it is present already; never upgrades what is installed.
#
#   bash scripts/setup.sh [core] [windows] [x11] [package] [kde] [gnome]    (no argument: all)
#
# core: compilers, CMake with make and Ninja, GoogleTest, Google Benchmark, the fuzzer runtime,
# clang-format.
# windows: the mingw-w64 cross-toolchain, Wine and what its tests drive it with (libpng and zlib
# for it are built from Debian's sources by scripts/build_windows.sh).
# x11: the X11 libraries, fonts, Xvfb, the tools the X11 tests drive the program with, the
# window managers they run it under, and weston with XWayland for a Wayland session.
# package: the tools that build the Debian package and check it.
# kde, gnome: headless Wayland sessions of KDE Plasma and GNOME for the Wayland tests: the
# compositor with XWayland, its portals, PipeWire, and what the tests' own Wayland clients and
# D-Bus stand-ins are built and run with. Installed without the recommended packages, which
# bring fonts that would change the X11 tests' pictures.
set -euo pipefail

core=(
  cmake make ninja-build g++ clang libclang-rt-14-dev clang-format libpng-dev libfreetype-dev
  libfontconfig-dev fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
)
desktop_tests=(xvfb xauth xdotool x11-utils imagemagick fonts-wqy-microhei)
windows=(
  g++-mingw-w64-x86-64 wine wine64 fonts-wine locales dpkg-dev
  "${desktop_tests[@]}"
)
x11=(
  libx11-dev libxtst-dev libxft-dev libxrender-dev libfontconfig-dev libfreetype-dev libpng-dev
  libxrandr-dev libsystemd-dev libpipewire-0.3-dev pkg-config
  xclip x11-xserver-utils x11-xkb-utils tzdata uim-xim locales xfwm4 xfconf openbox metacity
  wmctrl dbus-daemon weston xwayland "${desktop_tests[@]}"
)
package=(dpkg-dev lintian desktop-file-utils appstream man-db gzip xvfb xauth xdotool)
wayland_tests=(
  xwayland pipewire xdg-desktop-portal dbus-daemon libwayland-dev libwayland-bin wayland-protocols
  gcc pkg-config python3-dbus python3-gi x11-utils xdotool "${x11[@]}"
)
kde=(
  kwin-wayland qtwayland5 libkf5globalaccel-bin xdg-desktop-portal-kde plasma-wayland-protocols
  "${wayland_tests[@]}"
)
gnome=(
  gnome-shell mutter gnome-settings-daemon dconf-service dconf-gsettings-backend libglib2.0-bin
  wireplumber xdg-desktop-portal-gnome python3-dbusmock "${wayland_tests[@]}"
)

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(core windows x11 package kde gnome)
packages=()
for group in "${groups[@]}"; do
  case "$group" in
    core) packages+=("${core[@]}") ;;
    windows) packages+=("${windows[@]}") ;;
    x11) packages+=("${x11[@]}") ;;
    package) packages+=("${package[@]}") ;;
    kde) packages+=("${kde[@]}") ;;
    gnome) packages+=("${gnome[@]}") ;;
    *) echo "setup: unknown group '$group' (core, windows, x11, package, kde, gnome)" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq -o DPkg::Lock::Timeout=600
$sudo apt-get install -y -qq --no-install-recommends --no-upgrade -o DPkg::Lock::Timeout=600 \
  "${missing[@]}"
