#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages a job needs, when missing.
# Usage: install-deps.sh [--list] [PROFILE]...
#   run      build the programs and run them (scripts/run.sh)
#   web      that, and build the browser edition (scripts/web.sh)
#   package  that, and make the Debian package and a release (scripts/package.sh)
#   test     everything CI needs (scripts/test.sh); no profile is the same
# --list prints the packages of the profiles, one a line, and installs nothing.
set -euo pipefail

# One package a line, each under what needs it.
run=(
    # build
    cmake
    ninja-build
    g++
    pkg-config
    # the core and the window
    libsdl2-dev
    libpng-dev
    libcups2-dev
    # the voice: eSpeak NG's header, its library and Italian voice, opened at first use
    libespeak-ng-dev
    libespeak-ng1
    espeak-ng-data
)
web=(
    # the browser edition, and the server of scripts/web.sh
    emscripten
    nodejs
    python3
)
package=(
    # the Debian package (scripts/package.sh): build flags, shlibdeps, the files' types
    dpkg-dev
    file
    # the page for a web server, in scripts/release.sh
    zip
)
test=(
    # the format check
    clang-format
    # the static analysis of the core and the hosts (run-clang-tidy-16 in scripts/test.sh)
    clang-tidy-16
    # the licence and copyright of every file (reuse lint)
    reuse
    # tests and benchmarks
    libgtest-dev
    libgmock-dev
    googletest
    libbenchmark-dev
    # the benchmarks' instruction counts (scripts/count-instructions.py, run by bench.sh)
    valgrind
    python3
    # the window test under Xvfb
    xvfb
    xauth
    xdotool
    x11-xserver-utils
    imagemagick
    # the OpenGL renderer's picture under Xvfb, drawn in software
    libgl1-mesa-dri
    # the fuzz targets (scripts/fuzz.sh): libFuzzer, its sanitizers, coverage reports
    clang-16
    libclang-rt-16-dev
    llvm-16
    # the printing test
    cups
    cups-client
    cups-bsd
    # the package's checks (tests/system/package.sh)
    lintian
    desktop-file-utils
    appstream
    # the page's tests in headless Chromium
    chromium
)
# npm comes with some builds of nodejs; Debian's own is a package of its own.
command -v npm >/dev/null || test+=(npm)

list=false
if [ "${1:-}" = "--list" ]; then
    list=true
    shift
fi
[ $# -gt 0 ] || set -- test
packages=("${run[@]}")
for profile in "$@"; do
    case $profile in
    run) ;;
    web) packages+=("${web[@]}") ;;
    package) packages+=("${package[@]}") ;;
    test) packages+=("${web[@]}" "${package[@]}" "${test[@]}") ;;
    *)
        echo "install-deps.sh: no profile \"$profile\" (run, web, package, test)" >&2
        exit 2
        ;;
    esac
done
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | awk '!seen[$0]++')
if $list; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "installing: ${missing[*]}"
# Another install may hold the package lock for a while: wait for it rather than fail.
lock=(-o DPkg::Lock::Timeout=900)
$sudo apt-get "${lock[@]}" update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
