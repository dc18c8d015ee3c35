#!/usr/bin/env bash
# Installs what is missing, builds the game (not the tests) and starts it from the repository root,
# where it finds its pictures under system/gfx/ and keeps system/highscore.fa.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/install-deps.sh
falbrik_install_missing

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target falbrik

exec ./build/gui/falbrik
