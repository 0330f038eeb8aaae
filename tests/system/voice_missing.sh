#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A synthesiser that is not there, three ways (no library, a library without eSpeak NG's
# functions, no voice data): the headless program says once that the voice is not
# available and why, writes no WAV file, lets none of eSpeak's own lines through, ends
# the dialogue and reports status 1 for the WAV files it could not write.
# Usage: voice_missing.sh PATH-OF-dumopd-b
set -uo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

mkdir -p "$work/empty" "$work/symbols" "$work/nodata/espeak-ng-data"
: >"$work/empty/libespeak-ng.so.1"
# A real shared library, but not eSpeak NG.
cp "$(ldconfig -p | awk '/libm\.so\.6 .*x86-64/ { print $NF; exit }')" "$work/symbols/libespeak-ng.so.1"
printf 'key x\nkey g\nline il gatto\nline il cane\n' >"$work/keys"

check() { # NAME EXPECTED-REASON ENV...
    local name=$1 reason=$2
    shift 2
    local out="$work/out-$name"
    mkdir -p "$out"
    env "$@" "$program" --headless --keys "$work/keys" --voice-wav "$out" \
        --transcript "$out/transcript.txt" >"$work/stdout" 2>"$work/stderr"
    local status=$?
    local expected="dumopd-b: the voice is not available ($reason): no speech file is written"
    [ "$status" = 1 ] || fail "$name: status $status, not 1"
    [ "$(cat "$work/stderr")" = "$expected" ] || fail "$name: standard error is: $(cat "$work/stderr")"
    [ ! -s "$work/stdout" ] || fail "$name: standard output is: $(cat "$work/stdout")"
    ls "$out"/*.wav >/dev/null 2>&1 && fail "$name: WAV files were written: $(ls "$out")"
    grep -q "AMICO - Il cane" "$out/transcript.txt" || fail "$name: the dialogue did not go on"
}

check library "libespeak-ng.so.1 (libespeak-ng1) is not installed" LD_LIBRARY_PATH="$work/empty"
check symbols "libespeak-ng.so.1 lacks the functions of eSpeak NG" LD_LIBRARY_PATH="$work/symbols"
check data "eSpeak NG's data (espeak-ng-data) is not installed" ESPEAK_DATA_PATH="$work/nodata"

[ "$failures" = 0 ] && echo "ok: a missing synthesiser is reported once, three ways"
exit $((failures > 0))
