#!/usr/bin/env bash
# Draws the pictures of the log-in side: the program's logo for the log-in
# dialog (100 x 100, "@2" at 200 x 200) in dark grey for the light appearance
# (resources/) and in light grey for the dark one (resources/DarkMode/), and
# the log-out button (24 x 24, "@2" at 48 x 48), white and, when the pointer
# is over it, pale blue (resources/Buttons/). Transparent backgrounds. The PNGs
# are committed; run this only to change the artwork. Needs ImageMagick and
# the DejaVu Sans font.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p resources/Buttons resources/DarkMode

font=DejaVu-Sans
png=(-strip -define "png:exclude-chunks=date,time")

# logo SCALE COLOUR OUT: a ring around a dot with a small moon on the ring,
# set apart from it by a clear gap, and the name below. Given in 100 x 100
# units and scaled. Drawn as a mask (white = ink) so the gap cuts cleanly
# through the ring, then the mask becomes the alpha of a plain colour.
logo() {
  local s=$1 colour=$2 out=$3 size=$((100 * $1))
  # The moon sits on the ring at 45 degrees up and to the right.
  local cx=50 cy=38 r=25 centre moon gap
  read -r centre moon gap < <(awk -v s="$s" -v cx=$cx -v cy=$cy -v r=$r 'BEGIN {
    a = -3.14159265 / 4; x = (cx + r * cos(a)) * s; y = (cy + r * sin(a)) * s;
    printf "%.2f,%.2f %.2f,%.2f %.2f,%.2f\n", x, y, x + 5.5 * s, y, x + 10 * s, y }')
  convert -size "${size}x${size}" xc:black \
    -fill none -stroke white -strokewidth "$((6 * s))" \
    -draw "circle $((cx * s)),$((cy * s)) $((cx * s)),$(((cy - r) * s))" -stroke none \
    -fill black -draw "circle $centre $gap" \
    -fill white -draw "circle $centre $moon" \
    -draw "circle $((cx * s)),$((cy * s)) $((cx * s)),$(((cy + 7) * s))" \
    -font "$font" -pointsize "$((21 * s))" -gravity north -annotate "+0+$((73 * s))" "Orvel" \
    \( -size "${size}x${size}" "xc:$colour" \) +swap -alpha off -compose CopyOpacity -composite \
    "${png[@]}" "PNG32:$out"
}

# logout SCALE COLOUR OUT: a door frame open to the right and an arrow
# leaving it. Given in 24 x 24 units with the straight edges on whole pixels.
# The mask is drawn eight times larger, made strictly black and white, and
# box-filtered down, so straight edges stay sharp and the slanted ones get an
# even soft edge.
logout() {
  local s=$1 colour=$2 out=$3 size=$((24 * $1))
  local k=$((8 * $1))
  sc() { awk -v k="$k" '{ for (i = 1; i <= NF; i++) { split($i, p, ","); printf "%s%g,%g", (i > 1 ? " " : ""), p[1] * k - 0.5, p[2] * k - 0.5 } }' <<<"$1"; }
  convert -size "$((24 * k))x$((24 * k))" xc:black -fill white -stroke none \
    -draw "polygon $(sc '3,3 14,3 14,5 5,5 5,19 14,19 14,21 3,21')" \
    -draw "polygon $(sc '9,11 16,11 16,13 9,13')" \
    -draw "polygon $(sc '15,7 21,12 15,17')" \
    -threshold 50% -filter box -resize "${size}x${size}" \
    \( -size "${size}x${size}" "xc:$colour" \) +swap -alpha off -compose CopyOpacity -composite \
    "${png[@]}" "PNG32:$out"
}

for scale in 1 2; do
  suffix=""
  [ "$scale" = 1 ] || suffix="@$scale"
  logo "$scale" "#3b3b3b" "resources/OrvelLogo$suffix.png"
  logo "$scale" "#c8c8c8" "resources/DarkMode/OrvelLogo$suffix.png"
  logout "$scale" "#ffffff" "resources/Buttons/Logout$suffix.png"
  logout "$scale" "#cee2f4" "resources/Buttons/LogoutHighlighted$suffix.png"
done
