#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, unpacks it into a temporary root and runs the program from
# there: the help text F2 shows comes from the unpacked data folder, found from the
# program's own place, not from the source. Checks the package's files and fields, and
# runs lintian, desktop-file-validate and appstreamcli on what it holds.
# Usage: package.sh (the programs passed by ctest are not used: the package builds its own)
set -uo pipefail

here=$(dirname "$(realpath "$0")")
source_dir=$(realpath "$here/../..")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A maintainer of the test's own: the package has none unless one is named.
maintainer="DUMOPD package test <package-test@example.org>"
if ! deb=$(DUMO_MAINTAINER=$maintainer bash "$source_dir/scripts/package.sh" "$tmp/build" | tail -n 1) ||
    [ ! -f "$deb" ]; then
    echo "FAIL: the package was not built"
    exit 1
fi
version=$(dpkg-deb -f "$deb" Version)
expected_name="dumopd_${version}_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$expected_name" ] || fail "package named $(basename "$deb"), not $expected_name"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# The fields: the maintainer named, no homepage where none was given, and the libraries
# found by shlibdeps.
[ "$(dpkg-deb -f "$deb" Maintainer)" = "$maintainer" ] || fail "the Maintainer is not $maintainer"
[ -z "$(dpkg-deb -f "$deb" Homepage)" ] || fail "a Homepage field, though none was given"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libsdl2 libpng16 libcups2; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done

recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "libespeak-ng1, espeak-ng-data" ] || fail "Recommends is \"$recommends\", not the voice's"

# The files.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./##')
expected=(
    usr/bin/dumopd-a usr/bin/dumopd-b
    usr/share/dumopd/obbi usr/share/dumopd/dida usr/share/dumopd/manu
    usr/share/applications/dumopd-a.desktop usr/share/applications/dumopd-b.desktop
    usr/share/man/man6/dumopd.6.gz usr/share/man/it/man6/dumopd.6.gz
    usr/share/man/man6/dumopd-a.6.gz usr/share/man/man6/dumopd-b.6.gz
    usr/share/doc/dumopd/copyright usr/share/doc/dumopd/changelog.gz
)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/dumopd.png")
done
for file in "${expected[@]}"; do
    grep -qx "$file" <<<"$contents" || fail "$file is not in the package"
done
metainfo=$(grep -x 'usr/share/metainfo/.*\.metainfo\.xml' <<<"$contents")
[ -n "$metainfo" ] || fail "no metainfo file in usr/share/metainfo"

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
for size in 16 32 48 64 128 256; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/dumopd.png" |
        grep -q "PNG image data, $size x $size" || fail "the ${size}x${size} icon is not a $size-pixel PNG"
done
for edition in a b; do
    entry="$root/usr/share/applications/dumopd-$edition.desktop"
    grep -qx "Exec=dumopd-$edition" "$entry" || fail "dumopd-$edition.desktop does not start dumopd-$edition"
    grep -qx "Icon=dumopd" "$entry" || fail "dumopd-$edition.desktop does not show the icon"
    grep -qx "Exec=dumopd-$edition --voice" "$entry" && grep -qx "Name=D.U.M.O. con la voce" "$entry" ||
        fail "dumopd-$edition.desktop has no action that starts it with the voice"
    grep -q "^Comment=.*Edizione ${edition^^}: .*CITT" "$entry" ||
        fail "dumopd-$edition.desktop does not say what edition ${edition^^} does differently"
    grep -q "<launchable type=\"desktop-id\">dumopd-$edition.desktop</launchable>" "$root/$metainfo" ||
        fail "the metainfo does not launch dumopd-$edition.desktop"
    "$root/usr/bin/dumopd-$edition" --version | grep -qx "dumopd-$edition $version (D.U.M.O., edizione ${edition^^})" ||
        fail "dumopd-$edition --version does not name version $version"
done

# One version and one date everywhere, the sources' (SOURCE_DATE_EPOCH, else the last
# commit's), and one licence.
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct)}
day=$(date -u -d "@$epoch" +%F)
zcat "$root/usr/share/doc/dumopd/changelog.gz" | head -n 1 | grep -q "^dumopd ($version) " ||
    fail "the changelog's top entry is not version $version"
zcat "$root/usr/share/doc/dumopd/changelog.gz" | grep -qx " -- $maintainer  $(LC_ALL=C date -u -d "@$epoch" -R)" ||
    fail "the changelog's top entry is not signed by $maintainer on the sources' date"
for page in man6/dumopd.6.gz it/man6/dumopd.6.gz; do
    zcat "$root/usr/share/man/$page" | grep -qx ".TH DUMOPD 6 \"$day\" \"dumopd $version\" .*" ||
        fail "$page is not of version $version, $day"
    zcat "$root/usr/share/man/$page" | grep -q "GPL-3.0-or-later" || fail "$page does not name the licence"
done
grep -q "<release version=\"$version\" date=\"$day\"/>" "$root/$metainfo" ||
    fail "the metainfo's release is not $version, $day"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$root/$metainfo" &&
    grep -q "<metadata_license>CC0-1.0</metadata_license>" "$root/$metainfo" ||
    fail "the metainfo does not name GPL-3.0-or-later for the program and CC0-1.0 for itself"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$root/$metainfo")
[ "usr/share/metainfo/$id.metainfo.xml" = "$metainfo" ] || fail "the metainfo's id $id is not its file's name"
grep -q '<url' "$root/$metainfo" && fail "the metainfo has a link, though no homepage was given"
grep -qx "License: GPL-3.0-or-later" "$root/usr/share/doc/dumopd/copyright" ||
    fail "the copyright file does not name GPL-3.0-or-later"
"$root/usr/bin/dumopd-b" --version | grep -q "^Licenza GPL-3.0-or-later" || fail "--version does not name the licence"

# With a homepage, the AppStream data links it and still passes; without a maintainer,
# no package is made, and the refusal says how to name one.
configured="$tmp/with-homepage"
cmake -S "$source_dir" -B "$configured" -G Ninja -DDUMO_TESTS=OFF -DDUMO_BENCHMARKS=OFF \
    -DDUMO_HOMEPAGE=https://school.example.org >/dev/null || fail "no configuration with a homepage"
linked=$(ls "$configured"/packaging/*.metainfo.xml)
grep -q '<url type="homepage">https://school.example.org</url>' "$linked" || fail "the homepage is not linked"
appstreamcli validate --no-net "$linked" || fail "appstreamcli refuses the metainfo with a homepage"
refusal=$(cd "$configured" && cpack -G DEB 2>&1) && fail "a package was made without a maintainer"
grep -q "the package needs a maintainer" <<<"$refusal" || fail "the refusal does not ask for a maintainer: $refusal"

# The installed help text is told apart from the source's by a line of its own.
obbi="$root/usr/share/dumopd/obbi"
printf '"TESTO INSTALLATO DAL PACCHETTO"\nfine\n' >"$obbi"
keys="$tmp/f2.keys"
printf 'key x\nkey g\nkey F2\nline x\nshot help\n' >"$keys"
run_from() {  # run_from FOLDER SHOT-NAME: opens F2 from FOLDER, keeps its screen as SHOT-NAME
    mkdir -p "$tmp/shots"
    (cd "$1" && "$root/usr/bin/dumopd-b" --headless --keys "$keys" --shots "$tmp/shots") ||
        fail "the unpacked dumopd-b ended with status $? in $1"
    mv "$tmp/shots/help.png" "$tmp/$2.png"
}
mkdir -p "$tmp/empty" "$tmp/installed-copy" "$tmp/source-copy"
cp "$obbi" "$tmp/installed-copy/obbi"
cp "$source_dir/data/obbi" "$tmp/source-copy/obbi"
run_from "$tmp/empty" from-empty
run_from "$tmp/installed-copy" installed-text
run_from "$tmp/source-copy" source-text
cmp -s "$tmp/from-empty.png" "$tmp/installed-text.png" ||
    fail "from a folder without help texts, F2 did not show the installed obbi"
if cmp -s "$tmp/from-empty.png" "$tmp/source-text.png"; then
    fail "from a folder without help texts, F2 showed the source's obbi"
fi

# The validators.
lintian_out=$(lintian "$deb" 2>&1)
lintian_status=$?
echo "lintian: ${lintian_out:-no tags}"
# Not 0 when it finds errors, and when it cannot check the package at all.
[ "$lintian_status" -eq 0 ] || fail "lintian refuses the package (status $lintian_status)"
grep -q '^E: ' <<<"$lintian_out" && fail "lintian reports errors"
for edition in a b; do
    desktop-file-validate "$root/usr/share/applications/dumopd-$edition.desktop" ||
        fail "desktop-file-validate refuses dumopd-$edition.desktop"
done
appstreamcli validate --no-net "$root/$metainfo" || fail "appstreamcli refuses $metainfo"

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
