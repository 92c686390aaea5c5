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
ground='#e4e6ea'

sed -n 's/^ *{Picture::[A-Za-z]*, "\([A-Za-z]*\)", \([0-9]*\), \([0-9]*\)},$/\1 \2 \3/p' \
    "$root/catalog/Pictures.h" >"$work/table"
[ "$(wc -l <"$work/table")" -eq 38 ] || { echo "expected 38 rows in the picture table" >&2; exit 1; }

# A checkerboard shows through where the icon and the cursor are transparent.
convert -size 12x12 pattern:checkerboard -modulate 120 "$work/checks.png"

card() {  # image label output
    convert "$1" -scale 300% -background none \
        \( +clone -fill none -tile "$work/checks.png" -draw 'color 0,0 reset' \) +swap \
        -compose over -composite -bordercolor '#9aa0a8' -border 1 \
        \( -background "$ground" -fill '#202020' -font DejaVu-Sans -pointsize 13 label:"$2" \) \
        -background "$ground" -gravity center -append "$3"
}

for name in $(cut -d' ' -f1 "$work/table"); do
    size=$(grep "^$name " "$work/table" | cut -d' ' -f2,3 | tr ' ' x)
    card "$root/assets/pictures/$name.jpg" "$name $size" "$work/$name.png"
done
convert "ICO:$root/assets/icons/ProgramIcon.ico" "PNG32:$work/icon.png"
card "$work/icon.png" "ProgramIcon 48x48" "$work/ProgramIcon.png"
convert "CUR:$root/assets/icons/GreenArrowCursor.cur" "PNG32:$work/cursor.png"
card "$work/cursor.png" "GreenArrowCursor 32x32, hot spot (8,2)" "$work/GreenArrowCursor.png"

row() {  # output columns card-name...
    output=$1 columns=$2
    shift 2
    files=""
    for name in "$@"; do files="$files $work/$name.png"; done
    # shellcheck disable=SC2086
    montage $files -background "$ground" -gravity north -geometry +10+10 -tile "${columns}x" "$work/$output.png"
}

row background 1 MainBackgroundPicture
row buttons 4 AppsButtonPicture MusicButtonPicture TvButtonPicture WeatherButtonPicture \
    AppsButtonHoverPicture MusicButtonHoverPicture TvButtonHoverPicture WeatherButtonHoverPicture
row tiles 9 TvTilePicture TvTileHoverPicture TvTilePressedPicture \
    QqTilePicture QqTileHoverPicture QqTilePressedPicture \
    RecipesTilePicture RecipesTileHoverPicture RecipesTilePressedPicture \
    FunnyTilePicture FunnyTileHoverPicture FunnyTilePressedPicture \
    OffroadTilePicture OffroadTileHoverPicture OffroadTilePressedPicture \
    ZombieTilePicture ZombieTileHoverPicture ZombieTilePressedPicture
row small 9 CloseButtonPicture CloseButtonHoverPicture MusicMinimizePicture MusicMinimizeHoverPicture \
    TvMinimizePicture TvMinimizeHoverPicture TvMinimizePressedPicture ProgramIcon GreenArrowCursor
row bars 1 TitleBarPicture BottomEdgePicture
row edges 2 LeftEdgePicture RightEdgePicture

convert "$work/background.png" "$work/buttons.png" "$work/edges.png" -background "$ground" \
    -gravity north +append "$work/top.png"
convert "$work/bars.png" "$work/small.png" -background "$ground" -gravity west -append "$work/bottom.png"
convert "$work/top.png" "$work/tiles.png" "$work/bottom.png" -background "$ground" -gravity west \
    -append +repage "$out"
echo "$out"
