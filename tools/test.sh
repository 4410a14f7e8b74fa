#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test; the gui tests get a virtual
# display when there is none. Arguments are passed to ctest (e.g. -L unit).
# Each phase ends with a line "phase NAME: wall W s, CPU C s, load L" (CPU:
# the phase's processes, user and system; load: the 1-minute load average at
# its end), which tools/ci-time.sh reads.
set -euo pipefail
cd "$(dirname "$0")/.."

# User plus system seconds of every finished child process so far. `times`
# must run in this shell (a pipe or $(...) would ask a fresh subshell).
times_file=$(mktemp)
trap 'rm -f "$times_file"' EXIT
children_cpu() {
  times >"$times_file"
  cpu_now=$(awk 'NR == 2 { gsub(/[ms]/, " "); print $1 * 60 + $2 + $3 * 60 + $4 }' "$times_file")
}
phase_begin() {
  phase_name=$1
  phase_wall=$(date +%s.%N)
  children_cpu
  phase_cpu=$cpu_now
}
phase_end() {
  local now cpu load
  now=$(date +%s.%N)
  children_cpu
  cpu=$cpu_now
  read -r load _ </proc/loadavg
  awk -v n="$phase_name" -v w0="$phase_wall" -v w1="$now" -v c0="$phase_cpu" -v c1="$cpu" -v l="$load" \
    'BEGIN { printf "phase %s: wall %.0f s, CPU %.0f s, load %s\n", n, w1 - w0, c1 - c0, l }' >&2
}

phase_begin set-up
tools/setup.sh test
phase_end

phase_begin build
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVEL_SANITIZE=ON -DORVEL_TESTS=ON -DORVEL_BENCH=ON
cmake --build build/test
phase_end

# strict_string_checks makes the sanitizer check every C string the
# program's own text handling passes to the C library; the gui suites turn it
# off again (cmake/RegisterSuites.cmake), where it only slows the toolkit's
# start-up by seconds in every suite.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# No screen reader listens on a test display: the toolkit's accessibility
# bridge would follow every widget a test makes and shows, seconds of CPU in
# the suites that build large windows (tests/support/own-display.sh, which
# runs the gui suites, sets it too).
export NO_AT_BRIDGE=1
ctest_cmd=(ctest --test-dir build/test --output-on-failure -j "$(nproc)" "$@")
if [ -z "${DISPLAY:-}" ]; then
  ctest_cmd=(xvfb-run -a -s "-screen 0 1280x800x24" "${ctest_cmd[@]}")
fi
phase_begin tests
status=0
"${ctest_cmd[@]}" || status=$?
phase_end
exit "$status"
