#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's voice under Xvfb, heard through SDL's disk audio driver (the sound the
# device plays, written to a file): with --voice the title's name and the greeting are
# heard over the title's beep, without it the beep alone; F12 turns it on in a run started
# without it, and the window's title says so. Each run then ends through F10 and its
# yeses, so the sanitizers see the synthesiser's thread and library to the end.
# Usage: window_voice.sh PATH-OF-dumopd-b
set -uo pipefail

program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "SKIP: Xvfb or xdotool is not installed (scripts/install-deps.sh installs them)"
    exit 0
fi
export LSAN_OPTIONS="suppressions=$here/window_lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# On standard error: a failure inside $(run ...) must not vanish with the run's output.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source "$here/../../scripts/xvfb.sh"
start_xvfb "$work" 1024x768x24 || fail "no virtual display"

# Samples of the sound played louder than a whisper: 48000 a second.
heard() {
    python3 -c '
import array, sys
samples = array.array("h", open(sys.argv[1], "rb").read())
print(sum(1 for s in samples if abs(s) > 300))' "$1"
}

# run NAME [OPTION...] -- KEY...: starts the window, presses the keys a second apart after
# the title, ends the program and prints how much sound was heard.
run() {
    local name=$1
    shift
    local options=()
    while [ "$1" != "--" ]; do options+=("$1"); shift; done
    shift
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$name.raw" "$program" --speed 4 "${options[@]}" \
        >/dev/null 2>"$work/$name.err" &
    app=$!
    local window
    window=$(timeout 30 xdotool search --sync --name '^D\.U\.M\.O\.' | head -1) ||
        fail "$name: no window"
    sleep 2
    xdotool getwindowname "$window" >"$work/$name.title"
    for key in "$@"; do
        xdotool key --window "$window" "$key" 2>/dev/null
        sleep 1
    done
    xdotool getwindowname "$window" >>"$work/$name.title"
    for key in F10 Return s s s s s s; do
        kill -0 "$app" 2>/dev/null || break
        xdotool key --window "$window" "$key" 2>/dev/null
        sleep 1
    done
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.2; done
    kill -0 "$app" 2>/dev/null && fail "$name: the program did not end after F10 and six yeses"
    wait "$app"
    local status=$?
    app=""
    [ "$status" -eq 0 ] || fail "$name: status $status: $(cat "$work/$name.err")"
    heard "$work/$name.raw"
}

# "x" ends the title's pause, "g" skips the rest of the opening after the greeting.
quiet=$(run quiet -- x g) || exit 1
spoken=$(run spoken --voice -- x g) || exit 1
switched=$(run switched -- F12 x g) || exit 1
echo "samples heard: $quiet without the voice, $spoken with --voice, $switched after F12"
# The beep is a quarter of a second; "dumo" and "ciao!" add more than half a second.
[ "$spoken" -gt $((quiet + 24000)) ] || fail "--voice is not heard over the beep"
[ "$switched" -gt $((quiet + 24000)) ] || fail "F12 did not turn the voice on"
# The title, at the start and after the keys: it says when the voice is on.
titles() { tr '\n' '|' <"$work/$1.title"; }
[ "$(titles quiet)" = "D.U.M.O.|D.U.M.O.|" ] || fail "title without the voice: $(titles quiet)"
[ "$(titles spoken)" = "D.U.M.O. (voce accesa)|D.U.M.O. (voce accesa)|" ] ||
    fail "title with --voice: $(titles spoken)"
[ "$(titles switched)" = "D.U.M.O.|D.U.M.O. (voce accesa)|" ] || fail "title after F12: $(titles switched)"
echo "PASS"
