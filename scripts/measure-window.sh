#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's figures under Xvfb: start-up to the first frame, the CPU used while the
# program waits for a line, and the peak memory of a whole dialogue (window and headless),
# beside a bare SDL2 window of the same size and renderer (scripts/bare-window.c).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUMO_TESTS=OFF -DDUMO_BENCHMARKS=OFF >/dev/null
cmake --build build/release --target dumopd-b >/dev/null
program=$PWD/build/release/dumopd-b
work=$(mktemp -d)
xvfb=""
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
source scripts/xvfb.sh
start_xvfb "$work" 1280x1024x24
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Start-up: from launch to the first frame the window presents, over five starts.
for i in 1 2 3 4 5; do
    start=$(date +%s.%N)
    "$program" --report-start 2>"$work/err" &
    pid=$!
    until grep -q "first frame" "$work/err" 2>/dev/null; do sleep 0.01; done
    shown=$(sed -n 's/.*presented at \([0-9.]*\) s.*/\1/p' "$work/err")
    awk -v a="$start" -v b="$shown" 'BEGIN { printf "start-up to the first frame: %.0f ms\n", (b - a) * 1000 }'
    kill "$pid"; wait "$pid" 2>/dev/null || true
done

# Waiting for a line: CPU over ten seconds, then a dialogue of twenty lines for the memory.
"$program" --speed 0 2>/dev/null &
pid=$!
window=$(xdotool search --sync --name "D.U.M.O." | head -n 1)
for key in x g; do xdotool key --window "$window" "$key"; sleep 0.5; done
before=$(ticks "$pid"); sleep 10; after=$(ticks "$pid")
echo "CPU while waiting for a line: $((after - before)) ticks of 10 ms in 10 s"
lines=("il mio gatto mangia" "vado a scuola oggi" "la mamma cucina" "ho 10 anni" "come ti chiami?"
    "il cane di mio zio" "qwerty" "basta!" "mi piace giocare" "la televisione di casa"
    "il mio amico Luca" "sei un computer" "non lo so" "si" "ho un motorino rosso"
    "mangio la pizza" "ieri ho visto un film molto bello con la mia famiglia" "ok" "odio i compiti" "perche")
for line in "${lines[@]}"; do
    xdotool type --window "$window" "$line"; xdotool key --window "$window" Return
    sleep 0.3
    xdotool key --window "$window" n  # answers a restated question, if one is asked
done
echo "peak memory of a dialogue in the window: $(awk '/VmHWM/ {print $2}' "/proc/$pid/status") kB"
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ {sub("x", " ", $2); print $2}')
kill "$pid"; wait "$pid" 2>/dev/null || true

# A bare SDL2 window of the same size and renderer, beside it.
# shellcheck disable=SC2046
cc -O2 -o "$work/bare-window" scripts/bare-window.c $(sdl2-config --cflags --libs)
"$work/bare-window" "$width" "$height" &
pid=$!
xdotool search --sync --name "^bare$" >/dev/null
sleep 2
echo "peak memory of a bare SDL2 window of ${width}x${height}: $(awk '/VmHWM/ {print $2}' "/proc/$pid/status") kB"
kill "$pid"; wait "$pid" 2>/dev/null || true

{ echo "key x"; echo "key g"; for line in "${lines[@]}"; do echo "line $line"; echo "key n"; done; } >"$work/keys"
"$program" --headless --keys "$work/keys" &
pid=$!
peak=0
while kill -0 "$pid" 2>/dev/null; do
    now=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    [ "${now:-0}" -gt "$peak" ] && peak=$now
    sleep 0.01
done
echo "peak memory of the same dialogue headless: at least $peak kB"
