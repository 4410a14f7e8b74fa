#!/usr/bin/env bash
# The emulated launcher's --open-editor, --open-options, --open-midi-map and
# --open-engineering-panel, seen from outside:
# a request that names nothing is refused before the window opens, and one
# that opens nothing (no editor in this build) ends the program with a
# message and its own exit code instead of leaving an empty window up; one
# that opens says so and leaves its window up.
#
#   launcher-open-test.sh LAUNCHER editors|panel
#
# Each start of the program under the sanitizers takes seconds, so the
# requests come in two halves that run as two tests: the editor, options and
# MIDI map requests, and the engineering panel's.
set -uo pipefail
launcher=$1
half=${2:?editors or panel}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config
failed=0

# expect CODE TEXT ARGS...: the launcher exits with CODE and prints TEXT.
expect() {
  local want=$1 text=$2
  shift 2
  local out code
  out=$("$@" 2>&1)
  code=$?
  if [ "$code" -ne "$want" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL: $* exited $code (expected $want) and printed:" >&2
    echo "$out" >&2
    echo "(expected it to say: $text)" >&2
    failed=1
  else
    echo "ok: $* -> $code"
  fi
}

if [ "$half" = editors ]; then
expect 2 "model 999 has no offline editor" "$launcher" --open-editor 999@offline
expect 2 "\"abc\" is no model number" "$launcher" --open-editor abc 262
expect 2 "hardware options open only for a plugged device" "$launcher" --open-options 262@hub hub
expect 2 "--open-editor needs a model" "$launcher" --open-editor
expect 2 "the MIDI map editor opens only for a plugged device" "$launcher" --open-midi-map 240@offline
expect 2 "--open-midi-map needs a model" "$launcher" --open-midi-map
# These start the program on a display of their own.
expect 2 "no plugged device is of model 250" xvfb-run -a -s "-screen 0 1280x800x24" "$launcher" --open-editor 250 262
expect 3 "the editor of model 163 did not open" xvfb-run -a -s "-screen 0 1280x800x24" "$launcher" --open-editor 163 163
expect 2 "no plugged device is of model 250" xvfb-run -a -s "-screen 0 1280x800x24" "$launcher" --open-midi-map 250 262
# The hub keeps no MIDI map of its own: the main window's command opens nothing.
expect 3 "the MIDI map editor of model 164 did not open" xvfb-run -a -s "-screen 0 1280x800x24" "$launcher" --open-midi-map 164 hub
exit $failed
fi

# expect_opened ARGS...: the launcher, started on a display of its own, says
# that the request opened (it does once the window shows) and is then stopped
# with its display.
expect_opened() {
  local log pid
  log=$(mktemp -p "$home")
  setsid xvfb-run -a -s "-screen 0 1280x800x24" "$@" >"$log" 2>&1 &
  pid=$!
  if timeout 60 bash -c 'until grep -qF "orvel-desktop-emulated: opened" "$1"; do
      kill -0 "$2" 2>/dev/null || exit 1; sleep 0.2; done' _ "$log" "$pid"; then
    echo "ok: $* -> opened"
  else
    echo "FAIL: $* did not say it opened; it printed:" >&2
    cat "$log" >&2
    failed=1
  fi
  kill -- "-$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

expect 2 "the engineering panel opens for a plugged device or none" "$launcher" --open-engineering-panel 262@hub 262
expect 2 "no plugged device is of model 263" xvfb-run -a -s "-screen 0 1280x800x24" "$launcher" --open-engineering-panel 263 262
expect_opened "$launcher" --open-engineering-panel 262 262
expect 2 "is no reverb algorithm" "$launcher" --open-engineering-panel 262:13 262
expect_opened "$launcher" --open-engineering-panel none:3
exit $failed
