#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A long headless run: MESSAGES lines typed into one dialogue (default 100000), the time
# of each block of 10^4 replies as the trace is written, and the run's peak memory.
#   scripts/soak.sh [MESSAGES] [PROGRAM]     (PROGRAM: build/release/dumopd-b)
set -euo pipefail
cd "$(dirname "$0")/.."
messages=${1:-100000}
program=${2:-build/release/dumopd-b}
[ -x "$program" ] || { echo "soak.sh: build $program first (scripts/run.sh)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

lines=("il mio gatto dorme" "come stai?" "ho una sorella" "la scuola mi piace" "qwerty"
    "perché il cielo è blu?" "mi piace il calcio" "la mamma cucina bene" "ho 8 anni"
    "dove vai?" "tu sei un computer" "il cane abbaia" "voglio giocare" "non lo so" "sì" "no"
    "raccontami una storia" "che ore sono?")
{
    printf 'key x\nkey g\n'
    for ((i = 0; i < messages; i++)); do printf 'line %s\n' "${lines[i * 7 % ${#lines[@]}]}"; done
} >"$work/keys"

mkfifo "$work/trace"
/usr/bin/time -f '%M' -o "$work/peak" "$program" --headless --keys "$work/keys" \
    --trace "$work/trace" --transcript "$work/transcript" &
# Python reads the trace: a shell loop reading it byte by byte would be the slowest part.
python3 -c '
import sys, time
rows, last = 0, time.monotonic()
with open(sys.argv[1]) as trace:
    trace.readline()
    for _ in trace:
        rows += 1
        if rows % 10000 == 0:
            now = time.monotonic()
            print(f"replies {rows - 9999:6d}-{rows:6d}: {(now - last) / 10000 * 1e6:6.1f} us a reply")
            last = now
open(sys.argv[2], "w").write(str(rows))
' "$work/trace" "$work/rows"
wait
printf '%d messages, %d replies, transcript %d bytes, peak memory %d kB\n' "$messages" "$(cat "$work/rows")" \
    "$(stat -c %s "$work/transcript")" "$(cat "$work/peak")"
