#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of both editions, dumopd_<version>_<arch>.deb, in BUILD_DIR
# (build/package unless given) and prints its path on the last line.
# Usage: scripts/package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=${1:-build/package}
# Debian's hardening flags, as a Debian build would use them.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
# An installed program has no source tree to look into.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DDUMO_TESTS=OFF -DDUMO_BENCHMARKS=OFF -DDUMO_FIND_SOURCE_DATA=OFF >/dev/null
cmake --build "$dir" >/dev/null
rm -f "$dir"/dumopd_*.deb
if ! out=$(cd "$dir" && cpack -G DEB 2>&1); then
    echo "$out" >&2
    exit 1
fi
ls "$(realpath "$dir")"/dumopd_*.deb
