#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition in headless Chromium against the script host (see run.js): builds the
# page with Emscripten into WEB-BUILD-DIR, installs the driver's npm packages from the lock
# file when they are missing or stale, and runs every case in both editions.
# Usage: web_test.sh SOURCE-DIR WEB-BUILD-DIR PATH-OF-dumopd-b PATH-OF-dumopd-a PATH-OF-dumopd-icon
set -euo pipefail
source_dir=$(realpath "$1")
build_dir=$2
program_b=$(realpath "$3")
program_a=$(realpath "$4")
icon_tool=$(realpath "$5")
here=$(dirname "$(realpath "$0")")

for tool in emcmake node npm; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done

if [ ! -f "$build_dir/build.ninja" ]; then
    emcmake cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DDUMO_ICON_TOOL="$icon_tool" >/dev/null
fi
cmake --build "$build_dir"

bash "$here/npm_ci.sh"
cd "$here"
exec node run.js "$(realpath "$build_dir")" "$program_b" "$program_a"
