#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition into build/web and serves it on http://localhost:8000
# (PORT=N for another port). Open http://localhost:8000/ for edition B,
# http://localhost:8000/?edition=a for edition A; build/web/dumo-single.html is the whole
# page in one file, to be opened from disk.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh web
source scripts/source-date.sh
# The icons are the program's face, drawn by its native tool.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUMO_TESTS=OFF -DDUMO_BENCHMARKS=OFF >/dev/null
cmake --build build/release --target dumopd-icon
if [ ! -f build/web/build.ninja ]; then
    emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DDUMO_ICON_TOOL="$PWD/build/release/dumopd-icon" >/dev/null
fi
cmake --build build/web
port=${PORT:-8000}
echo "D.U.M.O. on http://localhost:$port/ (Ctrl+C ends)"
# Served as docs/deploy.md asks of a school's server: the right types, gzip, no-cache.
exec python3 scripts/serve-page.py build/web "$port"
