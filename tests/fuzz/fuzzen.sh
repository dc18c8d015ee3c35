#!/usr/bin/env bash
# Builds a fuzz target with clang in build-fuzz/ and runs it:
#   tests/fuzz/fuzzen.sh highscore|bild [libFuzzer arguments, e.g. -max_total_time=10]
# New inputs are kept in build-fuzz/korpus/<target>/, which grows from run to run; the seeds are
# only read. The highscore file's inputs are capped at 1 KiB, twice the largest table the game
# writes, and seeded from tests/fuzz/saat/; the pictures' at 16 KiB, above the largest picture
# file the game ships beside it, and seeded with those, system/gfx/. A picture's decoding may
# take no more than 16 MB at once: the largest place's twin needs 125 KB.
set -euo pipefail
cd "$(dirname "$0")/../.."

ziel=${1:?"which target: highscore or bild"}
shift
case "$ziel" in
highscore) grenzen=(-max_len=1024) saat=tests/fuzz/saat ;;
bild) grenzen=(-max_len=16384 -malloc_limit_mb=16) saat=system/gfx ;;
*)
  echo "unknown fuzz target: $ziel" >&2
  exit 2
  ;;
esac

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFALBRIK_GUI=OFF -DFALBRIK_FUZZ=ON -DBUILD_TESTING=ON -DFALBRIK_WERROR=ON >/dev/null
cmake --build build-fuzz --target "${ziel}_fuzz"
mkdir -p "build-fuzz/korpus/$ziel"
exec "build-fuzz/tests/fuzz/${ziel}_fuzz" "${grenzen[@]}" -print_final_stats=1 "$@" \
  "build-fuzz/korpus/$ziel" "$saat"
