#!/usr/bin/env bash
# Start-up benchmark: the time from process start until the main window is
# mapped, with a hub and three pedals plugged in (emulated, 1 ms per report),
# beside a minimal wxWidgets program measured in the same run and display.
# Prints both medians and their ratio; fails above the budget of twice the
# minimal program.
#   tools/startup-bench.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}
if [ -z "${ORVEL_STARTUP_DISPLAY:-}" ]; then
  tools/setup.sh test
  cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_TESTS=ON -DORVEL_BENCH=ON >/dev/null
  cmake --build build/bench --target orvel-startup-timer orvel-minimal-app orvel-desktop-emulated
  exec env ORVEL_STARTUP_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$runs"
fi
timer=build/bench/bench/orvel-startup-timer
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"

median() { sed -n 's/^median: \(.*\) ms$/\1/p'; }
echo "minimal wxWidgets program:"
minimal=$("$timer" "Minimal App" "$runs" -- build/bench/bench/orvel-minimal-app | tee /dev/stderr | median)
echo "Orvel Desktop, hub + three pedals at 1 ms per report:"
program=$("$timer" "Orvel Desktop" "$runs" -- build/bench/tests/orvel-desktop-emulated --latency 1 164 262 248 250 |
          tee /dev/stderr | median)
ratio=$(echo "scale=2; $program / $minimal" | bc)
echo "start-up: ${program} ms against ${minimal} ms for the minimal program: ratio ${ratio} (goal 1.2, budget 2.0)"
if [ "$(echo "$ratio > 2.0" | bc)" -eq 1 ]; then
  echo "start-up over budget" >&2
  exit 1
fi
