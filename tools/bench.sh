#!/usr/bin/env bash
# Builds the benchmarks in an optimised configuration and runs them.
# Arguments are passed to the benchmark program (e.g. --benchmark_filter=Flash).
# A benchmark over its budget reports an error; the run then exits with 1.
# The GUI benchmarks (pane paint, start-up) need a display: without one the
# script runs itself under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
tools/setup.sh test
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_TESTS=ON -DORVEL_BENCH=ON
cmake --build build/bench --target orvel-bench
results=build/bench/results.json
# The cloud benchmark reads from the tests' own service when this machine can
# run it; without it that benchmark is left out.
cloud_state=build/bench/cloud-server.state
cloud_status=0
tests/cloud-server/fixture.sh start "$cloud_state" || cloud_status=$?
if [ "$cloud_status" -eq 0 ]; then
  trap 'tests/cloud-server/fixture.sh stop "$cloud_state"' EXIT
  tests/cloud-server/with-service.sh "$cloud_state" \
    build/bench/bench/orvel-bench --benchmark_out="$results" --benchmark_out_format=json "$@"
elif [ "$cloud_status" -eq 77 ]; then
  echo "bench: the cloud service cannot run here; its benchmark is left out" >&2
  build/bench/bench/orvel-bench --benchmark_out="$results" --benchmark_out_format=json "$@"
else
  exit "$cloud_status"
fi
if grep -q '"error_occurred": true' "$results"; then
  echo "bench: some benchmarks failed or went over budget:" >&2
  grep -B2 -A1 '"error_occurred": true' "$results" | grep -E '"name"|"error_message"' >&2
  exit 1
fi
