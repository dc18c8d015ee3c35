#!/usr/bin/env bash
# Installs what playing needs, builds the game (not the tests) and starts it from the repository
# root, where it finds its pictures under system/gfx/ and keeps system/highscore.fa. Once built,
# a start only checks the packages and lets the build tool see that nothing changed.
#   ./run.sh --web [port]   builds the browser edition instead and serves it on 127.0.0.1
#                           (port 8080 by default; docs/web.md)
set -euo pipefail
cd "$(dirname "$0")"
source scripts/install-deps.sh

if [ "${1:-}" = "--web" ]; then
  falbrik_install_missing web
  if [ ! -f build-web/build.ninja ]; then
    echo "Building the browser edition for the first time, which takes a few minutes (log: build-web/erstbau.log) ..."
    mkdir -p build-web
    if ! emcmake cmake -S web -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release >build-web/erstbau.log 2>&1; then
      tail -n 30 build-web/erstbau.log >&2
      rm -f build-web/build.ninja
      echo "The configuration failed; the whole log is in build-web/erstbau.log." >&2
      exit 1
    fi
  fi
  if ! ausgabe=$(cmake --build build-web -j "$(nproc)" 2>&1); then
    printf '%s\n' "$ausgabe" >&2
    exit 1
  fi
  exec node web/dienen.mjs build-web/site "${2:-8080}"
fi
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
