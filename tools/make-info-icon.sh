#!/usr/bin/env bash
# Draws the picture of the information icon (a yellow ring around a
# lower-case i on a transparent ground, 48 x 48 with alpha) and writes it as
# a byte array into src/widgets/InfoIconPng.h, since the control carries its
# picture in the program. The header is committed; run this only to change
# the artwork. Needs ImageMagick and xxd.
set -euo pipefail
cd "$(dirname "$0")/.."
png=$(mktemp --suffix=.png)
trap 'rm -f "$png"' EXIT

convert -size 48x48 xc:none -fill none -stroke '#fff200' -strokewidth 4 \
  -draw "circle 24,24 24,4" \
  -stroke none -fill '#fff200' \
  -draw "circle 24,14 24,17" \
  -draw "roundrectangle 21,20 27,36 2,2" \
  -strip -define png:exclude-chunks=date,time "PNG32:$png"

{
  echo "#pragma once"
  echo "// The information icon's picture, a PNG drawn by tools/make-info-icon.sh."
  echo ""
  echo "// clang-format off"
  echo "inline constexpr unsigned char kInfoIconPng[] = {"
  xxd -i < "$png"
  echo "};"
  echo "// clang-format on"
} > src/widgets/InfoIconPng.h
