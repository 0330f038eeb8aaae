#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs tests/web's npm packages (the browser driver, axe-core, ESLint, Prettier) exactly
# as the lock file pins them, when they are missing or older than the lock file.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
command -v npm >/dev/null || { echo "FAIL: npm is missing (scripts/install-deps.sh installs it)"; exit 1; }
stamp=node_modules/.installed-lock.json
if ! cmp -s package-lock.json "$stamp" 2>/dev/null; then
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >&2
    cp package-lock.json "$stamp"
fi
