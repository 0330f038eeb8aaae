#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Printing the transcript through a real CUPS scheduler: a private cupsd of our own (its
# own folder and socket) with a raw queue whose device is a file. The program prints
# through its F9 screen with no --print-to, finding the queue through PRINTER and LPDEST;
# the file must then hold exactly the printed lines of the transcript.
# Usage: cups_print.sh PATH-OF-dumopd-b
set -euo pipefail

program=$(realpath "$1")
skip() { echo "SKIP: $*"; exit 0; }
fail() { echo "FAIL: $*"; [ -f "$work/log/error_log" ] && tail -n 30 "$work/log/error_log"; exit 1; }

for tool in cupsd lpadmin lpstat; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs cups)"
done
system_daemons=""
for dir in /usr/lib/cups/daemon /usr/libexec/cups/daemon; do
    [ -x "$dir/cups-exec" ] && system_daemons=$dir && break
done
[ -n "$system_daemons" ] || skip "cups-exec of the system's cups is not to be found"
command -v convert >/dev/null || { echo "FAIL: convert is missing (scripts/install-deps.sh installs imagemagick)"; exit 1; }

work=$(mktemp -d)
chmod 755 "$work"
scheduler=""
cleanup() {
    if [ -n "$scheduler" ]; then
        kill "$scheduler" 2>/dev/null || true
        wait "$scheduler" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work"/{conf,serverbin/backend,spool/tmp,cache,state,log,out}
ln -s "$system_daemons" "$work/serverbin/daemon"
# The backend appends each job to the file its device names ("dumofile:/path").
cat >"$work/serverbin/backend/dumofile" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then
    echo 'file dumofile "Unknown" "Appends each job to a file"'
    exit 0
fi
out=${DEVICE_URI#dumofile:}
if [ $# -ge 6 ]; then cat "$6" >>"$out"; else cat >>"$out"; fi
BACKEND
# Owner-only: cupsd then runs it as the user it runs as itself.
chmod 700 "$work/serverbin/backend/dumofile"

user=$(id -un)
group=$(id -gn)
cat >"$work/cups-files.conf" <<CONF
ServerRoot $work/conf
ServerBin $work/serverbin
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
FileDevice Yes
Sandboxing Relaxed
SystemGroup $group
CONF
[ "$user" != root ] && echo "User $user" >>"$work/cups-files.conf" && echo "Group $group" >>"$work/cups-files.conf"
cat >"$work/cupsd.conf" <<CONF
Listen $work/sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF

cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
scheduler=$!
export CUPS_SERVER="$work/sock"
for _ in $(seq 1 100); do
    [ -S "$work/sock" ] && lpstat -r >/dev/null 2>&1 && break
    kill -0 "$scheduler" 2>/dev/null || break
    sleep 0.1
done
if ! lpstat -r >/dev/null 2>&1; then
    [ "$(id -u)" -ne 0 ] && skip "a private cupsd does not start for a user other than root here: $(tail -n 3 "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null | tr '\n' ' ')"
    fail "the private cupsd did not start"
fi

printed="$work/out/printed.txt"
lpadmin -p dumotest -E -v "dumofile:$printed" -m raw 2>"$work/log/lpadmin.err" ||
    fail "lpadmin: $(cat "$work/log/lpadmin.err")"

cat >"$work/keys" <<'KEYS'
key x
key g
line il gatto
line la mamma
key F9
line x
key s
key n
key n
KEYS
PRINTER=dumotest LPDEST=dumotest "$program" --headless --keys "$work/keys" \
    --transcript "$work/out/transcript.txt" --clock "2026-03-02 10:15:30" ||
    fail "the program ended with status $?"

# The job is done when the queue is empty again and the file has appeared.
for _ in $(seq 1 200); do
    [ -s "$printed" ] && [ -z "$(lpstat -o dumotest 2>/dev/null)" ] && break
    sleep 0.1
done
[ -s "$printed" ] || fail "nothing reached the queue's file"

# The printout, line by line, as the transcript view sends it.
mapfile -t lines < <(sed 's/\r$//' "$printed")
expect() { # line-number text
    [ "${lines[$1 - 1]-<none>}" = "$2" ] || fail "line $1 is \"${lines[$1 - 1]-<none>}\", not \"$2\""
}
[ ${#lines[@]} -eq 18 ] || fail "the printout has ${#lines[@]} lines, not 18"
grep -c $'\r$' "$printed" | grep -qx 18 || fail "not every line ends in CR LF"
expect 1 "DUMO di S. Ferlo - VERS. PD  3/10/97"
expect 2 "REGISTRAZIONE DEL DIALOGO TRA D.U.M.O. E AMICO"
[[ "${lines[2]}" =~ ^IN\ DATA:\ 03-02-2026ALLE\ ORE:\ 10:[0-9]{2}:[0-9]{2}$ ]] || fail "line 3 is \"${lines[2]}\""
for n in 4 5 6 7; do expect $n ""; done
expect 8 "AMICO - Il gatto"
[[ "${lines[8]}" == "DUMO:- "?* ]] || fail "line 9 is \"${lines[8]}\", not a reply"
expect 10 "AMICO - La mamma"
[[ "${lines[10]}" == "DUMO:- "?* ]] || fail "line 11 is \"${lines[10]}\", not a reply"
for n in 12 13 14 15 16 17 18; do expect $n ""; done
# The same bytes as the transcript file of the same run.
cmp -s "$printed" "$work/out/transcript.txt" || fail "the printout differs from the transcript file"

# A queue that refuses jobs (made without -E, it accepts none): the F9 screen says so on
# the row below the print question, and the questions and the dialogue go on.
refused="$work/out/refused.txt"
lpadmin -p dumorefusing -v "dumofile:$refused" -m raw 2>"$work/log/lpadmin.err" ||
    fail "lpadmin: $(cat "$work/log/lpadmin.err")"
sed -i 's/^key s$/key s\nshot asked/' "$work/keys"
printf 'line il cane\n' >>"$work/keys"
# And a PC without libcups (an empty libcups.so.2 found first): a working queue, but no
# printer to be had; libcups is opened only at the first print.
mkdir -p "$work/nocups"
: >"$work/nocups/libcups.so.2"
unreached="$work/out/unreached.txt"
lpadmin -p dumonocups -E -v "dumofile:$unreached" -m raw 2>"$work/log/lpadmin.err" ||
    fail "lpadmin: $(cat "$work/log/lpadmin.err")"
for queue in dumotest dumorefusing dumonocups; do
    mkdir -p "$work/shots-$queue"
    library_path=${LD_LIBRARY_PATH-}
    [ "$queue" = dumonocups ] && library_path=$work/nocups
    PRINTER=$queue LPDEST=$queue LD_LIBRARY_PATH=$library_path "$program" --headless \
        --keys "$work/keys" --shots "$work/shots-$queue" \
        --transcript "$work/out/transcript-$queue.txt" --clock "2026-03-02 10:15:30" ||
        fail "the program ended with status $? printing to $queue"
done
[ ! -s "$refused" ] || fail "the refusing queue printed"
sleep 0.5
[ ! -e "$unreached" ] || fail "a job was printed without libcups"
for queue in dumorefusing dumonocups; do
    grep -q $'^AMICO - Il cane\r$' "$work/out/transcript-$queue.txt" ||
        fail "the dialogue did not go on after printing to $queue"
done
# Row 1 is empty, rows 2 to 5 hold the dialogue, 6 is empty, 7 asks: row 8 is the notice.
lit_in_row_8() { convert "$1" -crop 640x8+0+56 +repage -format '%[fx:maxima>0]' info:; }
[ "$(lit_in_row_8 "$work/shots-dumorefusing/asked.png")" = 1 ] ||
    fail "the F9 screen does not report the refused job"
[ "$(lit_in_row_8 "$work/shots-dumonocups/asked.png")" = 1 ] ||
    fail "the F9 screen does not report the missing printer without libcups"
[ "$(lit_in_row_8 "$work/shots-dumotest/asked.png")" = 0 ] ||
    fail "the F9 screen reports a problem after a job that was printed"
echo "PASS: the transcript went through a private cupsd to its queue's file; a refused job and a missing libcups are reported"
