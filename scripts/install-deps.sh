#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the program and the tests need, when missing.
set -euo pipefail

# One package a line, each under what needs it.
packages=(
    # build
    cmake
    ninja-build
    g++
    pkg-config
    clang-format
    # the core and the window
    libsdl2-dev
    libpng-dev
    libcups2-dev
    # the voice: eSpeak NG's header, its library and Italian voice, opened at first use
    libespeak-ng-dev
    libespeak-ng1
    espeak-ng-data
    # tests and benchmarks
    libgtest-dev
    libgmock-dev
    googletest
    libbenchmark-dev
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
    # the Debian package (scripts/package.sh) and its checks (tests/system/package.sh)
    dpkg-dev
    file
    lintian
    desktop-file-utils
    appstream
    # the browser edition, and its tests in headless Chromium
    emscripten
    chromium
    nodejs
)
# npm comes with some builds of nodejs; Debian's own is a package of its own.
command -v npm >/dev/null || packages+=(npm)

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
