#!/usr/bin/env bash
# Builds the highscore file's fuzz target with clang in build-fuzz/ and runs it. The arguments go
# to libFuzzer, for instance -max_total_time=10 or -runs=10000000. New inputs are kept in
# build-fuzz/korpus/, which grows from run to run; the seeds in tests/fuzz/saat/ are only read.
# Inputs are capped at 1 KiB, twice the largest table the game writes.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFALBRIK_GUI=OFF -DFALBRIK_FUZZ=ON -DBUILD_TESTING=ON -DFALBRIK_WERROR=ON >/dev/null
cmake --build build-fuzz --target highscore_fuzz
mkdir -p build-fuzz/korpus
exec build-fuzz/tests/fuzz/highscore_fuzz -max_len=1024 -print_final_stats=1 "$@" \
  build-fuzz/korpus tests/fuzz/saat
