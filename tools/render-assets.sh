#!/bin/sh
# Renders the drawings in assets/ into the files that the build embeds: one baseline JPEG per
# picture of catalog/Pictures.h, the program icon (ICO) and the green arrow cursor (CUR).
# Needs rsvg-convert (librsvg2-bin), convert (imagemagick), icotool (icoutils) and the Noto CJK
# fonts (fonts-noto-cjk); a normal build needs none of them, since the results are committed.
# Usage: tools/render-assets.sh [picture name ...]   (no names: everything)
set -eu

for tool in rsvg-convert convert identify icotool fc-match; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install librsvg2-bin imagemagick icoutils fontconfig" >&2; exit 1; }
done
fc-match -f '%{family}' 'Noto Sans CJK SC' | grep -q 'Noto Sans CJK' ||
    { echo "the Noto CJK fonts are missing: apt-get install fonts-noto-cjk" >&2; exit 1; }

root=$(cd "$(dirname "$0")/.." && pwd)
pictures="$root/assets/pictures"
icons="$root/assets/icons"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "Name width height" for each row of the picture table.
sed -n 's/^ *{Picture::[A-Za-z]*, "\([A-Za-z]*\)", \([0-9]*\), \([0-9]*\)},$/\1 \2 \3/p' \
    "$root/catalog/Pictures.h" >"$work/table"
[ "$(wc -l <"$work/table")" -eq 38 ] || { echo "expected 38 rows in the picture table" >&2; exit 1; }

render_picture() {  # name width height
    svg="$pictures/$1.svg"
    [ -f "$svg" ] || { echo "missing drawing $svg" >&2; exit 1; }
    rsvg-convert --format=png --output="$work/$1.png" "$svg"
    size=$(identify -format '%wx%h' "$work/$1.png")
    [ "$size" = "$2x$3" ] || { echo "$1.svg draws ${size}, the table says $2x$3" >&2; exit 1; }
    # White behind any transparency; three components even where the picture is grey;
    # 4:4:4 keeps the thin lines of the small pictures sharp.
    convert "$work/$1.png" -background white -alpha remove -alpha off -colorspace sRGB \
        -type TrueColor -strip -interlace none -sampling-factor 1x1 -quality 92 \
        "JPEG:$pictures/$1.jpg"
    echo "rendered pictures/$1.jpg ($2x$3)"
}

render_icon() {  # drawing output width height [cursor hot spot x y]
    rsvg-convert --format=png --output="$work/icon.png" "$icons/$1.svg"
    size=$(identify -format '%wx%h' "$work/icon.png")
    [ "$size" = "$3x$4" ] || { echo "$1.svg draws ${size}, expected $3x$4" >&2; exit 1; }
    # A 32-bit RGBA PNG makes icotool write a BMP-style image: BGRA pixels and a 1-bit mask.
    convert "$work/icon.png" -define png:color-type=6 "PNG32:$work/icon32.png"
    if [ $# -ge 6 ]; then
        icotool --create --cursor --hotspot-x="$5" --hotspot-y="$6" -o "$icons/$2" "$work/icon32.png"
    else
        icotool --create -o "$icons/$2" "$work/icon32.png"
    fi
    echo "rendered icons/$2 ($3x$4)"
}

if [ $# -gt 0 ]; then
    for name in "$@"; do
        row=$(grep "^$name " "$work/table") || { echo "no picture named $name" >&2; exit 1; }
        # shellcheck disable=SC2086
        render_picture $row
    done
    exit 0
fi

while read -r name width height; do
    render_picture "$name" "$width" "$height"
done <"$work/table"
render_icon ProgramIcon ProgramIcon.ico 48 48
render_icon GreenArrowCursor GreenArrowCursor.cur 32 32 8 2
