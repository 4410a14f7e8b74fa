#!/usr/bin/env bash
# Start-up benchmark: the time from process start until the main window is
# mapped, with a hub and three pedals plugged in (emulated, 1 ms per report),
# against a minimal wxWidgets program started in turn with it, run for run, in
# the same display, so both meet the same load of the machine.
# Both programs are started untimed first, so the timed runs are warm
# (their files in the page cache). That first start of the program is also
# its first start in the temporary home (maximised, first-start size): it
# saves the window geometry, and every timed run is a start with that saved
# geometry.
# Prints every run, both medians, their ratio, each program's CPU time until
# its window is mapped (all threads, and the GUI thread's) and the machine's
# load; fails when the program takes more than twice the minimal program.
#   tools/startup-bench.sh [RUNS]
# ORVEL_STARTUP_BUILD names a configured Release build directory to use
# instead of build/bench.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
build=${ORVEL_STARTUP_BUILD:-build/bench}
if [ -z "${ORVEL_STARTUP_DISPLAY:-}" ]; then
  if [ -z "${ORVEL_STARTUP_BUILD:-}" ]; then
    tools/setup.sh test
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVEL_TESTS=ON -DORVEL_BENCH=ON >/dev/null
  fi
  cmake --build "$build" --target orvel-startup-timer orvel-minimal-app orvel-desktop-emulated
  exec env ORVEL_STARTUP_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$runs"
fi
timer=$build/bench/orvel-startup-timer
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
budget_ratio=2.0
goal_ratio=1.5

minimal_app=("$build/bench/orvel-minimal-app")
program=("$build/tests/orvel-desktop-emulated" --latency 1 164 262 248 250)

# The timer stops a program as soon as its window is mapped, which can be
# before the program has saved its geometry; the program's warm-up start runs
# until the configuration file is there, so every timed run finds it.
config="$XDG_CONFIG_HOME/OrvelDesktop.conf"
echo "warm-up: untimed starts of each program"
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
"$timer" 1 1000 -- "Minimal App" "${minimal_app[@]}" -- "Orvel Desktop" "${program[@]}" >/dev/null

echo "minimal wxWidgets program and Orvel Desktop (hub + three pedals at 1 ms per report, ${geometry})," \
     "in turn; goal ${goal_ratio} x, budget ${budget_ratio} x:"
exec "$timer" "$runs" "$budget_ratio" -- "Minimal App" "${minimal_app[@]}" -- "Orvel Desktop" "${program[@]}"
