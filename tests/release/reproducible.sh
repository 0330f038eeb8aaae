#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes two releases of the last commit with scripts/release.sh, each built in fresh
# folders of its own, and checks that they are the same byte for byte (the package, the
# page's zip, the one-file page, the source), that SHA256SUMS checks them, that the zip
# holds the page with a .gz beside each large file, and that the page names the package's
# version. Two whole builds: scripts/test.sh runs it once, outside ctest.
set -uo pipefail

source_dir=$(realpath "$(dirname "$0")/../..")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A maintainer of the test's own: a release has none unless one is named.
export DUMO_MAINTAINER="DUMOPD release test <release-test@example.org>"
for run in one two; do
    if ! bash "$source_dir/scripts/release.sh" "$tmp/$run" >"$tmp/$run.log" 2>&1; then
        cat "$tmp/$run.log"
        echo "FAIL: release $run was not made"
        exit 1
    fi
    echo "release $run:"
    (cd "$tmp/$run" && sha256sum -- *)
done
diff -r "$tmp/one" "$tmp/two" >/dev/null || fail "two releases of one commit differ"
(cd "$tmp/one" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not check the release"

deb=$(ls "$tmp"/one/*.deb)
version=$(dpkg-deb -f "$deb" Version)
expected="SHA256SUMS dumopd-$version.tar.gz dumopd-single-$version.html dumopd-web-$version.zip"
expected+=" dumopd_${version}_$(dpkg --print-architecture).deb"
listed=$(cd "$tmp/one" && LC_ALL=C ls | tr '\n' ' ')
[ "$listed" = "$expected " ] || fail "the release holds $listed, not $expected"

page="$tmp/page"
unzip -q "$tmp/one/dumopd-web-$version.zip" -d "$page" || fail "the zip does not unpack"
for file in index.html page.css manifest.webmanifest sw.js dumo.js dumo.wasm icon-192.png COPYING; do
    [ -f "$page/$file" ] || fail "the zip has no $file"
done
# Every large file the browser fetches has its .gz, the same compressed; no .gz is
# without its file.
while IFS= read -r -d '' file; do
    if [ ! -f "$file.gz" ]; then
        fail "${file#"$page"/} has no .gz beside it"
    elif ! zcat "$file.gz" | cmp -s - "$file"; then
        fail "${file#"$page"/}.gz is not ${file#"$page"/} compressed"
    fi
done < <(find "$page" -type f -size +1k -regex '.*\.\(html\|css\|js\|wasm\|webmanifest\)' -print0)
[ -f "$page/dumo.wasm.gz" ] || fail "dumo.wasm has no .gz"
while IFS= read -r -d '' gz; do
    [ -f "${gz%.gz}" ] || fail "${gz#"$page"/} has no file beside it"
done < <(find "$page" -name '*.gz' -print0)

footer="D.U.M.O. $version &middot; software libero, licenza GPL-3.0-or-later"
grep -qF "$footer" "$page/index.html" || fail "the page does not name version $version and the licence"
grep -qF "$footer" "$tmp/one/dumopd-single-$version.html" || fail "the one-file page does not name version $version"
tar -tzf "$tmp/one/dumopd-$version.tar.gz" >"$tmp/source.list"
grep -qx "dumopd-$version/CMakeLists.txt" "$tmp/source.list" ||
    fail "the source archive does not hold dumopd-$version/CMakeLists.txt"

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
