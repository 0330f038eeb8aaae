#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything under AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-format.sh
# Every file names its licence and copyright (the REUSE layout: headers, .reuse/dep5, LICENSES/).
reuse lint >/dev/null || reuse lint
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUMO_SANITIZE=ON >/dev/null
cmake --build build/test
# The optimised programs too, as scripts/run.sh builds them: its warnings differ.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUMO_TESTS=OFF >/dev/null
cmake --build build/release
# The core alone, without SDL2 and without CUPS: the programs run headless and find no printer.
cmake -S . -B build/core -G Ninja -DCMAKE_BUILD_TYPE=Release -DDUMO_WINDOW=OFF -DDUMO_PRINTING=OFF \
    -DDUMO_BENCHMARKS=OFF >/dev/null
cmake --build build/core
# clang-tidy's checks (.clang-tidy) over the core and the hosts, files in parallel; a finding
# fails the run. The window and CUPS are built in build/release, their stand-ins in build/core.
tidy() {  # build folder, then the files' regex
    run-clang-tidy-16 -quiet -j "$(nproc)" -p "$1" "$2" >>build/clang-tidy.log 2>&1 || {
        grep -E 'warning:|error:' build/clang-tidy.log
        echo "FAIL: clang-tidy found the above (build/clang-tidy.log)"
        exit 1
    }
}
rm -f build/clang-tidy.log
tidy build/release "^$PWD/(app|control|engine|platform|responders|screen)/"
tidy build/core "^$PWD/platform/(no_window|print/no_destination)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
ctest --test-dir build/core --output-on-failure -j "$(nproc)" -E '^(web|fuzz)\.'
# Two releases of the last commit, built apart, are the same byte for byte.
bash tests/release/reproducible.sh
# ThreadSanitizer on the tests that start the voice's thread (the window's synthesis, the
# scripted voice) and printing's (a print job given up, CUPS), with the window under Xvfb.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDUMO_SANITIZE_THREAD=ON \
    -DDUMO_BENCHMARKS=OFF >/dev/null
cmake --build build/tsan --target dumopd-a dumopd-b dumo_tests dumo_window_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build/tsan --output-on-failure -j "$(nproc)" \
    -R '^(Printer|VoiceScenario|SdlBeep|WindowHost.*)\.|^system\.(cups_print|window_e2e|window_voice)$'
# A short run of every fuzz target under ASan/UBSan (scripts/fuzz.sh for longer ones).
bash scripts/fuzz.sh all 20
