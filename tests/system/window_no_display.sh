#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display to open, each edition says so in one line on standard error and ends
# with a non-zero status.
# Usage: window_no_display.sh PATH-OF-dumopd-b PATH-OF-dumopd-a
set -uo pipefail

here=$(dirname "$(realpath "$0")")
export LSAN_OPTIONS="suppressions=$here/window_lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
err=$(mktemp)
trap 'rm -f "$err"' EXIT

expect_one_line() {  # expect_one_line MESSAGE-PART PROGRAM [ENV...]
    local part=$1 program=$2 status
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" "$program" >/dev/null 2>"$err"
    status=$?
    if [ "$status" -eq 0 ]; then
        echo "FAIL: $program ended with status 0 without a display"
        exit 1
    fi
    if [ "$(wc -l <"$err")" -ne 1 ] || ! grep -q "$part" "$err"; then
        echo "FAIL: $program should say \"...$part...\" in one line; it said:"
        cat "$err"
        exit 1
    fi
    echo "ok (status $status): $(cat "$err")"
}

for program in "$@"; do
    expect_one_line "cannot open a window: no display (is DISPLAY set?)" "$program"
    expect_one_line "cannot open a window: cannot reach the display :4711" "$program" DISPLAY=:4711
done
echo "PASS"
