#!/usr/bin/env bash
# Builds the benchmarks in an optimised configuration and runs them.
# Arguments are passed to the benchmark program (e.g. --benchmark_filter=Flash).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh test
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_TESTS=ON -DORVEL_BENCH=ON
cmake --build build/bench --target orvel-bench
exec build/bench/bench/orvel-bench "$@"
