#!/usr/bin/env bash
# Draws the fourteen LFO shape pictures of the filter and synth editors'
# shape choices: one cycle of each waveform on a transparent ground, 80 x 40
# RGBA, interlaced, once in white strokes (the choice face) and once in black
# (its drop-down menu), and writes them as byte arrays into
# src/editors/kit/LfoShapePng.cpp, since the editors carry their pictures in
# the program. The file is committed; run this only to change the
# artwork. Needs ImageMagick, awk and xxd.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=src/editors/kit/LfoShapePng.cpp

# The shapes in list order.
shapes=(sine pluck square rising_saw falling_saw triangle sample_hold four_step four_step_sh
        sine_sh sine_rise_skew sine_fall_skew triangle_rise_skew triangle_fall_skew)

# points SHAPE: the polyline of one cycle, x 4 to 76, y 35 (low) to 5 (high).
points() {
  awk -v shape="$1" '
    function px(u) { return 4 + 72 * u }
    function py(v) { return 20 - 15 * v }
    function pt(u, v) { printf "%.2f,%.2f ", px(u), py(v) }
    # Levels held for equal parts of the cycle, joined by vertical edges.
    function steps(n, levels,   k) {
      for (k = 0; k < n; ++k) { pt(k / n, levels[k]); pt((k + 1) / n, levels[k]) }
    }
    # A sine from low through high back to low with its peak at p.
    function skewedSine(p,   k, u) {
      for (k = 0; k <= 96; ++k) {
        u = k / 96
        if (u <= p) pt(u, -cos(3.14159265 * u / p)); else pt(u, cos(3.14159265 * (u - p) / (1 - p)))
      }
    }
    BEGIN {
      pi = 3.14159265
      if (shape == "sine") { for (k = 0; k <= 96; ++k) pt(k / 96, sin(2 * pi * k / 96)) }
      else if (shape == "pluck") { pt(0, -1); for (k = 0; k <= 96; ++k) pt(k / 96, -1 + 2 * exp(-5 * k / 96)) }
      else if (shape == "square") { pt(0, 0); pt(0, 1); pt(0.5, 1); pt(0.5, -1); pt(1, -1); pt(1, 0) }
      else if (shape == "rising_saw") { pt(0, 0); pt(0, -1); pt(1, 1); pt(1, 0) }
      else if (shape == "falling_saw") { pt(0, 0); pt(0, 1); pt(1, -1); pt(1, 0) }
      else if (shape == "triangle") { pt(0, 0); pt(0.25, 1); pt(0.75, -1); pt(1, 0) }
      else if (shape == "sample_hold") {
        split("0.2 0.9 -0.5 0.4 -0.9 0.7 -0.2 -0.7", s, " "); for (k = 0; k < 8; ++k) l[k] = s[k + 1]; steps(8, l)
      }
      else if (shape == "four_step") { l[0] = -0.8; l[1] = -0.27; l[2] = 0.27; l[3] = 0.8; steps(4, l) }
      else if (shape == "four_step_sh") {
        split("0.15 -0.2 0.2 -0.1 -0.2 0.15 0.1 -0.15", s, " ")
        for (k = 0; k < 8; ++k) l[k] = -0.75 + 0.5 * int(k / 2) + s[k + 1]; steps(8, l)
      }
      else if (shape == "sine_sh") {
        split("0.1 -0.15 0.2 -0.1 0.15 -0.2 0.1 0.2 -0.15 0.1 -0.1 0.15", s, " ")
        for (k = 0; k < 12; ++k) l[k] = 0.8 * sin(2 * pi * (k + 0.5) / 12) + s[k + 1]; steps(12, l)
      }
      else if (shape == "sine_rise_skew") skewedSine(0.8)
      else if (shape == "sine_fall_skew") skewedSine(0.2)
      else if (shape == "triangle_rise_skew") { pt(0, -1); pt(0.8, 1); pt(1, -1) }
      else if (shape == "triangle_fall_skew") { pt(0, -1); pt(0.2, 1); pt(1, -1) }
    }'
}

draw() {  # draw SHAPE COLOUR OUT
  convert -size 80x40 xc:none -fill none -stroke "$2" -strokewidth 2.5 \
    -draw "stroke-linejoin round stroke-linecap round polyline $(points "$1")" \
    -strip -interlace PNG -define png:exclude-chunks=date,time "PNG32:$3"
}

{
  echo "// The LFO shape pictures of the filter and synth editors, drawn by"
  echo "// tools/make-lfo-shape-icons.sh: do not edit by hand."
  echo ""
  echo "#include \"editors/kit/LfoShapePictures.h\""
  echo ""
  echo "#include <cstddef>"
  echo ""
  echo "namespace orvel {"
  echo ""
  echo "namespace {"
  echo ""
  echo "// clang-format off"
  for i in "${!shapes[@]}"; do
    for colour in white black; do
      draw "${shapes[$i]}" "$colour" "$work/$i-$colour.png"
      echo "constexpr unsigned char k${colour^}$i[] = {"
      xxd -i < "$work/$i-$colour.png"
      echo "};"
    done
  done
  echo "// clang-format on"
  echo ""
  echo "struct Picture {"
  echo "    const unsigned char* data;"
  echo "    std::size_t size;"
  echo "};"
  echo ""
  echo "// clang-format off"
  for colour in White Black; do
    echo "constexpr Picture k${colour}Pictures[kLfoShapeCount] = {"
    for i in "${!shapes[@]}"; do
      echo "    {k$colour$i, sizeof k$colour$i},"
    done
    echo "};"
  done
  echo "// clang-format on"
  echo ""
  echo "}  // namespace"
  echo ""
  echo "std::span<const unsigned char> lfoShapePng(int shape, bool white) {"
  echo "    if (shape < 0 || shape >= kLfoShapeCount) {"
  echo "        return {};"
  echo "    }"
  echo "    const Picture& picture = (white ? kWhitePictures : kBlackPictures)[shape];"
  echo "    return {picture.data, picture.size};"
  echo "}"
  echo ""
  echo "}  // namespace orvel"
} > "$out"
# Keep the pictures beside the data for a look (not built in).
if [ "${1:-}" = "--keep" ]; then
  mkdir -p "${2:-/tmp/lfo-shapes}"
  cp "$work"/*.png "${2:-/tmp/lfo-shapes}/"
fi
