#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of both editions, dumopd_<version>_<arch>.deb, in BUILD_DIR
# (build/package unless given) and prints its path on the last line.
# Usage: [DUMO_MAINTAINER="Name <address>"] [DUMO_HOMEPAGE=URL] scripts/package.sh [BUILD_DIR]
# Debian wants a maintainer: DUMO_MAINTAINER names one (a build folder keeps it after).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh package
source scripts/source-date.sh
dir=${1:-build/package}
settings=()
for name in DUMO_MAINTAINER DUMO_HOMEPAGE; do
    [ -n "${!name+set}" ] && settings+=("-D$name=${!name}")
done
# Debian's hardening flags, as a Debian build would use them.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# They name the sources "." in what the compiler writes; the build folder gets a fixed
# name too, so that where it is changes nothing in the programs (not even their build id).
export CXXFLAGS="$CPPFLAGS $CXXFLAGS -ffile-prefix-map=$(realpath -m "$dir")=build"
# An installed program has no source tree to look into.
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DDUMO_TESTS=OFF -DDUMO_BENCHMARKS=OFF -DDUMO_FIND_SOURCE_DATA=OFF "${settings[@]}" >/dev/null
cmake --build "$dir" >/dev/null
rm -f "$dir"/dumopd_*.deb
if ! out=$(cd "$dir" && cpack -G DEB 2>&1); then
    echo "$out" >&2
    exit 1
fi
ls "$(realpath "$dir")"/dumopd_*.deb
