#!/usr/bin/env bash
# Builds the Debian package of the X11 program, build/pindrel_<version>_<architecture>.deb, from
# the sources alone: compiled with Debian's build flags, installed into a staging tree by CMake,
# completed with the files Debian wants (copyright, changelog, control with the Depends that
# dpkg-shlibdeps finds for the binary, the libraries it opens at run time, and a CJK font) and
# packed by dpkg-deb.
#
#   bash scripts/package_deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh core x11 package
umask 022

# dpkg-shlibdeps wants the staged package at debian/<package> below the directory it runs in, its
# DEBIAN folder made, and a debian/control there that names the package.
work=build/package
stage=$work/debian/pindrel
version=$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)
architecture=$(dpkg --print-architecture)
package=build/pindrel_${version}_${architecture}.deb

# Debian's flags with every hardening feature, bindnow too.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$work/cmake" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_INSTALL_PREFIX=/usr -DPINDREL_X11=ON -DBUILD_TESTING=OFF \
  -DPINDREL_WARNINGS_AS_ERRORS=ON \
  -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$work/cmake"

# The changelog's upstream version and the program's own must agree.
program_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$work/cmake/CMakeCache.txt")
if [ "${version%-*}" != "$program_version" ]; then
  echo "package_deb: packaging/debian/changelog is at $version, the program at $program_version" >&2
  exit 1
fi

rm -rf "$stage"
DESTDIR=$root/$stage cmake --install "$work/cmake" --strip >/dev/null
strip --remove-section=.comment --remove-section=.note "$stage/usr/bin/pindrel"
find "$stage/usr/share/man" -type f -name '*.1' -exec gzip -9n {} +
doc=$stage/usr/share/doc/pindrel
install -d "$doc"
install -m 644 packaging/debian/copyright "$doc/copyright"
gzip -9n <packaging/debian/changelog >"$doc/changelog.Debian.gz"
install -D -m 644 packaging/debian/lintian-overrides "$stage/usr/share/lintian/overrides/pindrel"
mkdir -p "$stage/DEBIAN"

printf 'Source: pindrel\n\nPackage: pindrel\nArchitecture: any\n' >"$work/debian/control"
library_depends=$(cd "$work" && dpkg-shlibdeps -O -edebian/pindrel/usr/bin/pindrel |
  sed -n 's/^shlibs:Depends=//p')
[ -n "$library_depends" ] || { echo "package_deb: dpkg-shlibdeps found no library" >&2; exit 1; }
# Xft, and fontconfig through it, is opened at run time, for characters the program carries no
# glyphs of, so dpkg-shlibdeps cannot see it in the binary.
opened_depends="libxft2 (>> 2.1.1), libfontconfig1 (>= 2.12.6)"

installed_size=$(du -sk --exclude=DEBIAN "$stage" | cut -f1)
sed -e "s/@VERSION@/$version/" -e "s/@ARCHITECTURE@/$architecture/" \
  -e "s/@INSTALLED_SIZE@/$installed_size/" \
  -e "s/@DEPENDS@/$library_depends, $opened_depends, fonts-wqy-microhei | fonts-noto-cjk/" \
  packaging/debian/control.in >"$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"

dpkg-deb --root-owner-group -Zxz --build "$stage" "$package" >/dev/null
echo "$package: $(stat -c %s "$package") bytes; Depends: $(dpkg-deb -f "$package" Depends)"
