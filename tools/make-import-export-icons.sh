#!/usr/bin/env bash
# Draws the import and export pictures of the foot-controller editor's title
# buttons: an arrow coming down into a tray ("import_gray") and an arrow
# rising out of one ("export_gray"), 24 x 24 ("@2" at 48 x 48), mid grey for
# the light appearance (resources/) and light grey for the dark one
# (resources/DarkMode/). Transparent backgrounds. The PNGs are committed; run
# this only to change the artwork. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p resources/DarkMode

png=(-strip -define "png:exclude-chunks=date,time")

# The tray both arrows share: an open box along the bottom.
tray='4,13 6,13 6,18 18,18 18,13 20,13 20,20 4,20'

# glyph SCALE COLOUR OUT SHAFT HEAD: the tray plus an arrow made of a shaft
# and a head, given in 24 x 24 units with the straight edges on whole pixels.
# The mask is drawn eight times larger, made strictly black and white, and
# box-filtered down, so straight edges stay sharp and the slanted ones get an
# even soft edge.
glyph() {
  local s=$1 colour=$2 out=$3 shaft=$4 head=$5 size=$((24 * $1))
  local k=$((8 * $1))
  sc() { awk -v k="$k" '{ for (i = 1; i <= NF; i++) { split($i, p, ","); printf "%s%g,%g", (i > 1 ? " " : ""), p[1] * k - 0.5, p[2] * k - 0.5 } }' <<<"$1"; }
  convert -size "$((24 * k))x$((24 * k))" xc:black -fill white -stroke none \
    -draw "polygon $(sc "$tray")" \
    -draw "polygon $(sc "$shaft")" \
    -draw "polygon $(sc "$head")" \
    -threshold 50% -filter box -resize "${size}x${size}" \
    \( -size "${size}x${size}" "xc:$colour" \) +swap -alpha off -compose CopyOpacity -composite \
    "${png[@]}" "PNG32:$out"
}

# Import: the arrow points down, its tip inside the tray.
import_shaft='11,2 13,2 13,9 11,9'
import_head='7,8 17,8 12,15'
# Export: the arrow points up, its tail inside the tray.
export_shaft='11,7 13,7 13,16 11,16'
export_head='7,8 17,8 12,2'

for scale in 1 2; do
  suffix=""
  [ "$scale" = 1 ] || suffix="@$scale"
  for look in light dark; do
    folder=resources colour="#707070"
    [ "$look" = light ] || folder=resources/DarkMode colour="#b8b8b8"
    glyph "$scale" "$colour" "$folder/import_gray$suffix.png" "$import_shaft" "$import_head"
    glyph "$scale" "$colour" "$folder/export_gray$suffix.png" "$export_shaft" "$export_head"
  done
done
