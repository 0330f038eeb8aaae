#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The memory a key file takes in the script host: the peak of a run that leaves the
# dialogue at once (F9) before a long tail of `line` commands it never reaches, less the
# peak of the same run without the tail, for key files of each size given in MB.
#   scripts/measure-keys.sh [PROGRAM [MB...]]     (build/release/dumopd-b; 1 10 100)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/dumopd-b}
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1 10 100)
[ -x "$program" ] || { echo "measure-keys.sh: build $program first (scripts/run.sh)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'key x\nkey g\nline il gatto\nkey F9\nline x\nkey n\nkey n\nkey s\n' >"$work/head"
peak() {
    /usr/bin/time -f '%M' -o "$work/peak" "$program" --headless --keys "$1" >/dev/null
    cat "$work/peak"
}
base=$(peak "$work/head")
printf '%8s %12s %10s %10s %6s\n' "file MB" "file bytes" "peak kB" "keys kB" "ratio"
printf '%8s %12s %10s %10s %6s\n' "0" "$(stat -c %s "$work/head")" "$base" "-" "-"
for mb in "${sizes[@]}"; do
    python3 - "$work/head" "$work/keys" "$mb" <<'PY'
import sys
lines = ["il mio gatto dorme", "come stai?", "ho una sorella", "la scuola mi piace", "qwerty",
         "perché il cielo è blu?", "mi piace il calcio", "la mamma cucina bene", "ho 8 anni"]
head = open(sys.argv[1], "rb").read()
size = int(float(sys.argv[3]) * 1e6)
block = "".join(f"line {line}\n" for line in lines).encode()
with open(sys.argv[2], "wb") as out:
    out.write(head)
    out.write(block * ((size - len(head)) // len(block)))
PY
    bytes=$(stat -c %s "$work/keys")
    kb=$(peak "$work/keys")
    awk -v mb="$mb" -v b="$bytes" -v p="$kb" -v base="$base" \
        'BEGIN { printf "%8s %12d %10d %10d %6.2f\n", mb, b, p, p - base, (p - base) * 1024 / b }'
done
