#!/usr/bin/env bash
# Runs bildschirmleser.py against the built program: a scratch working folder holding the
# brick and button pictures, an X server, and a D-Bus session of its own, on which the AT-SPI
# bus starts when the program or the driver first asks for it.
#
# usage: bildschirmleser.sh PROGRAM SOURCE_DIR
set -euo pipefail

programm=$(realpath "$1")
quelle=$(realpath "$2")
source "$quelle/tests/gemeinsam/arbeitsverzeichnis.sh"
source "$quelle/tests/gemeinsam/xvfb.sh"

xvfb_pid=
aufraeumen() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
    fi
    wait 2>/dev/null || true
    rm -rf "$arbeit"
}
lege_arbeitsverzeichnis_an falbrik-a11y aufraeumen
kopiere_bilder "$quelle"

starte_xvfb "$arbeit" 1024x768x24
# Debian's own Python, which holds pyatspi, whatever else stands first on the path.
dbus-run-session -- /usr/bin/python3 "$quelle/tests/a11y/bildschirmleser.py" \
    "$programm" "$spielordner"
