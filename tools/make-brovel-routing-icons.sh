#!/usr/bin/env bash
# Draws the six routing pictures of the compressor editor's routing choice
# (model 252), one block diagram per routing mode in list order: single,
# series, parallel, band split, dual and external side chain. Compressor A is
# a blue box, compressor B a red one (the colours of their makeup sliders),
# the signal runs left to right in grey lines with arrow heads. Drawn on a
# transparent ground in 170 x 80 units, written at 1x, "@2" and "@3" (the
# editor loads them at the window's content scale and scales them to 170
# points wide). They read on the choice's dark face and in its light or dark
# popup menu. The PNGs are committed; run this only to change the artwork.
# Needs ImageMagick and the DejaVu Sans font.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p resources/Brovel
font=DejaVu-Sans-Bold
line='#9a9a9a'
blue='#0080ff'
red='#ff1010'

# u N: N drawing units at the current scale.
u() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%g", n * s }'; }

# The drawing primitives append to the array `ops`.
# wire X1 Y1 X2 Y2: a signal line.
wire() { ops+=(-stroke "$line" -strokewidth "$(u 2.5)" -fill none -draw "line $(u "$1"),$(u "$2") $(u "$3"),$(u "$4")"); }
# arrow X Y: an arrow head pointing right with its tip at X,Y.
arrow() {
  ops+=(-stroke none -fill "$line"
    -draw "polygon $(u "$1"),$(u "$2") $(u "$(($1 - 8))"),$(u "$(($2 - 5))") $(u "$(($1 - 8))"),$(u "$(($2 + 5))")")
}
# arrowUp X Y: an arrow head pointing up with its tip at X,Y.
arrowUp() {
  ops+=(-stroke none -fill "$line"
    -draw "polygon $(u "$1"),$(u "$2") $(u "$(($1 - 5))"),$(u "$(($2 + 8))") $(u "$(($1 + 5))"),$(u "$(($2 + 8))")")
}
# dot X Y: a junction.
dot() { ops+=(-stroke none -fill "$line" -draw "circle $(u "$1"),$(u "$2") $(u "$(($1 + 3))"),$(u "$2")"); }
# box CX CY COLOUR LETTER: a compressor, 34 x 24 units, centred on CX,CY.
box() {
  ops+=(-stroke none -fill "$3"
    -draw "roundrectangle $(u "$(($1 - 17))"),$(u "$(($2 - 12))") $(u "$(($1 + 17))"),$(u "$(($2 + 12))") $(u 4),$(u 4)"
    -fill white -font "$font" -pointsize "$(u 15)" -gravity NorthWest
    -annotate "+$(u "$(($1 - 5))")+$(u "$(($2 - 10))")" "$4")
}
# tag X Y TEXT: a small grey caption with its top left at X,Y.
tag() { ops+=(-stroke none -fill "$line" -font "$font" -pointsize "$(u 9)" -gravity NorthWest -annotate "+$(u "$1")+$(u "$2")" "$3"); }

draw() {  # draw MODE OUT
  ops=()
  case "$1" in
    single)
      wire 6 40 68 40; box 85 40 "$blue" A; wire 102 40 158 40; arrow 164 40 ;;
    series)
      wire 6 40 38 40; box 55 40 "$blue" A; wire 72 40 98 40; arrow 100 40
      box 117 40 "$red" B; wire 134 40 158 40; arrow 164 40 ;;
    parallel)
      wire 6 40 36 40; dot 36 40; wire 36 20 36 60
      wire 36 20 68 20; box 85 20 "$blue" A; wire 102 20 134 20
      wire 36 60 68 60; box 85 60 "$red" B; wire 102 60 134 60
      wire 134 20 134 60; dot 134 40; wire 134 40 158 40; arrow 164 40 ;;
    split)
      # The same as parallel, the input divided into a low and a high band.
      wire 6 40 36 40; dot 36 40; wire 36 20 36 60
      wire 36 20 68 20; box 85 20 "$blue" A; wire 102 20 134 20
      wire 36 60 68 60; box 85 60 "$red" B; wire 102 60 134 60
      wire 134 20 134 60; dot 134 40; wire 134 40 158 40; arrow 164 40
      tag 44 4 LO; tag 44 64 HI ;;
    dual)
      wire 6 20 68 20; box 85 20 "$blue" A; wire 102 20 158 20; arrow 164 20
      wire 6 60 68 60; box 85 60 "$red" B; wire 102 60 158 60; arrow 164 60
      tag 4 4 "1"; tag 4 64 "2" ;;
    extsc)
      # Channel 2 keys compressor A from below.
      wire 6 30 68 30; box 85 30 "$blue" A; wire 102 30 158 30; arrow 164 30
      wire 6 68 85 68; wire 85 68 85 50; arrowUp 85 43; tag 4 52 SC ;;
  esac
  convert -size "$(u 170)x$(u 80)" xc:none "${ops[@]}" \
    -strip -define png:exclude-chunks=date,time "PNG32:$2"
}

for scale in 1 2 3; do
  suffix=""
  [ "$scale" = 1 ] || suffix="@$scale"
  for mode in single series parallel split dual extsc; do
    draw "$mode" "resources/Brovel/$mode$suffix.png"
  done
done
