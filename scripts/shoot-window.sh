#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shoots the title in the real window under Xvfb at a given window size, once the picture
# has settled, for looking at the scaling by eye. SDL_RENDER_DRIVER=opengl shoots the
# OpenGL renderer's picture instead of the software one's.
# Usage: shoot-window.sh PATH-OF-dumopd WIDTHxHEIGHT OUT.png
set -euo pipefail
program=$(realpath "$1")
width=${2%x*} height=${2#*x}
out=$3
work=$(mktemp -d)
xvfb="" app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/xvfb.sh"
start_xvfb "$work" 2400x1600x24
"$program" --speed 0 2>"$work/stderr" &
app=$!
window=""
for _ in $(seq 300); do
    window=$(xdotool search --name '^D\.U\.M\.O\.$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    kill -0 "$app" 2>/dev/null || { echo "no window: $(cat "$work/stderr")" >&2; exit 1; }
    sleep 0.1
done
[ -n "$window" ] || { echo "no window appeared" >&2; exit 1; }
xdotool windowsize --sync "$window" "$width" "$height"
# The picture has settled when two shots a moment apart agree.
import -window "$window" "$work/a.png"
for _ in $(seq 50); do
    sleep 0.3
    import -window "$window" "$work/b.png"
    [ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)" = 0 ] && break
    mv "$work/b.png" "$work/a.png"
done
read -r w h < <(identify -format '%w %h\n' "$work/b.png")
[ "$w" = "$width" ] && [ "$h" = "$height" ] || { echo "the window is ${w}x$h, not ${width}x$height" >&2; exit 1; }
cp "$work/b.png" "$out"
