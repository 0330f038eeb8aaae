#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a release of the last commit, from a clean copy of it, into DIST_DIR (dist/ unless
# given; emptied first): the Debian package, dumopd-web-VERSION.zip (the page for any static
# web server, with a .gz beside each large file), dumopd-single-VERSION.html (the whole page
# in one file), dumopd-VERSION.tar.gz (the source they are built from, which the GPL has
# go with them) and SHA256SUMS. Two releases of one commit are the same, byte for byte.
# docs/deploy.md tells a school how to use them.
# Usage: DUMO_MAINTAINER="Name <address>" [DUMO_HOMEPAGE=URL] scripts/release.sh [DIST_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh package web
source scripts/source-date.sh
dist=$(realpath -m "${1:-dist}")

git rev-parse --verify -q HEAD >/dev/null 2>&1 ||
    { echo "release.sh: a release is made of a commit, and this is no git work tree" >&2; exit 1; }
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "release.sh: the work tree has changes not committed; the release is of the last commit alone" >&2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/source"
git archive HEAD | tar -x -C "$work/source"

# The package; its build also draws the page's icons with the native dumopd-icon.
deb=$(bash "$work/source/scripts/package.sh" "$work/package" | tail -n 1)
version=$(dpkg-deb -f "$deb" Version)

# emcmake says which command it runs: only the build's own messages pass.
emcmake cmake -S "$work/source" -B "$work/web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DDUMO_ICON_TOOL="$work/package/dumopd-icon" 2> >(grep -v '^configure: ' >&2) >/dev/null
cmake --build "$work/web" >/dev/null

# The page's files are those its service worker keeps, and the worker itself.
page="$work/page"
mkdir "$page"
mapfile -t files < <(sed -n 's/^const FILES = \[\(.*\)\];$/\1/p' "$work/web/sw.js" |
    grep -o '"[^"]*"' | tr -d '"' | grep -vx '\./')
[ ${#files[@]} -gt 0 ] || { echo "release.sh: sw.js lists no files" >&2; exit 1; }
for file in "${files[@]}" sw.js; do
    mkdir -p "$page/$(dirname "$file")"
    cp "$work/web/$file" "$page/$file"
done
cp "$work/source/COPYING" "$page/COPYING"
# A compressed copy beside each text or wasm file of more than a kilobyte, for servers
# that send it as it is (the pictures are compressed already).
find "$page" -type f -size +1k -regex '.*\.\(html\|css\|js\|wasm\|webmanifest\)' -print0 |
    while IFS= read -r -d '' file; do
        gzip -9nc "$file" >"$file.gz"
    done
# The same file times (the sources'), order and attributes in every build of the zip.
find "$page" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
zip_name="dumopd-web-$version.zip"
(cd "$page" && find . -type f -printf '%P\n' | LC_ALL=C sort |
    TZ=UTC zip -X -9 -q -@ "$work/$zip_name")

rm -rf "$dist"
mkdir -p "$dist"
cp "$deb" "$dist/"
cp "$work/$zip_name" "$dist/"
cp "$work/web/dumo-single.html" "$dist/dumopd-single-$version.html"
git archive --format=tar --prefix="dumopd-$version/" HEAD | gzip -9n >"$dist/dumopd-$version.tar.gz"
(cd "$dist" && sha256sum -- *.deb *.zip *.html *.tar.gz >SHA256SUMS)
echo "release $version in $dist:"
ls -l "$dist"
