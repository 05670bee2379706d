#!/usr/bin/env bash
# The Debian package, made by CPack from the build folder:
#  - its fields and dependencies, and exactly the expected files, under /usr,
#    with the programs stripped;
#  - installed with dpkg into a root of its own (under fakeroot, so nothing
#    of this computer changes): the group with the root's human accounts in
#    it, and the computer's folder of drives with its results file, shared by
#    the group; installed again, the file keeps its records and an account
#    made since joins the group;
#  - purged: nothing of it is left in that root, the group included.
# Usage: package.sh <build folder> <AppStream id>
set -euo pipefail
build=$1 id=$2
here=$(cd "$(dirname "$0")" && pwd)
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The steps inside fakeroot: one session, so that what dpkg and the
# maintainer scripts gave to root and the group is what stat shows.
if [ "${3:-}" = --inside ]; then
    deb=$4 root=$5
    dpkg_root() { dpkg --root="$root" --force-script-chrootless --force-depends --log=/dev/null "$@"; }
    members() { awk -F: '$1 == "zvukolad" { print $4 }' "$root/etc/group"; }
    drives=$root/var/lib/zvukolad/drives
    file="$drives/C/Program Files/ms.txt"

    dpkg_root -i "$deb" >"$root/../dpkg.log" 2>&1 || fail "dpkg -i: $(tail -n 5 "$root/../dpkg.log")"
    gid=$(awk -F: '$1 == "zvukolad" { print $3 }' "$root/etc/group")
    [ -n "$gid" ] || fail "no group zvukolad in the root"
    [ "$(members)" = anna,boris ] || fail "the group's members: $(members)"
    for folder in "$drives" "$drives/C" "$drives/C/Program Files"; do
        [ "$(stat -c '%u:%g %a' "$folder")" = "0:$gid 3770" ] ||
            fail "$folder: $(stat -c '%u:%g %a' "$folder")"
    done
    [ "$(stat -c '%u:%g %a %s' "$file")" = "0:$gid 660 0" ] || fail "ms.txt: $(stat -c '%u:%g %a %s' "$file")"
    [ -x "$root/usr/bin/zvukolad" ] || fail "no /usr/bin/zvukolad in the root"

    # Installed again (as an upgrade is): the records stay, and an account
    # made in between joins the group.
    printf 'records\r\n' >"$file"
    echo 'vera:x:1002:1002::/home/vera:/bin/bash' >>"$root/etc/passwd"
    dpkg_root -i "$deb" >"$root/../dpkg.log" 2>&1 || fail "dpkg -i again: $(tail -n 5 "$root/../dpkg.log")"
    [ "$(cat "$file")" = $'records\r' ] || fail "the results file changed on a new installation"
    [ "$(members)" = anna,boris,vera ] || fail "the group's members after vera: $(members)"

    dpkg_root --purge zvukolad >"$root/../dpkg.log" 2>&1 || fail "dpkg --purge: $(tail -n 5 "$root/../dpkg.log")"
    [ ! -e "$root/var/lib/zvukolad" ] || fail "/var/lib/zvukolad is left after purge"
    ! grep -q '^zvukolad:' "$root/etc/group" "$root/etc/gshadow" || fail "the group is left after purge"
    left=$(cd "$root" && find . \( -path ./etc -o -path ./var/lib/dpkg \) -prune -o -not -type d -print)
    [ -z "$left" ] || fail "left after purge: $left"
    exit 0
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
    fail "cpack: $(tail -n 15 "$tmp/cpack.log")"
debs=("$tmp"/out/zvukolad_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made: $(ls "$tmp/out")"
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = zvukolad ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
depends=", $(field Depends),"
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
    libqt6printsupport6 libqt6core5compat6 libcanberra0 passwd libsmbclient; do
    [[ "$depends" == *", $needed "* || "$depends" == *", $needed,"* ]] ||
        fail "Depends lacks $needed: $depends"
done
[[ "$depends" == *", fonts-dejavu-core | fonts-liberation2,"* ]] || fail "Depends lacks the fonts: $depends"

grep -v '^#' "$here/../install/files.txt" | sed "s/@ID@/$id/; s|^|/usr/|" | LC_ALL=C sort >"$tmp/expected"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\.||' | LC_ALL=C sort >"$tmp/packed"
diff -u "$tmp/expected" "$tmp/packed" || fail "the package's files differ from files.txt"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ && $2 != "root/root" { print }' >"$tmp/owners"
[ ! -s "$tmp/owners" ] || fail "files not root's: $(cat "$tmp/owners")"

dpkg-deb -x "$deb" "$tmp/data"
for program in zvukolad zvukolad-journal; do
    ! readelf -S "$tmp/data/usr/bin/$program" | grep -q '\.debug_info' || fail "$program is not stripped"
done
dpkg-deb -e "$deb" "$tmp/control"
for script in postinst postrm; do
    [ "$(stat -c %a "$tmp/control/$script")" = 755 ] || fail "$script: $(stat -c %a "$tmp/control/$script")"
    sh -n "$tmp/control/$script" || fail "$script does not parse"
done

# A root with a few accounts and an empty dpkg database.
root=$tmp/root
mkdir -p "$root/etc" "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
cat >"$root/etc/passwd" <<'ACCOUNTS'
root:x:0:0:root:/root:/bin/bash
daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin
anna:x:1000:1000:Anna:/home/anna:/bin/bash
boris:x:1001:1001:Boris:/home/boris:/bin/sh
guest:x:1003:1003::/home/guest:/usr/sbin/nologin
nobody:x:65534:65534:nobody:/nonexistent:/usr/sbin/nologin
ACCOUNTS
printf 'root:x:0:\ndaemon:x:1:\nanna:x:1000:\nboris:x:1001:\nguest:x:1003:\nnogroup:x:65534:\n' >"$root/etc/group"
sed 's/:x:\([0-9]*\):$/:!::/' "$root/etc/group" >"$root/etc/gshadow"
printf 'UID_MIN 1000\nUID_MAX 60000\nSYS_GID_MIN 100\nSYS_GID_MAX 999\n' >"$root/etc/login.defs"
cp -a "$root/etc" "$tmp/etc-before"

fakeroot -- bash "$0" "$build" "$id" --inside "$deb" "$root"
# The accounts' groups are as they were before the package came.
for table in group gshadow; do
    diff -u "$tmp/etc-before/$table" "$root/etc/$table" || fail "etc/$table after purge"
done
echo "PASS: $(basename "$deb"), $(wc -l <"$tmp/packed") files, installed, upgraded and purged in a root of its own"
