#!/bin/sh
# Renders the PNG sizes of the icon from its SVG (librsvg2-bin); run after changing the SVG.
set -e
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w $size -h $size org.tessel.Tessel.svg -o org.tessel.Tessel-$size.png
done
