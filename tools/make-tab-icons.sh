#!/usr/bin/env bash
# Draws the icons of the preset pane's Device and Cloud tabs: a pedal and a
# cloud, 24 x 24 and, for high-density screens, "@2" at 48 x 48, each plain
# (tab not chosen) and "Pressed" (tab chosen), for the light appearance in
# resources/Buttons and the dark one in resources/DarkMode/Buttons. The
# PNGs are committed; run this only to change the artwork. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p resources/Buttons resources/DarkMode/Buttons

# draw SHAPE SCALE COLOUR OUT: each drawing is given in 24 x 24 units and scaled.
draw() {
  local shape=$1 s=$2 colour=$3 out=$4 size=$((24 * $2))
  local common=(-size "${size}x${size}" xc:none -strokewidth "$s")
  case "$shape" in
    Device)
      # A pedal seen from above: a body with two knobs and a footswitch.
      convert "${common[@]}" -fill none -stroke "$colour" -strokewidth "$((2 * s))" \
        -draw "roundrectangle $((5*s)),$((2*s)) $((19*s)),$((22*s)) $((3*s)),$((3*s))" \
        -stroke none -fill "$colour" \
        -draw "circle $((9*s)),$((7*s)) $((9*s)),$((9*s))" -draw "circle $((15*s)),$((7*s)) $((15*s)),$((9*s))" \
        -draw "circle $((12*s)),$((16*s)) $((12*s)),$((19*s))" \
        -strip -define png:exclude-chunks=date,time "PNG32:$out" ;;
    Cloud)
      # A cloud: three bumps over a flat base.
      convert "${common[@]}" -stroke none -fill "$colour" \
        -draw "circle $((8*s)),$((14*s)) $((8*s)),$((19*s))" -draw "circle $((13*s)),$((11*s)) $((13*s)),$((18*s))" \
        -draw "circle $((17*s)),$((14*s)) $((17*s)),$((19*s))" \
        -draw "roundrectangle $((3*s)),$((14*s)) $((22*s)),$((19*s)) $((2*s)),$((2*s))" \
        -strip -define png:exclude-chunks=date,time "PNG32:$out" ;;
  esac
}

# folder, colour of the tab not chosen, colour of the chosen tab (the labels' colours)
for mode in "resources/Buttons #cee2f4 #ffffff" "resources/DarkMode/Buttons #717171 #ffffff"; do
  read -r folder plain pressed <<<"$mode"
  for scale in 1 2; do
    suffix=""
    [ "$scale" = 1 ] || suffix="@$scale"
    for shape in Device Cloud; do
      draw "$shape" "$scale" "$plain" "$folder/${shape}Tab$suffix.png"
      draw "$shape" "$scale" "$pressed" "$folder/${shape}TabPressed$suffix.png"
    done
  done
done
