#!/usr/bin/env bash
# Draws the busy indicator's spinner into resources/Loader_2.gif: twelve
# frames of twelve dots on a ring, 48 x 48 on a transparent ground. In frame
# k the darkest dot stands k twelfths of a turn clockwise from the top and the
# eleven behind it fade towards light blue, so that playing the frames forward
# turns the spinner clockwise. The GIF is committed; run this only to change
# the artwork. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

frames=()
for k in $(seq 0 11); do
  awk -v k="$k" 'BEGIN { pi = 3.14159265; c = 23.5; ring = 17; r = 3.5;
    for (j = 0; j < 12; j++) {
      behind = (k - j + 12) % 12;
      # Dark blue (30, 100, 210) at the head, light blue (190, 210, 240) at the tail.
      red = int(30 + 160 * behind / 11); green = int(100 + 110 * behind / 11); blue = int(210 + 30 * behind / 11);
      a = 2 * pi * j / 12; x = c + ring * sin(a); y = c - ring * cos(a);
      printf "fill #%02x%02x%02x circle %.2f,%.2f %.2f,%.2f\n", red, green, blue, x, y, x + r, y;
    } }' > "$work/frame$k.mvg"
  convert -size 48x48 xc:none -draw "$(cat "$work/frame$k.mvg")" "$work/frame$k.png"
  frames+=("$work/frame$k.png")
done

# Whole frames, each replacing the one before (dispose 2), looping for ever,
# 3 hundredths of a second apart.
convert -dispose Background -delay 3 -loop 0 "${frames[@]}" +repage -strip resources/Loader_2.gif
identify resources/Loader_2.gif
