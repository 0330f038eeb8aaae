#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks optimised and runs them: first the turn side by side with the
# turn before the work on its speed (commit f27ea3a, built once into build/bench-before):
# the plain row-by-row keyword scan, the indexed scan, the whole analysis and a whole turn,
# both builds run by turns; then the same in instructions under callgrind, which a loaded
# machine does not blur; then every benchmark of the core and of the window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUMO_TESTS=OFF >/dev/null
cmake --build build/bench --target dumo_bench dumo_window_bench

# The starting point, from the history: its sources unpacked once, built as this build is.
readonly before_commit=f27ea3a
readonly before=build/bench-before
if [[ ! -f $before/src/CMakeLists.txt ]]; then
    if ! git cat-file -e "$before_commit^{commit}" 2>/dev/null; then
        echo "bench.sh: commit $before_commit is not in this clone's history;" \
            "a shallow clone needs 'git fetch --unshallow'" >&2
        exit 1
    fi
    rm -rf "$before/src.part"
    mkdir -p "$before/src.part"
    git archive "$before_commit" | tar -x -C "$before/src.part"
    rm -rf "$before/src"
    mv "$before/src.part" "$before/src"
fi
cmake -S "$before/src" -B "$before/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DDUMO_TESTS=OFF >/dev/null
cmake --build "$before/build" --target dumo_bench >/dev/null

python3 scripts/turn-side-by-side.py "$before/build/bench/dumo_bench" \
    "before the work ($before_commit)" build/bench/bench/dumo_bench
echo
python3 scripts/count-instructions.py build/bench/bench/dumo_bench \
    --beside "before ($before_commit)" "$before/build/bench/dumo_bench"
echo

build/bench/bench/dumo_bench "$@"
exec build/bench/bench/dumo_window_bench "$@"
