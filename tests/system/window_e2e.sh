#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a window under Xvfb, typed at with xdotool: the input area of the
# window's picture, scaled back to 640x200, must hold the pixels of the headless run's
# screenshot after the same keys, and the typed text must stand there. The window's linear
# filter tints a sampled pixel near a stroke's edge by a few percent, so the pixels match
# when no colour channel is off by more than a quarter: a pixel of a wrong or missing
# stroke is off by all of it. Then the line
# is sent and answered, F10 is answered "s" until the program ends (two to six times) with
# status 0, and a second start is closed with SIGTERM.
# Usage: window_e2e.sh PATH-OF-dumopd-b
set -euo pipefail

# ---------------------------------------------------------------------------------------
# The keys, in key-file syntax. LEAD_IN leads from the start to the first line the program
# reads: a key for the title, then "g" at the opening's first pause, which skips the rest
# of the opening. TYPED is then typed into that line (without Enter).
LEAD_IN=("key x" "key g")
TYPED="Perché no, Dumo?"
# The keysyms of TYPED's letters that Xvfb's US keyboard map lacks (see bind_missing_keys).
MISSING_KEYSYMS=(eacute)
# ---------------------------------------------------------------------------------------

program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed (scripts/install-deps.sh installs it)"
    exit 0
fi
for tool in xdotool xmodmap import convert compare identify; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done

work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    local kept
    kept=$(mktemp -d "${TMPDIR:-/tmp}/window_e2e.XXXXXX") && cp "$work"/*.png "$kept/" 2>/dev/null
    echo "pictures kept in $kept"
    exit 1
}

# SDL and the X libraries keep a little memory to the end on purpose.
export LSAN_OPTIONS="suppressions=$here/window_lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# --- The headless run: the picture to match, and the same screen before typing. --------
keyfile() {  # keyfile NAME [TEXT]: the lead-in, TEXT typed, then a shot called NAME
    printf '%s\n' "${LEAD_IN[@]}"
    [ $# -gt 1 ] && printf 'type %s\n' "$2"
    printf 'shot %s\n' "$1"
}
keyfile before >"$work/before.keys"
keyfile typed "$TYPED" >"$work/typed.keys"
for name in before typed; do
    "$program" --headless --keys "$work/$name.keys" --shots "$work" ||
        fail "the headless run of $name.keys failed"
done

# The input area: text rows 22 and 23.
area() { convert "$1" -crop 640x16+0+168 +repage "$2"; }
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# The same, but counting only pixels off by more than the linear filter's tint.
unlike() { compare -fuzz 25% -metric AE "$1" "$2" null: 2>&1 || true; }
area "$work/before.png" "$work/before-area.png"
area "$work/typed.png" "$work/typed-area.png"
[ "$(differing "$work/before-area.png" "$work/typed-area.png")" != 0 ] ||
    fail "the headless run shows no typed text in the input area"

# --- The window. ------------------------------------------------------------------------
source "$here/../../scripts/xvfb.sh"
start_xvfb "$work" 1280x1024x24 || fail "no virtual display"

# xdotool types a letter the keyboard map lacks by binding it to a spare key for that one
# press and unbinding it at once: a busy program reads the press after the unbinding and
# loses the letter. So the letters are bound for good, once the program is connected (the
# server resets its map whenever its last client leaves).
bind_missing_keys() {
    local keysym map spare
    for keysym in "${MISSING_KEYSYMS[@]}"; do
        map=$(xmodmap -pke) || fail "xmodmap cannot read the keyboard map"
        grep -qw "$keysym" <<<"$map" && continue
        spare=$(awk 'NF == 3 { print $2; exit }' <<<"$map")
        [ -n "$spare" ] || fail "no spare key to bind $keysym to"
        xmodmap -e "keycode $spare = $keysym" || fail "xmodmap cannot bind $keysym"
    done
}
start() {
    "$program" --speed 0 2>"$work/stderr.txt" &
    app=$!
    window=$(timeout 30 xdotool search --sync --name '^D\.U\.M\.O\.$' | head -1) ||
        fail "no window appeared: $(cat "$work/stderr.txt")"
    bind_missing_keys
    xdotool windowfocus --sync "$window"
}
start

# The picture in the window, cropped the way the program places it and scaled back.
window_open() { xdotool getwindowname "$window" >/dev/null 2>&1; }
# Returns 1 when the window has closed meanwhile; any other failure to shoot fails the test.
shoot() {
    # import waits for ever on a window that closes under it: hence the check and the limit.
    window_open || return 1
    if ! timeout 5 import -window "$window" "$work/window-raw.png" 2>/dev/null; then
        window_open || return 1
        fail "the window could not be shot"
    fi
    local width height scale w=0 h=0
    read -r width height < <(identify -format '%w %h\n' "$work/window-raw.png")
    for ((scale = height / 200; scale >= 1; scale--)); do
        h=$((scale * 200)) w=$(((4 * scale * 200 + 1) / 3))
        ((w <= width)) && break
    done
    convert "$work/window-raw.png" -crop "${w}x${h}+$(((width - w) / 2))+$(((height - h) / 2))" \
        +repage -filter point -resize '640x200!' "$1"
}
# Waits until the picture stays the same for a moment: the program waits for a key.
settle() {
    shoot "$work/settled.png" || return 1
    for _ in $(seq 100); do
        sleep 0.2
        shoot "$work/now.png" || return 1
        [ "$(differing "$work/settled.png" "$work/now.png")" = 0 ] && return 0
        mv "$work/now.png" "$work/settled.png"
    done
    fail "the window never settled"
}
# Waits until the picture differs from the settled one: the key was taken.
changed() {
    for _ in $(seq 100); do
        shoot "$work/now.png" || fail "the window closed after $1"
        [ "$(differing "$work/settled.png" "$work/now.png")" != 0 ] && return 0
        sleep 0.2
    done
    fail "the window did not answer $1"
}
press() {  # press KEY-FILE-COMMAND
    local command=${1%% *} argument=${1#* }
    case "$command" in
        type) xdotool type --delay 20 -- "$argument" ;;
        line) xdotool type --delay 20 -- "$argument" && xdotool key Return ;;
        key)
            case "$argument" in
                Enter) xdotool key Return ;;
                Esc) xdotool key Escape ;;
                Backspace) xdotool key BackSpace ;;
                Delete | Left | Right | Home | End | F[0-9] | F10) xdotool key "$argument" ;;
                *) xdotool type -- "$argument" ;;
            esac
            ;;
        *) fail "the window cannot be sent \"$1\"" ;;
    esac
}

for step in "${LEAD_IN[@]}"; do
    settle || fail "the window closed before $step"
    press "$step"
    changed "$step"
done
settle || fail "the window closed before the typing"
press "type $TYPED"
matched=""
for _ in $(seq 100); do
    shoot "$work/window.png" || fail "the window closed during the typing"
    area "$work/window.png" "$work/window-area.png"
    if [ "$(unlike "$work/window-area.png" "$work/typed-area.png")" = 0 ]; then
        matched=yes
        break
    fi
    sleep 0.2
done
[ -n "$matched" ] || fail "the input area of the window differs from the headless screenshot" \
    "in $(unlike "$work/window-area.png" "$work/typed-area.png") pixels"
echo "every pixel of the input area matches the headless screenshot" \
    "($(differing "$work/window-area.png" "$work/typed-area.png") of them tinted by the filter);" \
    "the whole screen differs in $(unlike "$work/window.png" "$work/typed.png") pixels"

# --- One exchange, then F10 answered "s" until the program ends. -----------------------
# Enter sends the typed line and the reply is drawn; F10 with an empty line starts the
# quit confirmation, which ends the program after two to six yeses with status 0.
settle || fail "the window closed before Enter"
press "key Enter"
changed "Enter"
settle || fail "the window closed before F10"
press "key F10"
press "key Enter"
changed "F10"
yeses=0
while kill -0 "$app" 2>/dev/null; do
    ((yeses < 6)) || fail "the program still runs after six yeses to the quit confirmation"
    # The program may be on its way out: its window closed, the process not yet gone.
    settle || break
    press "key s"
    yeses=$((yeses + 1))
    # The program either ends on this yes or draws the next plea and waits for a key.
    for _ in $(seq 100); do
        kill -0 "$app" 2>/dev/null || break
        shoot "$work/now.png" || break
        [ "$(differing "$work/settled.png" "$work/now.png")" != 0 ] && break
        sleep 0.1
    done
done
status=0
wait "$app" || status=$?
app=""
[ "$status" = 0 ] || fail "the program ended with status $status after $yeses yeses: $(cat "$work/stderr.txt")"
echo "after one exchange the program ended after $yeses yeses to F10's question, with status 0"

# Started again and asked to quit (SIGTERM arrives as the same quit event a window close
# sends), the program ends at once with status 0.
start
settle || fail "the second window closed by itself"
kill -TERM "$app"
status=0
wait "$app" || status=$?
app=""
[ "$status" = 0 ] || fail "the program ended with status $status: $(cat "$work/stderr.txt")"
echo "PASS"
