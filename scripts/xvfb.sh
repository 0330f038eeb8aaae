# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, not run, by the scripts that start the window under Xvfb.
# start_xvfb WORK SIZE: starts a virtual display of SIZE (WIDTHxHEIGHTxDEPTH) on a free
# number, waits until it is up and exports DISPLAY. Its process is $xvfb, for the caller's
# trap to end; its number and its messages are kept in the caller's folder WORK. Returns 1,
# with Xvfb's messages on standard error, when no display comes up.
start_xvfb() {
    local work=$1 size=$2
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$work/display")"
}
