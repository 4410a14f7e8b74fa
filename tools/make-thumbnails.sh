#!/usr/bin/env bash
# Draws the pedal thumbnails into resources/pedalPreview/: an 88 x 120
# enclosure in the model's colour with its knobs, a name plate, a status light
# and a footswitch, on a transparent background. The file names (separators
# included) are the ones the program loads; there is no dark variant and no
# "@2" file, the program scales the one file. The PNGs are committed; run this
# only to change the artwork. Needs ImageMagick and the DejaVu fonts.
set -euo pipefail
cd "$(dirname "$0")/.."
out=resources/pedalPreview
mkdir -p "$out"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
[ -f "$font" ] || { echo "needs $font (fonts-dejavu-core)" >&2; exit 1; }

# file name | body colour | text colour | knobs | name | second line
while IFS='|' read -r file body ink knobs name line2; do
  [ -n "$file" ] || continue
  case "$knobs" in
    1) xs="44" ;;
    2) xs="30 58" ;;
    *) xs="22 44 66" ;;
  esac
  knobdraw=()
  for x in $xs; do
    knobdraw+=(-fill '#1c1c1c' -stroke '#5a5a5a' -strokewidth 1 -draw "circle $x,26 $((x + 8)),26"
               -stroke '#f2f2f2' -strokewidth 2 -draw "line $x,26 $((x - 4)),20")
  done
  convert -size 88x120 xc:none \
    -fill '#9a9a9a' -stroke none -draw "rectangle 1,42 7,52" -draw "rectangle 80,42 86,52" \
    -fill "$body" -stroke '#00000066' -strokewidth 2 -draw "roundrectangle 6,3 81,116 8,8" \
    -fill '#ffffff22' -stroke none -draw "roundrectangle 10,7 77,44 5,5" \
    "${knobdraw[@]}" \
    -stroke none -fill "$ink" -font "$font" -pointsize 11 -gravity north -annotate +0+50 "$name" \
    -pointsize 7 -annotate +0+65 "$line2" -gravity none \
    -fill '#e03a2e' -stroke '#00000088' -strokewidth 1 -draw "circle 44,82 44,85" \
    -fill '#c8c8c8' -stroke '#6e6e6e' -strokewidth 2 -draw "circle 44,101 44,110" \
    -fill '#e6e6e6' -stroke none -draw "circle 44,101 44,106" \
    -strip -define png:exclude-chunks=date,time PNG32:"$out/$file.png"
done <<'TABLE'
pedal_thumb_pirrow_guitar|#2e6fb7|#ffffff|3|PIRROW|GUITAR
pedal_thumb_pirrow_bass|#1f4e8c|#ffffff|3|PIRROW|BASS
pedal_thumb_cavell_filter|#7a3fa0|#ffffff|2|CAVELL|FILTER
pedal_thumb_wendric_filter|#3c9a6b|#ffffff|2|WENDRIC|FILTER
pedal_thumb_orsolo_reverb|#4aa3c8|#10222b|2|ORSOLO|REVERB
pedal_thumb_tembra_modulator|#c2563a|#ffffff|3|TEMBRA|MODULATOR
pedal_thumb_jvt_guitar|#d9a520|#2a1e05|3|JVT|GUITAR
pedal_thumb_jvt_bass|#a8781a|#ffffff|3|JVT|BASS
pedal-thumb-falvin-flanger|#5b8f2e|#ffffff|2|FALVIN|FLANGER
pedal-thumb-nelvo-phaser|#e07b24|#2a1505|2|NELVO|PHASER
pedal-thumb-casko-chorus|#3fb0a8|#0b2624|2|CASKO|CHORUS
pedal-thumb-druvel-tremolo|#8c5a3c|#ffffff|2|DRUVEL|TREMOLO
pedal-thumb-ostrel|#3a8f3a|#ffffff|3|OSTREL|OVERDRIVE
pedal-thumb-baltrum-fuzz|#b33a3a|#ffffff|3|BALTRUM|FUZZ
pedal-thumb-ggbd|#444a55|#ffffff|3|GLEMMER|BASS DIST
pedal-thumb-yelvin|#6f7fd0|#ffffff|2|YELVIN|REVERB
pedal_thumb_lorivan_filter|#9c2f6e|#ffffff|3|LORIVAN|FILTER
pedal_thumb_qy9_synth|#2b2b2b|#7fe0ff|3|QY9|SYNTH
pedal_sk_thumb|#c9c4b5|#26241f|2|SKARVO|
pedal_sk_bass_thumb|#8e8a7c|#ffffff|2|SKARVO|BASS
pedal-thumb-brovel|#d0d3d8|#22262c|2|BROVEL|COMPRESSOR
pedal-thumb-velmora-delay|#2f6f8f|#ffffff|3|VELMORA|DELAY
pedal-thumb-oskaran-reverb|#5a4a8a|#ffffff|3|OSKARAN|REVERB
pedal-thumb-dravmor|#7d2020|#ffffff|3|DRAVMOR|
pedal-thumb-zorb|#e2c23a|#2a2305|1|ZORB|
TABLE
ls "$out" | wc -l
