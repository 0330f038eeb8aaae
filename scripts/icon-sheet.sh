#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws docs/icons.png: the six icon sizes as dumopd-icon draws them, then 16, 32 and 48
# enlarged pixel by pixel. Usage: scripts/icon-sheet.sh [PATH-OF-dumopd-icon]
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
tool=$(realpath "${1:-$root/build/release/dumopd-icon}")
cd "$root"
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
bg="#d8d8d8"
for s in 16 32 48 64 128 256; do
  "$tool" $s $t/$s.png
  convert $t/$s.png -background $bg -gravity center -extent $((s+24))x$((s+12)) \
    \( -size $((s+24))x20 -pointsize 13 label:"${s}×${s}" \) -append $t/l$s.png
done
convert -background $bg -gravity south $t/l{16,32,48,64,128,256}.png +append $t/row1.png
for s in 16 32 48; do f=$((256/s))
  convert $t/$s.png -filter point -resize ${f}00% -background $bg -gravity center -extent 280x268 \
    \( -size 280x20 -pointsize 13 label:"${s}×${s}, enlarged ${f}×" \) -append $t/m$s.png
done
convert -background $bg $t/m{16,32,48}.png +append $t/row2.png
convert -background $bg -gravity center $t/row1.png $t/row2.png -append -bordercolor $bg -border 8 \
  +repage -depth 8 docs/icons.png
