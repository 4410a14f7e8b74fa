#!/usr/bin/env bash
# Times what CI does: `.ci/run` on a fresh clone of this repository's HEAD in a
# folder of its own, pinned to two cores, with an empty compiler cache and a
# fresh HOME. Prints the set-up, build and test phases, each as wall time,
# CPU time (user and system of the run's processes) and the machine's mean
# load over the phase, then the whole run and its slowest test processes.
#
#   tools/ci-time.sh [--cores LIST] [--cache DIR] [--keep]
#
#   --cores LIST  the cores to pin to (taskset's list; default: the first two
#                 this process may use)
#   --cache DIR   use DIR as the compiler cache as it is, instead of an empty
#                 one (a second run with the same DIR shows what a clone in
#                 another folder reuses)
#   --keep        keep the clone and its build (the folder is printed)
#
# Exits with .ci/run's status. Uncommitted changes are not in the clone.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

cores=""
cache=""
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --cores) cores=$2; shift 2 ;;
    --cache) cache=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    *) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
if [ -z "$cores" ]; then
  cores=$(python3 -c 'import os; print(",".join(str(c) for c in sorted(os.sched_getaffinity(0))[:2]))')
fi

work=$(mktemp -d /tmp/orvel-ci-time.XXXXXX)
sampler=""
cleanup() {
  [ -n "$sampler" ] && kill "$sampler" 2>/dev/null || true
  if [ "$keep" -eq 0 ]; then
    rm -rf "$work"
  else
    echo "ci-time: kept $work" >&2
  fi
}
trap cleanup EXIT

git clone -q "$here" "$work/repo"
mkdir -p "$work/home"
if [ -z "$cache" ]; then
  cache="$work/ccache"
fi
mkdir -p "$cache"

# The load average, every five seconds, for the phases' means.
(
  while :; do
    read -r load _ </proc/loadavg
    echo "$(date +%s) $load"
    sleep 5
  done
) >"$work/load" &
sampler=$!

echo "ci-time: $(git -C "$here" log -1 --format='%h %s' | cut -c1-80)" >&2
echo "ci-time: cores $cores of $(nproc --all), clone $work/repo, compiler cache $cache" >&2
start=$(date +%s)
echo "$start begin" >"$work/phases"
# A fresh HOME as on a new machine; the compiler cache where asked.
set +e
env -i PATH="$PATH" HOME="$work/home" LANG=C.UTF-8 CCACHE_DIR="$cache" TERM=dumb \
  taskset -c "$cores" bash "$work/repo/.ci/run" 2>&1 |
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$work/ci.log"
    case "$line" in
      "phase "*) echo "$(date +%s) $line" >>"$work/phases" ;;
    esac
  done
status=${PIPESTATUS[0]}
set -e
end=$(date +%s)
kill "$sampler" 2>/dev/null || true
sampler=""

echo
echo "ci-time: .ci/run exited $status after $((end - start)) s; log in $work/ci.log"
# Each phase line with the mean load between its start and its end.
awk -v loadfile="$work/load" '
  BEGIN { while ((getline l < loadfile) > 0) { split(l, f, " "); t[++n] = f[1]; v[n] = f[2] } }
  function mean(a, b,   i, s, c) { for (i = 1; i <= n; i++) if (t[i] >= a && t[i] <= b) { s += v[i]; c++ }
                                     return c ? sprintf("%.1f", s / c) : "n/a" }
  $2 == "begin" { prev = $1; next }
  {
    line = $0; sub(/^[0-9]+ /, "", line)
    match(line, /wall [0-9]+ s, CPU [0-9]+ s/)
    split(substr(line, RSTART, RLENGTH), w, " ")
    wall += w[2]; cpu += w[5]
    printf "%s, mean load %s\n", line, mean(prev, $1)
    prev = $1
  }
  END { printf "all phases: wall %d s, CPU %d s (%.1f core-minutes; limit 90)\n", wall, cpu, cpu / 60 }
' "$work/phases"

cost="$work/repo/build/test/Testing/Temporary/CTestCostData.txt"
if [ -f "$cost" ]; then
  echo "slowest test processes (wall seconds, each on one of the pinned cores):"
  awk '$1 == "---" { exit } NF == 3 { printf "%8.1f  %s\n", $3, $1 }' "$cost" | sort -rn | head -15
fi
if command -v ccache >/dev/null; then
  echo "compiler cache:"
  CCACHE_DIR="$cache" ccache -s | grep -Ei 'hits|misses' || true
fi
exit "$status"
