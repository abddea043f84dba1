#!/usr/bin/env bash
# Cross-builds the Windows program with mingw-w64: build/windows/pindrel.exe, static, stripped, with
# its pictures, icon, libpng and zlib inside, and the Windows helpers of the end-to-end tests; then
# the download build/windows/pindrel-<version>-windows-x64.zip (the exe, a bilingual README.txt
# and LICENSE.txt, both with Windows line ends) and its SHA-256 beside it, in sha256sum's format.
#
#   bash scripts/build_windows.sh [BUILD_DIR [CMAKE_ARGUMENT...]]
#
# BUILD_DIR is build/windows unless given; the arguments after it go to CMake's configure step
# (scripts/test_windows_units.sh builds the unit tests this way, in a tree of their own).
#
# libpng for mingw is built from Debian's own source package, fetched once into build/third_party/
# through a private apt configuration there (the system's apt sources stay untouched); later runs
# reuse it. zlib comes from libz-mingw-w64-dev.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/setup.sh core windows

third_party=$root/build/third_party
mingw_prefix=$third_party/libpng-simplified-read
mingw_sysroot=/usr/x86_64-w64-mingw32
toolchain=$root/cmake/mingw-w64.cmake

# Debian's libpng source, unpacked with Debian's patches applied, into $third_party/libpng-source.
fetch_libpng_source() {
  local apt_dir=$third_party/apt codename uri version
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  uri=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  cat >"$apt_dir/sources/debian-source.sources" <<SOURCES
Types: deb-src
URIs: ${uri:-http://deb.debian.org/debian}
Suites: $codename
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  local apt_options=(
    -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  )
  apt-get "${apt_options[@]}" update -qq
  version=$(apt-cache "${apt_options[@]}" showsrc libpng1.6 | awk '/^Version:/ { print $2; exit }')
  rm -rf "$third_party/download" "$third_party/libpng-source"
  mkdir -p "$third_party/download"
  (cd "$third_party/download" && apt-get "${apt_options[@]}" source --download-only -qq "libpng1.6=$version")
  dpkg-source --no-check -x "$third_party"/download/libpng1.6_*.dsc "$third_party/libpng-source" >/dev/null
}

# A static, size-optimised libpng for mingw, installed into $mingw_prefix. libpng's own
# configuration for the simplified reading interface alone leaves out writing (and with it zlib's
# deflate), which the program never does.
build_libpng() {
  [ -f "$third_party/libpng-source/CMakeLists.txt" ] || fetch_libpng_source
  cmake -S "$third_party/libpng-source" -B "$third_party/libpng-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_C_FLAGS="-ffunction-sections -fdata-sections" \
    -DCMAKE_INSTALL_PREFIX="$mingw_prefix" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DDFA_XTRA="$third_party/libpng-source/contrib/conftest/s_read.dfa" \
    -DZLIB_LIBRARY="$mingw_sysroot/lib/libz.a" -DZLIB_INCLUDE_DIR="$mingw_sysroot/include" \
    >/dev/null
  cmake --build "$third_party/libpng-build" >/dev/null
  cmake --install "$third_party/libpng-build" >/dev/null
}

[ -f "$mingw_prefix/lib/libpng16.a" ] || build_libpng

build_dir=${1:-build/windows}
shift $(($# > 0 ? 1 : 0))
cmake -S . -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF \
  -DPINDREL_WARNINGS_AS_ERRORS=ON \
  -DCMAKE_CXX_FLAGS="-ffunction-sections -fdata-sections" \
  -DPNG_LIBRARY="$mingw_prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$mingw_prefix/include" \
  -DZLIB_LIBRARY="$mingw_sysroot/lib/libz.a" -DZLIB_INCLUDE_DIR="$mingw_sysroot/include" \
  "$@" >/dev/null
cmake --build "$build_dir"

echo "$build_dir/pindrel.exe: $(stat -c %s "$build_dir/pindrel.exe") bytes"

# Text for Notepad: CRLF line ends, and the read-me, which holds Chinese, UTF-8 with a byte order
# mark so that every Notepad reads it as UTF-8.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
download=pindrel-$version-windows-x64
contents=$build_dir/$download
rm -rf "$contents"
mkdir -p "$contents"
cp "$build_dir/pindrel.exe" "$contents/"
{
  printf '\xef\xbb\xbf'
  sed -e "s/@VERSION@/$version/" -e 's/$/\r/' packaging/windows/README.txt
} >"$contents/README.txt"
sed 's/$/\r/' LICENSE >"$contents/LICENSE.txt"
rm -f "$build_dir/$download.zip"
(cd "$contents" && cmake -E tar cf "../$download.zip" --format=zip pindrel.exe README.txt LICENSE.txt)
(cd "$build_dir" && sha256sum "$download.zip" >"$download.zip.sha256")
echo "$build_dir/$download.zip: $(stat -c %s "$build_dir/$download.zip") bytes"
