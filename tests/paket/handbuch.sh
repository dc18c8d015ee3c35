#!/usr/bin/env bash
# Renders the built manual page as man shows it at 80 and 60 columns and fails on any line that
# ends in a hyphen: a word, and above all a path, split there cannot be copied whole.
#
# usage: handbuch.sh MANUAL_PAGE
set -euo pipefail

fehler=0
for breite in 80 60; do
    seite=$(MANWIDTH=$breite man -l -P cat "$1")
    [ -n "$seite" ] || { echo "FAILED: man printed nothing for $1" >&2; exit 1; }
    # groff's hyphen is U+2010 in UTF-8 output, the ASCII one elsewhere.
    if getrennt=$(grep -n -E '(-|‐)$' <<<"$seite"); then
        echo "FAILED: at $breite columns these lines end in a hyphen:" >&2
        echo "$getrennt" >&2
        fehler=1
    fi
done
exit $fehler
