#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: exactly the expected files; the menu
# entries, the AppStream metainfo and the tree they make together validate;
# every PNG icon has the size its folder names; the manual pages format
# without a warning; the installation names the computer's folder of drives.
# Usage: install.sh <build folder> <AppStream id>
set -euo pipefail
build=$1 id=$2
here=$(dirname "$0")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
prefix=$tmp/prefix

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" ||
    fail "cmake --install: $(tail -n 5 "$tmp/install.log")"

grep -v '^#' "$here/files.txt" | sed "s/@ID@/$id/" | LC_ALL=C sort >"$tmp/expected"
(cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$tmp/installed"
diff -u "$tmp/expected" "$tmp/installed" || fail "the installed files differ from files.txt"

desktop-file-validate "$prefix"/share/applications/*.desktop || fail "desktop-file-validate"
for metainfo in "$prefix"/share/metainfo/*.xml; do
    appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate $metainfo"
done
# The entries, the metainfo and the icons as one tree, as a software centre
# reads them.
appstreamcli validate-tree --no-net --explain "$prefix" || fail "appstreamcli validate-tree"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for png in "$prefix"/share/icons/hicolor/*/apps/*.png; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
    w=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3)) h=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
    [ "${w}x${h}" = "$size" ] || fail "$png is ${w}x${h}"
done

for page in "$prefix"/share/man/man1/*.1.gz; do
    warnings=$(zcat "$page" | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "$page: $warnings"
done

folder=$(head -n1 "$prefix/share/zvukolad/drives-folder")
[[ "$folder" == /*/drives ]] || fail "drives-folder names '$folder'"

echo "PASS: $(wc -l <"$tmp/installed") files installed and valid"
