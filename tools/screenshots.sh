#!/usr/bin/env bash
# Writes one screenshot per window of the program, light and dark, at
# 1280x800, into a folder, for looking at: every editor on its emulated pedal
# and offline, every device's hardware options, the hub editor, the MIDI map
# editors and the engineering panel on each algorithm. Uses the emulated
# launcher of the test build (tools/test.sh builds it).
#
#   tools/screenshots.sh [--out DIR] [--jobs N] [--only PATTERN]
#
# --out     the folder (default screenshots/, created); files are named
#           <window>-<appearance>.png, e.g. editor-262-dark.png
# --jobs    pictures taken at once (default: the number of cores)
# --only    take only the pictures whose name contains PATTERN
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=screenshots
jobs=$(nproc)
only=""
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    *) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done
launcher="$here/build/test/tests/orvel-desktop-emulated"
if [ ! -x "$launcher" ]; then
  echo "screenshots: $launcher is missing; build it with tools/test.sh first" >&2
  exit 1
fi
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

editors="230 240 241 242 243 244 245 246 247 248 249 250 251 252 253 260 262 263 270"
options="163 164 165 240 244 247 248 249 250 251 252 260 262 263 270"
midimaps="248 262 263 270"

# name and launcher arguments, one picture per line
list() {
  for m in $editors; do
    echo "editor-$m --open-editor $m $m"
    echo "editor-$m-offline --open-editor $m@offline"
  done
  for m in $options; do
    echo "options-$m --open-options $m $m"
  done
  echo "hub-editor --open-editor 164 164"
  # the emulated hub's own pedals, and the foot controller (on the
  # controller only: it has no offline editor)
  for m in 225 243 250; do
    echo "editor-$m-hub --open-editor $m@hub 164"
  done
  echo "editor-165 --open-editor 165 165"
  for m in $midimaps; do
    echo "midi-map-$m --open-midi-map $m $m"
  done
  for a in $(seq 0 12); do
    echo "engineering-262-$a --open-engineering-panel 262:$a 262"
  done
}

failed=0
shoot() {
  local name=$1 appearance=$2
  shift 2
  # Each picture in a HOME of its own, so no saved window state carries over.
  local h="$home/$name-$appearance"
  mkdir -p "$h"
  if ! HOME="$h" XDG_CONFIG_HOME="$h/.config" "$here/tools/screenshot.sh" --out "$out/$name-$appearance.png" \
    --ready "orvel-desktop-emulated: opened" -- "$launcher" "--$appearance" "$@" >/dev/null 2>"$h/log"; then
    echo "screenshots: $name ($appearance) failed:" >&2
    cat "$h/log" >&2
    return 1
  fi
}

while read -r name args; do
  [ -n "$only" ] && [[ "$name" != *"$only"* ]] && continue
  for appearance in light dark; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
      wait -n || failed=1
    done
    # shellcheck disable=SC2086
    shoot "$name" "$appearance" $args &
  done
done < <(list)
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do
  wait -n || failed=1
done
echo "screenshots: written to $out" >&2
exit "$failed"
