#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks optimised and runs them: first the turn side by side (the plain
# row-by-row keyword scan, the indexed scan, the whole analysis and a whole turn, medians
# of the same run), then the same in instructions under callgrind, which a loaded machine
# does not blur, then every benchmark of the core and of the window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUMO_TESTS=OFF >/dev/null
cmake --build build/bench --target dumo_bench dumo_window_bench

build/bench/bench/dumo_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv \
    --benchmark_filter='^BM_(ScanRowByRow|ScanOnePass|Analyse)FiftyCharacters$|^BM_WholeTurnWithoutDrawing$' \
    2>/dev/null | awk -F, '
    $1 ~ /_median"?$/ { name = $1; gsub(/"|_median/, "", name); ns[name] = $3 + 0 }
    END {
        plain = ns["BM_ScanRowByRowFiftyCharacters"]
        analysis = ns["BM_AnalyseFiftyCharacters"]
        printf "Medians of 9 runs (ns): a line of 50 characters; a turn, over the 24 lines of turn_bench\n"
        printf "| plain scan | indexed scan | whole analysis | plain scan / analysis | whole turn |\n"
        printf "|---|---|---|---|---|\n"
        printf "| %.1f | %.1f | %.1f | %.1f | %.1f |\n\n", plain, ns["BM_ScanOnePassFiftyCharacters"],
            analysis, plain / analysis, ns["BM_WholeTurnWithoutDrawing"]
    }'

python3 scripts/count-instructions.py build/bench/bench/dumo_bench
echo

build/bench/bench/dumo_bench "$@"
exec build/bench/bench/dumo_window_bench "$@"
