#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's OpenGL renderer shows the title as the software renderer does (whose
# picture the window tests check against the scaling arithmetic), within the few steps
# of rounding the two linear filters differ by: above one whole scale (1067x800) and
# below it (533x400, averaged on the CPU).
# Usage: window_renderers.sh PATH-OF-dumopd-b
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
shoot=$here/../../scripts/shoot-window.sh

if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed (scripts/install-deps.sh installs it)"
    exit 0
fi
export LSAN_OPTIONS="suppressions=$here/window_lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for size in 1067x800 533x400; do
    SDL_RENDER_DRIVER=software bash "$shoot" "$program" "$size" "$work/software.png" ||
        { echo "FAIL: no software picture at $size"; exit 1; }
    if ! SDL_RENDER_DRIVER=opengl bash "$shoot" "$program" "$size" "$work/opengl.png" 2>"$work/err"; then
        grep -qi "opengl\|GLX\|renderer" "$work/err" && { echo "SKIP: no OpenGL: $(cat "$work/err")"; exit 0; }
        echo "FAIL: no OpenGL picture at $size: $(cat "$work/err")"
        exit 1
    fi
    apart=$(compare -fuzz 10% -metric AE "$work/software.png" "$work/opengl.png" null: 2>&1 || true)
    [ "$apart" = 0 ] || { echo "FAIL: at $size the two renderers differ in $apart pixels"; exit 1; }
    echo "ok $size: $(compare -metric AE "$work/software.png" "$work/opengl.png" null: 2>&1 || true) pixels differ, none by a tenth"
done
echo "PASS"
