#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and starts edition B in a window. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
source scripts/source-date.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUMO_TESTS=OFF -DDUMO_BENCHMARKS=OFF >/dev/null
cmake --build build/release --target dumopd-a dumopd-b
exec build/release/dumopd-b "$@"
