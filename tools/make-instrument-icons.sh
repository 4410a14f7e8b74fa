#!/usr/bin/env bash
# Draws the instrument choice pictures of the publish form into
# resources/Instruments/ (light) and resources/Instruments/ (dark):
# "any", a guitar and a bass, each plain and selected, 57 x 57 and @2. The
# PNGs are committed; run this only to change the artwork. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Glyph masks at 114 x 114 (white = glyph).
# Any instrument: three note heads on a staff line.
convert -size 114x114 xc:black -fill white -stroke white -strokewidth 4 \
  -draw "line 22,78 92,78" -stroke none \
  -draw "ellipse 32,70 9,7 0,360" -draw "ellipse 57,62 9,7 0,360" -draw "ellipse 82,54 9,7 0,360" \
  -draw "rectangle 39,30 43,70" -draw "rectangle 64,22 68,62" -draw "rectangle 89,14 93,54" \
  "$work/any.png"
# Guitar: a waisted body with a sound hole, a neck and a head.
convert -size 114x114 xc:black -fill white \
  -draw "circle 48,78 48,58" -draw "circle 62,58 62,44" -draw "polygon 38,64 72,46 66,72 44,80" \
  -fill black -draw "circle 54,68 54,62" -fill white \
  -stroke white -strokewidth 7 -draw "line 60,62 94,22" -stroke none \
  -draw "polygon 90,22 98,12 106,18 98,28" \
  "$work/guitar.png"
# Bass: a smaller offset body, a longer neck and four tuning pegs.
convert -size 114x114 xc:black -fill white \
  -draw "circle 38,86 38,70" -draw "circle 50,72 50,61" -draw "polygon 28,78 58,62 54,84 34,92" \
  -stroke white -strokewidth 6 -draw "line 44,80 98,14" -stroke none \
  -draw "rectangle 95,4 103,20" -draw "circle 92,8 92,5" -draw "circle 92,16 92,13" \
  -draw "circle 106,8 106,5" -draw "circle 106,16 106,13" \
  "$work/bass.png"

# tile colour, glyph colour for: light, light selected, dark, dark selected
draw() {  # name mask tile glyph file
  local size=$1 mask=$2 tile=$3 glyph=$4 file=$5
  convert -size 114x114 xc:none -fill "$tile" -draw "roundrectangle 0,0 113,113 16,16" \
    \( -size 114x114 xc:"$glyph" "$mask" -alpha off -compose CopyOpacity -composite \) \
    -compose Over -composite -resize "${size}x${size}" -strip PNG32:"$file"
}
mkdir -p resources/Instruments
for name in any guitar bass; do
  for scale in 1 2; do
    size=$((57 * scale))
    suffix=$([ "$scale" = 2 ] && echo "@2" || true)
    base=instrument_$name
    draw "$size" "$work/$name.png" "#d9d9d9" "#7c7c7c" "resources/Instruments/${base}${suffix}.png"
    draw "$size" "$work/$name.png" "#8fa9dc" "#1a163a" "resources/Instruments/${base}_selected${suffix}.png"
    draw "$size" "$work/$name.png" "#3d3d3d" "#9a9a9a" "resources/Instruments/${base}_dark${suffix}.png"
    draw "$size" "$work/$name.png" "#cecece" "#1a163a" "resources/Instruments/${base}_selected_dark${suffix}.png"
  done
done
ls resources/Instruments
