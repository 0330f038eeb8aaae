#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition's figures (tests/web/bench.js): sizes, time to the title, a turn in
# the page against the native program, and the native program typed with pauses; then the
# first load in Lighthouse, mobile and desktop, served compressed and plain
# (bench/web/lighthouse.js). Builds what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUMO_TESTS=OFF -DDUMO_BENCHMARKS=OFF >/dev/null
cmake --build build/release --target dumopd-b dumopd-icon
if [ ! -f build/web/build.ninja ]; then
    emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DDUMO_ICON_TOOL="$PWD/build/release/dumopd-icon" >/dev/null
fi
cmake --build build/web
# The native benchmarks: bench.js types the lines natively with its driver's pause too.
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUMO_TESTS=OFF >/dev/null
cmake --build build/bench --target dumo_bench
(
    cd tests/web
    [ -d node_modules ] || PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
    node bench.js "$(realpath ../../build/web)" "$(realpath ../../build/release/dumopd-b)" \
        "$(realpath ../../build/bench/bench/dumo_bench)"
)
# The same lines typed natively with a pause before each key, as a child types them (the
# page's keys above come with such pauses; the script host's run has none).
echo
build/bench/bench/dumo_bench --benchmark_filter='^BM_LineTypedWithPauses/'
# The first load in Lighthouse, pinned in bench/web/package-lock.json.
cd bench/web
stamp=node_modules/.installed-lock.json
if ! cmp -s package-lock.json "$stamp" 2>/dev/null; then
    npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json "$stamp"
fi
echo
exec node lighthouse.js "$(realpath ../../build/web)"
