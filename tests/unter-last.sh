#!/usr/bin/env bash
# Runs ./test.sh beside a processor load, as when other builds share the machine, and ends the
# load by its pid afterwards. Exits with the status of ./test.sh.
# usage: tests/unter-last.sh [WORKERS]    (stress-ng --cpu WORKERS, 4 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/install-deps.sh
falbrik_install_missing last

arbeiter=${1:-4}
stress-ng --cpu "$arbeiter" --quiet &
last_pid=$!
trap 'kill "$last_pid" 2>/dev/null || true; wait "$last_pid" 2>/dev/null || true' EXIT

beginn=$SECONDS
status=0
./test.sh || status=$?
echo "./test.sh beside stress-ng --cpu $arbeiter: exit status $status after $((SECONDS - beginn)) s"
exit "$status"
