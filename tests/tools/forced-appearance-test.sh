#!/usr/bin/env bash
# The emulated launcher's --dark and --light: started with devices named after
# the option, the main window shows the frame palette of that appearance where
# no pane is docked (right of "Connections"), whatever the desktop shows.
#
#   forced-appearance-test.sh SCREENSHOT_TOOL LAUNCHER OUT_DIR
set -euo pipefail
shot=$1
launcher=$2
out_dir=$3

# A first start (a configuration folder of its own) maximises the window on
# the 1280 x 800 screen: "Connections" takes the left 240 pixels, "Presets"
# the right 400 or the more its content needs, the empty editor notebook the
# middle.
x=520
y=420
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config

# One screenshot; 0 when the pixel has the expected colour.
shoot() {
  local option=$1 r=$2 g=$3 b=$4 png=$5
  "$shot" --out "$png" -- "$launcher" "$option" 262 164 >/dev/null
  local rgb
  rgb=$(convert "$png" -format "%[fx:int(255*p{$x,$y}.r)] %[fx:int(255*p{$x,$y}.g)] %[fx:int(255*p{$x,$y}.b)]" info:)
  read -r pr pg pb <<<"$rgb"
  for pair in "$pr:$r" "$pg:$g" "$pb:$b"; do
    local got=${pair%%:*} want=${pair##*:}
    if [ $((got > want ? got - want : want - got)) -gt 3 ]; then
      echo "$option: pixel ($x,$y) is ($pr,$pg,$pb), expected ($r,$g,$b); see $png" >&2
      return 1
    fi
  done
  echo "$option: ($pr,$pg,$pb)"
}

# A loaded machine can take the picture before the window's first paint:
# a wrong colour is taken again, a few times, before it counts.
check() {
  local option=$1 png="$out_dir/forced-appearance$1.png"
  for _ in 1 2 3; do
    if shoot "$@" "$png"; then
      return 0
    fi
  done
  return 1
}

check --dark 30 29 32
check --light 224 224 224
