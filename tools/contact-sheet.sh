#!/bin/sh
# Lays every embedded picture, the icon and the cursor out on one PNG, each enlarged three times
# (nearest neighbour, so single pixels stay visible) with its name and size, for review.
# Needs imagemagick. Usage: tools/contact-sheet.sh [output.png]   (default build/contact-sheet.png)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/build/contact-sheet.png"}
mkdir -p "$(dirname "$out")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

n=0
add() {  # file label
    n=$((n + 1))
    # A checkerboard behind the icon and cursor shows where they are transparent.
    convert -size 16x16 pattern:checkerboard -scale 50% "$work/checks.png"
    convert "$1" -scale 300% \( +clone -fill none -tile "$work/checks.png" -draw 'color 0,0 reset' \) \
        +swap -compose over -composite -bordercolor '#b0b0b0' -border 1 \
        -background '#ececec' -fill black -pointsize 13 label:"$2" -gravity center -append \
        "$work/$(printf %03d $n).png"
}

sed -n 's/^ *{Picture::[A-Za-z]*, "\([A-Za-z]*\)", \([0-9]*\), \([0-9]*\)},$/\1 \2 \3/p' \
    "$root/catalog/Pictures.h" >"$work/table"
while read -r name width height; do
    add "$root/assets/pictures/$name.jpg" "$name ${width}x$height"
done <"$work/table"
convert "ICO:$root/assets/icons/ProgramIcon.ico" "PNG32:$work/icon.png"
add "$work/icon.png" "ProgramIcon 48x48"
convert "CUR:$root/assets/icons/GreenArrowCursor.cur" "PNG32:$work/cursor.png"
add "$work/cursor.png" "GreenArrowCursor 32x32, hot spot (8,2)"

# The background first on a row of its own, the rest packed after it.
montage "$work/001.png" -background '#ececec' -geometry +12+12 -tile 1x "$work/head.png"
montage $(ls "$work"/0[0-9][0-9].png | tail -n +2) -background '#ececec' -geometry +10+10 -tile 7x \
    "$work/rest.png"
convert "$work/head.png" "$work/rest.png" -background '#ececec' -gravity west -append +repage "$out"
echo "$out"
