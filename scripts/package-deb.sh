#!/usr/bin/env bash
# Builds the Debian package of the game: a Release build with Debian's hardening flags, without
# the tests, packed by CPack. Checks it with lintian; the last line of output is the package's
# path.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
falbrik_install_missing paket

bau=build-deb
# CMake reads no CPPFLAGS, so the preprocessor's flags (_FORTIFY_SOURCE) go with the compiler's.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
rm -rf "$bau"
cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS="OWNER_READ;OWNER_WRITE;OWNER_EXECUTE;GROUP_READ;GROUP_EXECUTE;WORLD_READ;WORLD_EXECUTE"
cmake --build "$bau" -j "$(nproc)"
(cd "$bau" && cpack -G DEB)

paket=$(realpath "$(ls "$bau"/falbrik_*.deb)")
lintian --fail-on error "$paket"
echo "$paket"
