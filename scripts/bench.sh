#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks optimised and runs them: the core's, then the window's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUMO_TESTS=OFF >/dev/null
cmake --build build/bench --target dumo_bench dumo_window_bench
build/bench/bench/dumo_bench "$@"
exec build/bench/bench/dumo_window_bench "$@"
