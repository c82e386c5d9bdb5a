#!/usr/bin/env bash
# Renders korvanda.svg into the PNG sizes the hicolor theme is installed with. The PNGs
# are committed, so the build needs no SVG renderer; run this after changing the SVG
# (needs rsvg-convert, Debian package librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v rsvg-convert >/dev/null || { echo "render.sh: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }
for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --output "$here/korvanda-$size.png" "$here/korvanda.svg"
done
