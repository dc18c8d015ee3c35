#!/usr/bin/env bash
# Installs the build into a scratch folder as a package would (DESTDIR, prefix /usr), plays one
# game with the installed program as a new player would (spielablauf.sh with E2E_INSTALLIERT=1),
# and checks that nothing was written beside the installation.
#
# usage: installation.sh BUILD_DIR PICTURE_CHECKER PLAN SOURCE_DIR FAILURE_DIR
set -euo pipefail

bau=$(realpath "$1")
ziel=$(mktemp -d "${TMPDIR:-/tmp}/falbrik-installation.XXXXXX")
trap 'rm -rf "$ziel"' EXIT

DESTDIR=$ziel cmake --install "$bau" --prefix /usr >"$ziel.log" 2>&1 ||
    { cat "$ziel.log" >&2; rm -f "$ziel.log"; exit 1; }
rm -f "$ziel.log"
programm=$ziel/usr/games/falbrik
[ -x "$programm" ] || { echo "FAILED: no executable at usr/games/falbrik" >&2; exit 1; }

inhalt() { (cd "$ziel" && find . -printf '%y %p %s %T@\n' | sort); }
vorher=$(inhalt)
E2E_INSTALLIERT=1 "$(dirname "$0")/spielablauf.sh" "$programm" "$2" "$3" "$4" "$5"
if [ "$(inhalt)" != "$vorher" ]; then
    echo "FAILED: the game wrote beside its installation:" >&2
    diff <(echo "$vorher") <(inhalt) >&2 || true
    exit 1
fi
echo "nothing written beside the installation"
