#!/usr/bin/env bash
# Start-up benchmark: the time from process start until the main window is
# mapped, with a hub and three pedals plugged in (emulated, 1 ms per report),
# beside a minimal wxWidgets program measured in the same run and display.
# Both programs are started once untimed first, so the timed runs are warm
# (their files in the page cache). That first start of the program is also
# its first start in the temporary home (maximised, first-start size): it
# saves the window geometry, and every timed run is a start with that saved
# geometry.
# Prints both medians and their ratio; fails when the program takes more than
# 100 ms or more than twice the minimal program.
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
budget_ms=100
budget_ratio=2.0

minimal_app=(build/bench/bench/orvel-minimal-app)
program=(build/bench/tests/orvel-desktop-emulated --latency 1 164 262 248 250)

median() { sed -n 's/^median: \(.*\) ms$/\1/p'; }
# The timer stops a program as soon as its window is mapped, which can be
# before the program has saved its geometry; the program's warm-up start runs
# until the configuration file is there, so every timed run finds it.
config="$XDG_CONFIG_HOME/OrvelDesktop.conf"
echo "warm-up: one untimed start of each program"
"$timer" "Minimal App" 1 -- "${minimal_app[@]}" >/dev/null
"${program[@]}" >/dev/null 2>&1 &
first_start=$!
for _ in $(seq 300); do
  [ -f "$config" ] && break
  kill -0 "$first_start" 2>/dev/null || break
  sleep 0.1
done
kill "$first_start" 2>/dev/null || true
wait "$first_start" 2>/dev/null || true
if [ -f "$config" ]; then
  geometry="starts with the geometry saved by the first one"
else
  geometry="first starts (the warm-up start saved no geometry)"
fi

echo "minimal wxWidgets program:"
minimal=$("$timer" "Minimal App" "$runs" -- "${minimal_app[@]}" | tee /dev/stderr | median)
echo "Orvel Desktop, hub + three pedals at 1 ms per report, ${geometry}:"
measured=$("$timer" "Orvel Desktop" "$runs" -- "${program[@]}" | tee /dev/stderr | median)
ratio=$(echo "scale=2; $measured / $minimal" | bc)
echo "start-up: ${measured} ms (budget ${budget_ms} ms) against ${minimal} ms for the minimal program:" \
     "ratio ${ratio} (goal 1.2, budget ${budget_ratio})"
over=0
if [ "$(echo "$measured > $budget_ms" | bc)" -eq 1 ]; then
  echo "start-up over budget: ${measured} ms > ${budget_ms} ms" >&2
  over=1
fi
if [ "$(echo "$ratio > $budget_ratio" | bc)" -eq 1 ]; then
  echo "start-up over budget: ${ratio} x the minimal program > ${budget_ratio}" >&2
  over=1
fi
exit "$over"
