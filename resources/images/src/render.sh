#!/usr/bin/env bash
# Renders the main window's pictures and the program icon from their SVG
# sources (ImageMagick). The PNGs are committed; the build does not need this.
set -euo pipefail
cd "$(dirname "$0")/.."
for n in newtask open save picture chartquestion bookquestion; do
  convert -background none "src/$n.svg" -resize 16x16 "PNG32:$n.png"
  # Twice the size for screens of device pixel ratio 2 (Qt's icons take a
  # name@2x.png beside name.png by themselves).
  convert -background none -density 192 "src/$n.svg" -resize 32x32 "PNG32:$n@2x.png"
done
mkdir -p icons
for s in 16 24 32 48 64 128 256; do
  convert -background none -density $((96 * s / 256 * 4)) src/kvartalis.svg -resize "${s}x${s}" "PNG32:icons/kvartalis-$s.png"
done
