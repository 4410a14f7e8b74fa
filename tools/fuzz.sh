#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs one for a while.
#   tools/fuzz.sh TARGET [SECONDS]     (no TARGET: lists them)
# fuzz/TARGET.dict and fuzz/seeds/TARGET/ are used when present.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh fuzz
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVEL_FUZZ=ON -DORVEL_TESTS=OFF -DORVEL_BENCH=OFF
if [ $# -eq 0 ]; then
  cmake --build build/fuzz
  find build/fuzz/fuzz -maxdepth 1 -type f -executable -printf '%f\n'
  exit 0
fi
cmake --build build/fuzz --target "$1"
mkdir -p "build/fuzz/corpus/$1" "build/fuzz/artifacts/$1"
# New inputs go into the build's corpus; fuzz/seeds/TARGET (when present) only seeds it,
# and fuzz/TARGET.dict (when present) is the dictionary. Crashing inputs land in
# build/fuzz/artifacts/TARGET/, not in the source tree.
extra=()
[ -f "fuzz/$1.dict" ] && extra+=("-dict=fuzz/$1.dict")
seeds=()
[ -d "fuzz/seeds/$1" ] && seeds+=("fuzz/seeds/$1")
exec "build/fuzz/fuzz/$1" -max_total_time="${2:-60}" -print_final_stats=1 "${extra[@]}" \
  -artifact_prefix="build/fuzz/artifacts/$1/" "build/fuzz/corpus/$1" "${seeds[@]}"
