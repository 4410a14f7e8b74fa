#!/usr/bin/env bash
# Runs a GUI test binary on an X display of its own. Tests that give a
# window the keyboard focus or type real keys would otherwise share the
# focus with every other test running at the same time on one display, and
# a window shown by another test can take the focus in the middle of them.
# The server picks a free display number itself (-displayfd), so many of
# these can start at once.
set -euo pipefail

dir=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    # A server that lets the first signal pass (it was still settling on a
    # display number) must not hold the finished test for ever.
    for _ in $(seq 50); do
      kill -0 "$server" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
if ! read -r -t 60 number <"$dir/display"; then
  echo "own-display: the X server did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
export DISPLAY=":$number"
# No screen reader listens here: the toolkit's accessibility bridge would
# follow every widget the test makes and shows, seconds of CPU in the suites
# that build large windows.
export NO_AT_BRIDGE=1
status=0
"$@" || status=$?
exit "$status"
