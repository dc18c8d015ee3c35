#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through ctest: first the
# full build, then every test again under ASan and UBSan, except the real-window runs, where
# the desktop's own libraries (D-Bus, the screen readers' bridge) leak at exit. Warnings are
# errors in both builds.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/install-deps.sh
falbrik_install_missing testen
command -v npm >/dev/null || falbrik_install_missing npm

jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DFALBRIK_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DFALBRIK_WERROR=ON \
  -DFALBRIK_GUI=ON -DFALBRIK_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" --label-exclude '^(e2e|a11y)$'

# The fuzz targets of the highscore file and the pictures, briefly; tests/fuzz/fuzzen.sh runs
# them for longer.
tests/fuzz/fuzzen.sh highscore -max_total_time=10
tests/fuzz/fuzzen.sh bild -max_total_time=10
