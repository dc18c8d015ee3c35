#!/usr/bin/env bash
# Builds the Debian package of the game: a Release build with Debian's hardening flags, without
# the tests, packed by CPack. Checks it with lintian; the last line of output is the package's
# path. The same source gives the same bytes wherever and whenever it is built; --check proves it
# by building a second time from a copy in another folder and comparing the two packages.
#
# usage: package-deb.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1-}" in
  "") pruefen=false ;;
  --check) pruefen=true ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

source scripts/install-deps.sh
falbrik_install_missing paket

# Every date in the package is the latest changelog entry's: CPack gives it to every file and
# archive member, rcc to the pictures it embeds. A date the caller sets, as dpkg-buildpackage
# does, is kept.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l packaging/changelog -STimestamp)}
# CPack gives the members of the .deb archive modes from the umask.
umask 022

bau=build-deb
# CMake reads no CPPFLAGS, so the preprocessor's flags (_FORTIFY_SOURCE) go with the compiler's.
# reproducible=+all maps this folder to "." (-ffile-prefix-map), so that neither the debug
# information the build ID is computed over nor __FILE__ names the folder built in.
eval "$(DEB_BUILD_MAINT_OPTIONS='hardening=+all reproducible=+all' dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
rm -rf "$bau"
cmake -S . -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS="OWNER_READ;OWNER_WRITE;OWNER_EXECUTE;GROUP_READ;GROUP_EXECUTE;WORLD_READ;WORLD_EXECUTE"
cmake --build "$bau" -j "$(nproc)"
(cd "$bau" && cpack -G DEB)
paket=$(realpath "$(ls "$bau"/falbrik_*.deb)")

# lintian warns when run as root, so root hands it to nobody, with a copy nobody can read.
if [ "$(id -u)" -eq 0 ]; then
  lesbar=$(mktemp -d)
  trap 'rm -rf "$lesbar"' EXIT
  cp "$paket" "$lesbar"
  chmod -R a+rX "$lesbar"
  (cd / && runuser -u nobody -- lintian --fail-on error "$lesbar/$(basename "$paket")")
else
  lintian --fail-on error "$paket"
fi

if $pruefen; then
  scripts/check-reproducible.sh "$paket"
fi
echo "$paket"
