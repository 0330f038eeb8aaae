#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The voice's figures: its benchmarks (first sound of a text, synthesis speed, the time
# from Enter to the reply's first letter), then the window under Xvfb with the voice off
# and on: start-up to the first frame, the peak memory of a dialogue, whether eSpeak NG was
# loaded at all. Sound goes to SDL's dummy driver, so the voice is synthesised and played
# as with a sound card. BEFORE=PATH also measures another dumopd-b (a build from before the
# voice) with no voice, for comparison. Also renders docs/voice-greeting.wav and
# docs/voice-reply.wav.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUMO_TESTS=OFF >/dev/null
cmake --build build/bench --target dumo_bench dumopd-b >/dev/null
build/bench/bench/dumo_bench --benchmark_filter='Voice|EnterToFirstLetter'

program=$PWD/build/bench/dumopd-b
work=$(mktemp -d)
xvfb=""
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
source scripts/xvfb.sh
start_xvfb "$work" 1280x1024x24
export SDL_AUDIODRIVER=dummy

lines=("il mio gatto mangia" "vado a scuola oggi" "la mamma cucina" "ho 10 anni" "come ti chiami?"
    "il cane di mio zio" "mi piace giocare" "la televisione di casa" "ho un motorino rosso"
    "ieri ho visto un film molto bello con la mia famiglia")
runs=("now|$program|" "now|$program|--voice")
[ -n "${BEFORE:-}" ] && runs=("before|$(realpath "$BEFORE")|" "${runs[@]}")
for run in "${runs[@]}"; do
    IFS='|' read -r label program voice <<<"$run"
    name="$label, ${voice:-no voice}"
    for i in 1 2 3; do
        start=$(date +%s.%N)
        "$program" --report-start $voice 2>"$work/err" &
        pid=$!
        until grep -q "first frame" "$work/err" 2>/dev/null; do sleep 0.01; done
        shown=$(sed -n 's/.*presented at \([0-9.]*\) s.*/\1/p' "$work/err")
        awk -v a="$start" -v b="$shown" -v n="$name" \
            'BEGIN { printf "%s: start-up to the first frame %.0f ms\n", n, (b - a) * 1000 }'
        kill "$pid"; wait "$pid" 2>/dev/null || true
    done
    "$program" --speed 4 $voice 2>/dev/null &
    pid=$!
    window=$(xdotool search --sync --name "D.U.M.O." | head -n 1)
    for key in x g; do xdotool key --window "$window" "$key"; sleep 1; done
    for line in "${lines[@]}"; do
        xdotool type --window "$window" "$line"; xdotool key --window "$window" Return
        sleep 1.5
        xdotool key --window "$window" n  # answers a restated question, if one is asked
    done
    loaded=$(grep -c libespeak-ng "/proc/$pid/maps" || true)
    echo "$name: peak memory of a dialogue of ${#lines[@]} lines $(awk '/VmHWM/ {print $2}' "/proc/$pid/status") kB," \
        "eSpeak NG $([ "$loaded" -gt 0 ] && echo loaded || echo "not loaded")"
    kill "$pid"; wait "$pid" 2>/dev/null || true
done

program=$PWD/build/bench/dumopd-b

# The two WAV files of docs/: the presentation and the reply to "ho un gatto".
printf 'key x\nkey x\nkey x\nline mario\nkey s\nline 8\nkey s\nkey s\nline ho un gatto\n' >"$work/keys"
mkdir "$work/wav"
"$program" --headless --keys "$work/keys" --voice-wav "$work/wav"
cp "$work/wav/003.wav" docs/voice-greeting.wav
cp "$work/wav/009.wav" docs/voice-reply.wav
echo "docs/voice-greeting.wav and docs/voice-reply.wav rendered"
