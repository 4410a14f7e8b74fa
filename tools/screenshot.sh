#!/usr/bin/env bash
# Starts a program on a virtual X display, waits until its window is mapped,
# writes a PNG of the screen and stops the program.
#
#   tools/screenshot.sh [--out FILE] [--title TITLE] [--ready TEXT] [--size WxH] [--wait SECONDS] -- PROGRAM [ARGS...]
#
# --title names the window to wait for (default "Orvel Desktop"); the command
# fails when no such window appears within --wait seconds (default 30).
# --ready also waits for a line of the program's output (the emulated
# launcher prints "orvel-desktop-emulated: opened" once its --open-editor,
# --open-options or --open-midi-map request is done). --size sets the screen
# (default 1280x800).
set -euo pipefail

out=screenshot.png
title="Orvel Desktop"
wait_s=30
ready=""
size=1280x800
while [ $# -gt 0 ]; do
  case "$1" in
    --out) out=$2; shift 2 ;;
    --title) title=$2; shift 2 ;;
    --wait) wait_s=$2; shift 2 ;;
    --ready) ready=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
if [ $# -eq 0 ]; then
  echo "usage: $0 [--out FILE] [--title TITLE] [--ready TEXT] [--size WxH] [--wait SECONDS] -- PROGRAM [ARGS...]" >&2
  exit 2
fi

if [ -z "${ORVEL_SCREENSHOT_DISPLAY:-}" ]; then
  # Run again inside a display of our own, whatever display the caller has.
  exec env ORVEL_SCREENSHOT_DISPLAY=1 xvfb-run -a -s "-screen 0 ${size}x24" \
    "$0" --out "$out" --title "$title" --ready "$ready" --wait "$wait_s" -- "$@"
fi

# A window manager draws the title bars, so the picture shows the window titles.
wm_pid=""
if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  sleep 0.5
fi

log=$(mktemp)
"$@" >"$log" 2>&1 &
pid=$!
cleanup() {
  kill "$pid" $wm_pid 2>/dev/null || true
  wait "$pid" $wm_pid 2>/dev/null || true
  rm -f "$log"
}
trap cleanup EXIT

if ! timeout "$wait_s" xdotool search --sync --onlyvisible --name "^${title}\$" >/dev/null; then
  echo "no window titled \"$title\" appeared within ${wait_s} s; program output:" >&2
  cat "$log" >&2
  exit 1
fi
if [ -n "$ready" ] && ! timeout "$wait_s" bash -c 'until grep -qF -- "$1" "$2"; do sleep 0.2; done' _ "$ready" "$log"; then
  echo "the program did not print \"$ready\" within ${wait_s} s; program output:" >&2
  cat "$log" >&2
  exit 1
fi
sleep 1  # let it paint
import -window root "$out"
echo "$out"
