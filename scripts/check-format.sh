#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails with the list of C++ sources that clang-format would change, or the page's
# JavaScript that Prettier would change or ESLint finds fault with (scripts/format.sh fixes
# the layout).
set -euo pipefail
cd "$(dirname "$0")/.."
bad=()
while IFS= read -r -d '' f; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ ${#bad[@]} -gt 0 ]; then
    echo "not formatted (run scripts/format.sh):" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi

# The page's JavaScript: Prettier's layout and ESLint's checks, both pinned in tests/web's
# lock file.
bash tests/web/npm_ci.sh
mapfile -d '' js < <(git ls-files -z --cached --others --exclude-standard -- 'web/*.js' 'tests/web/*.js')
tests/web/node_modules/.bin/prettier --check --log-level warn "${js[@]}" ||
    { echo "not formatted (run scripts/format.sh)" >&2; exit 1; }
tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.js "${js[@]}"
