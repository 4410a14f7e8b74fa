#!/usr/bin/env bash
# Draws the images of the hub header bar that pedal editors show: the hub
# logo, the split editor's close button and its open-in-new-window button,
# 25 x 25 and, for high-density screens, "@2" at 50 x 50 (the editors load
# them at the window's content scale). The PNGs are committed; run this only
# to change the artwork. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p resources/Buttons

# draw NAME SCALE: each drawing is given in 25 x 25 units and scaled.
draw() {
  local name=$1 s=$2 size=$((25 * $2))
  local common=(-size "${size}x${size}" xc:none -strokewidth "$s")
  case "$name" in
    HubPedalEditorHeaderLogo)
      # A hub: a rounded box with five ports joined to one centre.
      convert "${common[@]}" -fill '#2b3a4a' -stroke none \
        -draw "roundrectangle $((1*s)),$((1*s)) $((23*s)),$((23*s)) $((5*s)),$((5*s))" \
        -stroke '#9fd3ff' -strokewidth "$((s + s / 2))" \
        -draw "line $((12*s)),$((13*s)) $((5*s)),$((6*s))" -draw "line $((12*s)),$((13*s)) $((19*s)),$((6*s))" \
        -draw "line $((12*s)),$((13*s)) $((5*s)),$((19*s))" -draw "line $((12*s)),$((13*s)) $((19*s)),$((19*s))" \
        -stroke none -fill '#ffffff' -draw "circle $((12*s)),$((13*s)) $((12*s)),$((16*s))" \
        -fill '#9fd3ff' -draw "circle $((5*s)),$((6*s)) $((5*s)),$((8*s))" \
        -draw "circle $((19*s)),$((6*s)) $((19*s)),$((8*s))" -draw "circle $((5*s)),$((19*s)) $((5*s)),$((21*s))" \
        -draw "circle $((19*s)),$((19*s)) $((19*s)),$((21*s))" \
        -strip -define png:exclude-chunks=date,time "PNG32:$3" ;;
    CloseSplitEditorButton)
      # A cross in a grey disc.
      convert "${common[@]}" -fill '#8a8a8a' -stroke none \
        -draw "circle $((12*s)),$((12*s)) $((12*s)),$((2*s))" \
        -stroke '#ffffff' -strokewidth "$((2 * s))" \
        -draw "line $((8*s)),$((8*s)) $((16*s)),$((16*s))" -draw "line $((16*s)),$((8*s)) $((8*s)),$((16*s))" \
        -strip -define png:exclude-chunks=date,time "PNG32:$3" ;;
    OpenInNewWindoIcon)
      # A window with an arrow leaving it at the top right.
      convert "${common[@]}" -fill none -stroke '#5a5a5a' -strokewidth "$((2 * s))" \
        -draw "roundrectangle $((3*s)),$((7*s)) $((17*s)),$((21*s)) $((2*s)),$((2*s))" \
        -stroke '#1f78d1' -draw "line $((10*s)),$((14*s)) $((20*s)),$((4*s))" \
        -draw "line $((14*s)),$((4*s)) $((21*s)),$((4*s))" -draw "line $((21*s)),$((4*s)) $((21*s)),$((11*s))" \
        -strip -define png:exclude-chunks=date,time "PNG32:$3" ;;
  esac
}

for scale in 1 2; do
  suffix=""
  [ "$scale" = 1 ] || suffix="@$scale"
  draw HubPedalEditorHeaderLogo "$scale" "resources/HubPedalEditorHeaderLogo$suffix.png"
  draw CloseSplitEditorButton "$scale" "resources/Buttons/CloseSplitEditorButton$suffix.png"
  draw OpenInNewWindoIcon "$scale" "resources/OpenInNewWindoIcon$suffix.png"
done
