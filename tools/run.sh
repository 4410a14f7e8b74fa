#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the program.
# Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_TESTS=OFF -DORVEL_BENCH=OFF
cmake --build build/release
exec build/release/src/orvel-desktop "$@"
