#!/usr/bin/env bash
# Installs what playing needs, builds the game (not the tests) and starts it from the repository
# root, where it finds its pictures under system/gfx/ and keeps system/highscore.fa. Once built,
# a start only checks the packages and lets the build tool see that nothing changed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/install-deps.sh
falbrik_install_missing spielen

# A build folder that ./test.sh configured with the tests stays as it is.
if [ ! -f build/build.ninja ]; then
  echo "Building FALBRIK for the first time, which takes a few minutes (log: build/erstbau.log) ..."
  mkdir -p build
  if ! { cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF &&
    cmake --build build -j "$(nproc)" --target falbrik; } >build/erstbau.log 2>&1; then
    tail -n 30 build/erstbau.log >&2
    rm -f build/build.ninja
    echo "The build failed; the whole log is in build/erstbau.log." >&2
    exit 1
  fi
fi
if ! ausgabe=$(cmake --build build -j "$(nproc)" --target falbrik 2>&1); then
  printf '%s\n' "$ausgabe" >&2
  exit 1
fi

exec ./build/gui/falbrik
