#!/bin/sh
# The sysop's commands and the Linux program's tests on Debian 11 (CMake 3.18, GCC 10, the C
# library 2.31), in a copy of the system that make_root.sh keeps in CACHE_DIR, unpacked afresh
# into WORK_DIR with a fresh copy of the source tree: `make`, `make deb` and the package
# installed by dpkg, the test build and its tests; and the bulletins that both programs write
# there are the tested build's, byte for byte, on every date below.
# Usage: check_debian11.sh SOURCE_DIR WORK_DIR TESTED_BINARY CACHE_DIR
set -eu
source_dir=$1
work=$2
tested=$3
cache=$4
here=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" -ne 0 ]; then
    echo "Skipped: chroot and its mounts need root"
    exit 77
fi
# shellcheck source=tests/package/check_lib.sh
. "$source_dir/tests/package/check_lib.sh"

# A leap day, the last second of a year and the first of the next.
set -- '2024-02-29 12:00:00' '2026-12-31 23:59:59' '2027-01-01 00:00:00'

tarball=$("$here/make_root.sh" "$cache")
root=$work/root
# No mount is left below WORK_DIR from an earlier run: they lived in in_root.sh's namespace.
rm -rf "$work"
mkdir -p "$root"
tar --numeric-owner -C "$root" -xzf "$tarball"
"$source_dir/tests/support/fresh_copy.sh" "$source_dir" "$root/src"
"$here/in_root.sh" "$root" /bin/sh /src/tests/debian11/sysop_commands.sh "$@" ||
    fail "the sysop's commands or the tests on Debian 11 (above)"

for day in "$@"; do
    name=$(echo "$day" | tr ' :' '_-')
    mkdir -p "$tmp/$name/b"
    printf 'b\r\nTODAY\r\nCall us at 555-0100\r\n' >"$tmp/$name/CORVATH1.CFG"
    (cd "$tmp/$name" && ASAN_OPTIONS=verify_asan_link_order=0 TZ=UTC \
        "$source_dir/tests/support/fake_clock.sh" "$day" setsid -w "$tested" </dev/null >out 2>&1) ||
        fail "the tested build on $day: $(cat "$tmp/$name/out")"
    for program in make deb; do
        built="build/corvath1 of make"
        [ "$program" = deb ] && built="the program of make deb's package"
        for file in TODAY.ANS TODAY.ASC; do
            made=$root/out/$program/$name/b/$file
            if [ ! -s "$made" ]; then
                fail "on Debian 11, $built wrote no $file on $day"
            elif ! cmp -s "$made" "$tmp/$name/b/$file"; then
                fail "on Debian 11, $built wrote another $file on $day than the tested build"
            fi
        done
    done
done
finish "Debian 11: the sysop's commands, the tests and the bulletins checked"
