#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ source of the project in place with the root's .clang-format, and the
# page's JavaScript with Prettier (.prettierrc.yaml).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' | xargs -0 -r clang-format -i
# The page's JavaScript, by Prettier as tests/web's lock file pins it.
bash tests/web/npm_ci.sh
git ls-files -z --cached --others --exclude-standard -- 'web/*.js' 'tests/web/*.js' |
    xargs -0 -r tests/web/node_modules/.bin/prettier --write --log-level warn
