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
# libpng and zlib for mingw are built, optimised for size, from Debian's own source packages,
# fetched once into build/third_party/ through a private apt configuration there (the system's apt
# sources stay untouched); later runs reuse them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

bash scripts/setup.sh core windows

third_party=$root/build/third_party
zlib_prefix=$third_party/zlib-inflate-small
png_prefix=$third_party/libpng-bgra-read
toolchain=$root/cmake/mingw-w64.cmake

# Debian's source of PACKAGE (the version in the main suite), unpacked with Debian's patches
# applied, into DIRECTORY.
fetch_debian_source() {
  local package=$1 directory=$2 apt_dir=$third_party/apt codename uri version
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
  version=$(apt-cache "${apt_options[@]}" showsrc "$package" | awk '/^Version:/ { print $2; exit }')
  rm -rf "$third_party/download-$package" "$directory"
  mkdir -p "$third_party/download-$package"
  (cd "$third_party/download-$package" &&
    apt-get "${apt_options[@]}" source --download-only -qq "$package=$version")
  dpkg-source --no-check -x "$third_party/download-$package"/*.dsc "$directory" >/dev/null
}

# A static zlib for mingw optimised for size, from Debian's source (the same version as
# libz-mingw-w64-dev), its library and headers copied into $zlib_prefix: zlib's own install step
# would build its DLL too, whose resource script Debian's source leaves out. Its CRC tables are
# computed at the first check instead of being stored in the program: libpng checks each chunk's
# CRC.
build_zlib() {
  [ -f "$third_party/zlib-source/CMakeLists.txt" ] ||
    fetch_debian_source zlib "$third_party/zlib-source"
  cmake -S "$third_party/zlib-source" -B "$third_party/zlib-build" -G Ninja -Wno-deprecated \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_C_FLAGS="-DDYNAMIC_CRC_TABLE" >/dev/null
  cmake --build "$third_party/zlib-build" --target zlibstatic >/dev/null
  mkdir -p "$zlib_prefix/lib" "$zlib_prefix/include"
  cp "$third_party/zlib-source/zlib.h" "$third_party/zlib-build/zconf.h" "$zlib_prefix/include/"
  cp "$third_party/zlib-build/libzlibstatic.a" "$zlib_prefix/lib/"
}

# A static, size-optimised libpng for mingw, installed into $png_prefix: libpng's simplified
# reading interface alone, reading into the one format the program asks for (BGRA), without
# error texts, which the program never shows. That leaves out writing (and with it zlib's
# deflate).
build_libpng() {
  [ -f "$third_party/libpng-source/CMakeLists.txt" ] ||
    fetch_debian_source libpng1.6 "$third_party/libpng-source"
  mkdir -p "$third_party/libpng-bgra-build"
  cat >"$third_party/libpng-bgra-build/bgra_read.dfa" <<'OPTIONS'
everything = off
option SIMPLIFIED_READ on
option FLOATING_ARITHMETIC on
option SIMPLIFIED_READ_BGR on
OPTIONS
  cmake -S "$third_party/libpng-source" -B "$third_party/libpng-bgra-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_C_FLAGS="-ffunction-sections -fdata-sections" \
    -DCMAKE_INSTALL_PREFIX="$png_prefix" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DDFA_XTRA="$third_party/libpng-bgra-build/bgra_read.dfa" \
    -DZLIB_LIBRARY="$zlib_prefix/lib/libzlibstatic.a" -DZLIB_INCLUDE_DIR="$zlib_prefix/include" \
    >/dev/null
  cmake --build "$third_party/libpng-bgra-build" >/dev/null
  cmake --install "$third_party/libpng-bgra-build" >/dev/null
}

[ -f "$zlib_prefix/lib/libzlibstatic.a" ] || build_zlib
[ -f "$png_prefix/lib/libpng16.a" ] || build_libpng

build_dir=${1:-build/windows}
shift $(($# > 0 ? 1 : 0))
configure() {
  cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF \
    -DPINDREL_WARNINGS_AS_ERRORS=ON \
    -DCMAKE_CXX_FLAGS="-ffunction-sections -fdata-sections" \
    -DPNG_LIBRARY="$png_prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$png_prefix/include" \
    -DZLIB_LIBRARY="$zlib_prefix/lib/libzlibstatic.a" -DZLIB_INCLUDE_DIR="$zlib_prefix/include" \
    "$@" >/dev/null
}
configure "$@"
# The toolchain picks GCC's thread variant by the tree's options, but CMake keeps the compiler
# the tree was first configured with: a tree built with the other variant starts afresh.
threads=$(sed -n 's/^PINDREL_MINGW_THREADS_CHOSEN:INTERNAL=//p' "$build_dir/CMakeCache.txt")
if ! grep -q -e "-g++-$threads\"" "$build_dir"/CMakeFiles/*/CMakeCXXCompiler.cmake; then
  configure --fresh "$@"
fi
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
