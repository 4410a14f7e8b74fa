#!/usr/bin/env bash
# Draws the device-card button icons (white glyphs on a transparent
# background) into resources/Cards/: 48 x 48 for the device cards, 16 x 16 for
# the pedal cards. The PNGs are committed; run this only to change the artwork.
# Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out=resources/Cards
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Gear wheel: eight teeth around a ring.
gear=$(awk 'BEGIN { pi = 3.14159265; n = 8; ro = 21; ri = 15; c = 24; s = "";
  for (i = 0; i < n; i++) {
    a = 2 * pi * i / n; w = pi / n * 0.55;
    split(sprintf("%f %f %f %f", a - w * 1.35, a - w * 0.8, a + w * 0.8, a + w * 1.35), t, " ");
    split(sprintf("%d %d %d %d", ri, ro, ro, ri), r, " ");
    for (k = 1; k <= 4; k++) s = s sprintf("%.1f,%.1f ", c + r[k] * cos(t[k]), c + r[k] * sin(t[k]));
    b = a + pi / n; s = s sprintf("%.1f,%.1f ", c + ri * cos(b), c + ri * sin(b));
  }
  print s }')

# Each glyph is drawn as a mask (white = glyph), then becomes the alpha of a white image.
convert -size 48x48 xc:black -fill white -draw "rectangle 20,5 27,24" -draw "polygon 11,22 36,22 23.5,35" \
  -draw "roundrectangle 8,38 39,43 2,2" "$work/Update.png"
convert -size 48x48 xc:black -fill white -draw "polygon $gear" -draw "circle 24,24 24,8" \
  -fill black -draw "circle 24,24 24,31" "$work/Options.png"
convert -size 48x48 xc:black -fill white -stroke white -strokewidth 8 -draw "line 10,38 28,20" -stroke none \
  -draw "circle 32,16 32,4" -fill black -draw "polygon 32,16 44,4 50,10 38,22" -draw "circle 32,16 32,21" \
  -fill white -draw "circle 10,38 10,42" "$work/Editor.png"

for name in Update Options Editor; do
  convert -size 48x48 xc:white "$work/$name.png" -alpha off -compose CopyOpacity -composite \
    -strip PNG32:"$out/${name}Icon.png"
  convert "$out/${name}Icon.png" -filter Box -resize 16x16 -strip PNG32:"$out/${name}IconSmall.png"
done
ls "$out"
