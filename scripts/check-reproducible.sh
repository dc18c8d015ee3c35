#!/usr/bin/env bash
# Builds the Debian package a second time, from a copy of the source in another folder, later, in
# another time zone and under another umask than the first build, and fails unless both packages
# have the same bytes. package-deb.sh --check calls it with the package of its own build.
#
# usage: check-reproducible.sh PACKAGE
set -euo pipefail
cd "$(dirname "$0")/.."
erstes=$1

ablage=$(mktemp -d "${TMPDIR:-/tmp}/falbrik-zweitbau.XXXXXX")
# Removed however the script ends, but for the second build when it is needed for diagnosis.
behalten=0
trap '[ "$behalten" -eq 1 ] || rm -rf "$ablage"' EXIT
kopie=$ablage/quelle
mkdir "$kopie"
# What the first build saw, less the ignored build folders, with the files dated now as in a
# fresh clone.
git ls-files -z --cached --others --exclude-standard |
  tar --null --files-from=- --ignore-failed-read -cf - | tar -xmf - -C "$kopie"

echo "Building the package a second time in $kopie (log: $ablage/bau.log) ..."
if ! (umask 002 && TZ=JST-9 "$kopie/scripts/package-deb.sh") >"$ablage/bau.log" 2>&1; then
  tail -n 30 "$ablage/bau.log" >&2
  behalten=1
  echo "FAILED: the second build failed; its log is $ablage/bau.log" >&2
  exit 1
fi
zweites=$(tail -n 1 "$ablage/bau.log")

sha256sum "$erstes" "$zweites"
if ! cmp -s "$erstes" "$zweites"; then
  behalten=1
  echo "FAILED: the two builds differ; diffoscope $erstes $zweites shows where" >&2
  exit 1
fi
echo "Reproducible: both builds gave the same bytes."
