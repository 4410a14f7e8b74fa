#!/usr/bin/env bash
# Draws the link symbol that the range knob shows below its body, linked and
# unlinked: 20 x 8 and, for high-density screens, "@2" at 40 x 16 (the knob
# loads them at the window's content scale). Linked: two chain links joined,
# in the blue of the knob's range band; unlinked: the two links apart, in
# grey. Both read on the light editor grounds and on dark ones. The PNGs are
# committed; run this only to change the artwork. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p resources/Brovel

# px N SCALE: N drawing units (20 x 8 drawing) at the scale.
px() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%g", n * s }'; }

# link SCALE COLOUR OUT LEFT_END RIGHT_START: two rounded links from x 1 to
# LEFT_END and from RIGHT_START to 19, 6 units high.
link() {
  local s=$1 colour=$2 out=$3 a=$4 b=$5
  convert -size "$((20 * s))x$((8 * s))" xc:none -fill none -stroke "$colour" -strokewidth "$(px 1.5 "$s")" \
    -draw "roundrectangle $(px 1.5 "$s"),$(px 1.5 "$s") $(px "$a" "$s"),$(px 6.5 "$s") $(px 2.5 "$s"),$(px 2.5 "$s")" \
    -draw "roundrectangle $(px "$b" "$s"),$(px 1.5 "$s") $(px 18.5 "$s"),$(px 6.5 "$s") $(px 2.5 "$s"),$(px 2.5 "$s")" \
    -strip -define png:exclude-chunks=date,time "PNG32:$out"
}

for scale in 1 2; do
  suffix=""
  [ "$scale" = 1 ] || suffix="@$scale"
  link "$scale" '#1f6fd6' "resources/Brovel/linkOn$suffix.png" 12.5 7.5
  link "$scale" '#8c8c8c' "resources/Brovel/linkOff$suffix.png" 8 12
done
