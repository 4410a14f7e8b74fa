#!/usr/bin/env bash
# Draws the buttons of the cloud browser: the action buttons of a preset row
# (send to the pedal, edit, publish, delete, save to the library), the like
# heart, the toolbar's reload, previous and next buttons with their pointer-over
# and disabled looks, the filter and clear buttons with their pressed and
# pointer-over looks, and the sort buttons. Each at 1x and, for high-density
# screens, "@2" at twice the size; transparent backgrounds.
#
# Row icons are dark grey on the white row card (light appearance) and light
# grey on the dark card; toolbar and sort icons are white on the grey toolbar
# and a softer grey on the dark one. The PNGs are committed; run this only to
# change the artwork. Needs ImageMagick and the DejaVu Sans font.
# The drawings are picked by their variable names (${!art}) in the loops.
# shellcheck disable=SC2034
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p resources/Buttons resources/DarkMode/Buttons resources/Darkmode/Buttons resources/filterButtons

font=DejaVu-Sans
png=(-strip -define "png:exclude-chunks=date,time")

# The colours of the ink.
row_light="rgb(64,64,64)"
row_dark="rgb(200,200,200)"
bar_light="rgb(255,255,255)"
bar_dark="rgb(174,174,174)"
hover_light="rgb(206,226,244)"
hover_dark="rgb(255,255,255)"
heart_on="rgb(230,70,80)"
heart_off="rgb(150,150,150)"

# render W H SCALE COLOUR OPACITY PLATE OUT MVG [TEXT X POINTSIZE TEXTFILL]
#
# The drawing MVG is given in W x H units with whole units on pixel edges. It
# is drawn as a mask (white = ink, black = none) eight times larger, made
# strictly black and white and box-filtered down, so straight edges stay sharp
# and slanted ones get an even soft edge. A label, if any, is then written on
# the mask at the final size (white, or black to cut it out of a filled
# shape), X units from the left and centred vertically. The mask becomes the
# alpha of a plain COLOUR, multiplied by OPACITY. With PLATE = 1 the button is
# laid on a faint white rounded plate: the pressed look.
render() {
  local w=$1 h=$2 s=$3 colour=$4 opacity=$5 plate=$6 out=$7 mvg=$8
  local k=$((8 * s)) pw=$(($1 * $3)) ph=$(($2 * $3))
  local label=()
  if [ $# -gt 8 ]; then
    label=(-font "$font" -pointsize "$(awk -v p="${11}" -v s="$s" 'BEGIN { print p * s }')"
      -fill "${12}" -stroke none -gravity West -annotate "+$((${10} * s))+0" "$9")
  fi
  local backing=(-size "${pw}x${ph}" xc:none)
  if [ "$plate" = 1 ]; then
    backing+=(-fill "rgba(255,255,255,0.18)" -draw "roundrectangle 0,0 $((pw - 1)),$((ph - 1)) $((4 * s)),$((4 * s))")
  fi
  convert "${backing[@]}" \
    \( -size "$((w * k))x$((h * k))" xc:black \
    -draw "translate -0.5,-0.5 scale $k,$k stroke-linecap round stroke-linejoin round $mvg" \
    -threshold 50% -filter box -resize "${pw}x${ph}!" "${label[@]}" \
    \( -size "${pw}x${ph}" "xc:$colour" \) +swap -alpha off -compose CopyOpacity -composite \
    -channel A -evaluate multiply "$opacity" +channel \) \
    -compose Over -composite "${png[@]}" "PNG32:$out"
}

# Outlines and fills in the drawings.
line="fill none stroke white"
solid="fill white stroke none"
cut="fill black stroke none"

# --- Row action buttons, 20 x 20 ---------------------------------------------
# Send to the pedal: an arrow coming down into an open tray.
burn="$line stroke-width 1.6 polyline 3,12 3,17 17,17 17,12
  line 10,2.5 10,12.5 polyline 6.5,9 10,12.5 13.5,9"
# Edit: a pencil lying from lower left to upper right, its point down.
edit="push graphic-context translate 10,10 rotate -45
  $line stroke-width 1.4 stroke-linejoin miter polygon -4,-2.2 7.5,-2.2 7.5,2.2 -4,2.2 -8.5,0
  line 4.5,-2.2 4.5,2.2 $solid polygon -6.8,-0.9 -6.8,0.9 -8.9,0 pop graphic-context"
# Publish: a cloud with an arrow rising into it, cut out of the cloud.
publish="$solid circle 5.8,11.2 5.8,15 circle 10.5,8.2 10.5,13.4 circle 15,11 15,14.6
  roundrectangle 1.2,11 18.8,15.6 2.3,2.3 rectangle 5.8,11 15,15.6
  fill none stroke black stroke-width 1.6 line 10,17 10,8.8 polyline 7.3,11.4 10,8.7 12.7,11.4
  $line stroke-width 1.6 line 10,15.6 10,18.6"
# Delete: a bin with a lid and a handle, two ribs on its side.
bin="$line stroke-width 1.4 line 2.8,5 17.2,5 polyline 7.8,4.8 7.8,2.7 12.2,2.7 12.2,4.8
  polygon 4.8,5 5.9,17.5 14.1,17.5 15.2,5 stroke-width 1.2 line 8.4,8 8.4,14.5 line 11.6,8 11.6,14.5"
# Save to the library: a folder with a plus on it.
save="$line stroke-width 1.4 stroke-linejoin round polygon 2,4 7.5,4 9.5,6.2 18,6.2 18,16.5 2,16.5
  stroke-width 1.6 line 10,8.5 10,14.5 line 7,11.5 13,11.5"

# --- The heart, 24 x 24 --------------------------------------------------------
heart_path="M 12,20.5 C 12,20.5 2.5,14.5 2.5,8.5 C 2.5,5.3 4.8,3.3 7.4,3.3 C 9.5,3.3 11,4.7 12,6.4
  C 13,4.7 14.5,3.3 16.6,3.3 C 19.2,3.3 21.5,5.3 21.5,8.5 C 21.5,14.5 12,20.5 12,20.5 Z"
heart_full="$solid path '$heart_path'"
heart_outline="$line stroke-width 1.8 path '$heart_path'"

# --- Toolbar buttons, 25 x 25 -------------------------------------------------
# Reload: a circle open at the upper right, its end an arrow head turning on.
reload=$(awk 'BEGIN {
  pi = 3.14159265; cx = 12.5; cy = 12.5; r = 7; a = 300 * pi / 180
  x = cx + r * cos(a); y = cy + r * sin(a); tx = -sin(a); ty = cos(a); nx = cos(a); ny = sin(a)
  printf "fill none stroke white stroke-width 2 ellipse %g,%g %g,%g 10,296 ", cx, cy, r, r
  printf "fill white stroke none polygon %g,%g %g,%g %g,%g", x + 4.2 * tx, y + 4.2 * ty,
    x + 3.8 * nx - 0.8 * tx, y + 3.8 * ny - 0.8 * ty, x - 3.8 * nx - 0.8 * tx, y - 3.8 * ny - 0.8 * ty }')
previous="$line stroke-width 2.2 polyline 15,6 8.5,12.5 15,19"
next="$line stroke-width 2.2 polyline 10,6 16.5,12.5 10,19"

# --- Filter and clear, 64 x 25 and 56 x 25 ------------------------------------
funnel="polygon 4,7 17,7 12,12.6 12,19 9,19 9,12.6"
filter="$solid $funnel"
# The filter panel open: the button filled, the funnel and the word cut out.
filter_open="$solid roundrectangle 0.5,1.5 63.5,23.5 4,4 $cut $funnel"
clear="$line stroke-width 2 line 5,8.5 13,16.5 line 13,8.5 5,16.5"

# --- Sort buttons, 72 x 22 and 22 x 22 ----------------------------------------
# By date: a small calendar with two rings and a filled header.
date="$line stroke-width 1.3 roundrectangle 3,4.5 16,17.5 1.5,1.5 $solid rectangle 3,4.5 16,8.5
  $line stroke-width 1.5 line 6.5,2.5 6.5,5.5 line 12.5,2.5 12.5,5.5 $solid
  rectangle 5.5,10.5 7.5,12 rectangle 8.5,10.5 10.5,12 rectangle 11.5,10.5 13.5,12
  rectangle 5.5,13.5 7.5,15 rectangle 8.5,13.5 10.5,15"
# By likes: the heart, made smaller.
likes="push graphic-context translate 2,3 scale 0.66,0.66 $heart_full pop graphic-context"
# Ascending: an arrow up, bars growing downwards; descending the other way.
ascending="$line stroke-width 1.6 line 6,17.5 6,4.5 polyline 3,7.5 6,4.5 9,7.5
  line 11.5,6 14.5,6 line 11.5,11 17,11 line 11.5,16 19.5,16"
descending="$line stroke-width 1.6 line 6,4.5 6,17.5 polyline 3,14.5 6,17.5 9,14.5
  line 11.5,6 19.5,6 line 11.5,11 17,11 line 11.5,16 14.5,16"

for s in 1 2; do
  x=""
  [ "$s" = 1 ] || x="@$s"
  B=resources/Buttons D=resources/DarkMode/Buttons

  for pair in "BurnButton burn" "edit_icon edit" "PublishButton publish" "DeleteButton bin"; do
    read -r name art <<<"$pair"
    render 20 20 "$s" "$row_light" 1 0 "$B/$name$x.png" "${!art}"
    render 20 20 "$s" "$row_dark" 1 0 "$D/$name$x.png" "${!art}"
  done
  render 20 20 "$s" "$row_light" 1 0 "$B/SaveToLibrary$x.png" "$save"
  render 20 20 "$s" "$row_dark" 1 0 "resources/Darkmode/Buttons/SaveToLibrary$x.png" "$save"

  render 24 24 "$s" "$heart_on" 1 0 "$B/LikeButtonOn$x.png" "$heart_full"
  render 24 24 "$s" "$heart_off" 1 0 "$B/LikeButtonOff$x.png" "$heart_outline"

  for mode in "$B $bar_light $hover_light" "$D $bar_dark $hover_dark"; do
    read -r dir ink hover <<<"$mode"
    for pair in "ReloadButton reload" "PreviousButton previous" "NextButton next"; do
      read -r name art <<<"$pair"
      render 25 25 "$s" "$ink" 1 0 "$dir/$name$x.png" "${!art}"
      render 25 25 "$s" "$hover" 1 0 "$dir/${name}Highlighted$x.png" "${!art}"
      render 25 25 "$s" "$ink" 0.4 0 "$dir/${name}Disabled$x.png" "${!art}"
    done
    for state in ":$ink:0" "Pressed:$ink:1" "Highlighted:$hover_light:0"; do
      IFS=: read -r suffix colour plate <<<"$state"
      render 64 25 "$s" "$colour" 1 "$plate" "$dir/FilterButton$suffix$x.png" "$filter" Filter 21 12 white
      render 64 25 "$s" "$colour" 1 "$plate" "$dir/FilterButtonDisable$suffix$x.png" "$filter_open" Filter 21 12 black
      render 56 25 "$s" "$colour" 1 "$plate" "$dir/ClearButton$suffix$x.png" "$clear" Clear 18 12 white
    done
  done

  for mode in "resources/filterButtons $bar_light" "$D $bar_dark"; do
    read -r dir ink <<<"$mode"
    render 72 22 "$s" "$ink" 1 0 "$dir/DateSortButton_osx$x.png" "$date" Date 21 12 white
    render 72 22 "$s" "$ink" 1 0 "$dir/FavoriteSortButton_osx$x.png" "$likes" Likes 21 12 white
    render 22 22 "$s" "$ink" 1 0 "$dir/SortAscendingButton$x.png" "$ascending"
    render 22 22 "$s" "$ink" 1 0 "$dir/SortDescendingButton$x.png" "$descending"
  done
done
