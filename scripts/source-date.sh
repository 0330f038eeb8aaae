# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build: every time stamp a build writes (the files in the
# package, the dates of the manual pages, the changelog and the AppStream release) is the
# last commit's, unless SOURCE_DATE_EPOCH says otherwise. So two builds of one commit are
# the same, byte for byte.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] &&
    commit_time=$(git -C "$(dirname "${BASH_SOURCE[0]}")/.." log -1 --format=%ct 2>/dev/null); then
    export SOURCE_DATE_EPOCH=$commit_time
fi
