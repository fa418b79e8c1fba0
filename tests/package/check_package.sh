#!/bin/sh
# The Debian package of this machine's architecture, built by `make deb` in fresh copies of
# the source tree in WORK_DIR: its file list, control fields and documents, the program it
# installs (run on a configuration, it writes the tested build's bulletin), its manual page,
# its example units, lintian, and the same bytes when built again in another folder.
# Usage: check_package.sh SOURCE_DIR WORK_DIR VERSION TESTED_BINARY
set -eu
source_dir=$1
work=$2
version=$3
tested=$4
# shellcheck source=packaging/lib.sh
. "$source_dir/packaging/lib.sh"
arch=$(dpkg --print-architecture)
# shellcheck source=tests/package/check_lib.sh
. "$(dirname "$0")/check_lib.sh"

# `make deb` as the README tells a sysop: at the top of a fresh copy in FOLDER, with the
# default build and output folders, from a shell rather than from the make that runs the
# tests. Prints the package it names.
make_deb() {
    "$source_dir/tests/support/fresh_copy.sh" "$source_dir" "$1"
    (cd "$1" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make deb) >"$1.log" 2>&1 ||
        { cat "$1.log" >&2; return 1; }
    tail -n 1 "$1.log"
}
package=$(make_deb "$work/first") || { echo "FAIL: make deb fails in a fresh copy"; exit 1; }
[ "$package" = "$work/first/dist/corvath1_${version}_$arch.deb" ] || fail "package written as $package"
[ -f "$package" ] || { echo "FAIL: make deb wrote no package"; exit 1; }

# Every entry, its mode and owner; nothing else.
cat >"$tmp/expected" <<LIST
drwxr-xr-x root/root ./
drwxr-xr-x root/root ./usr/
drwxr-xr-x root/root ./usr/bin/
-rwxr-xr-x root/root ./usr/bin/corvath1
drwxr-xr-x root/root ./usr/share/
drwxr-xr-x root/root ./usr/share/doc/
drwxr-xr-x root/root ./usr/share/doc/corvath1/
-rw-r--r-- root/root ./usr/share/doc/corvath1/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/corvath1/copyright
drwxr-xr-x root/root ./usr/share/doc/corvath1/examples/
-rw-r--r-- root/root ./usr/share/doc/corvath1/examples/CORVATH1.CFG
-rw-r--r-- root/root ./usr/share/doc/corvath1/examples/corvath1.service
-rw-r--r-- root/root ./usr/share/doc/corvath1/examples/corvath1.timer
drwxr-xr-x root/root ./usr/share/man/
drwxr-xr-x root/root ./usr/share/man/man1/
-rw-r--r-- root/root ./usr/share/man/man1/corvath1.1.gz
LIST
TZ=UTC dpkg-deb -c "$package" >"$tmp/contents"
awk '{ print $1, $2, $6 }' "$tmp/contents" | diff "$tmp/expected" - || fail "file list differs (above)"
# Every timestamp is the release's, from its changelog entry.
epoch=$(source_date_epoch)
stamp=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M')
[ "$(awk '{ print $4, $5 }' "$tmp/contents" | sort -u)" = "$stamp" ] || fail "timestamps are not all $stamp"

root=$tmp/root
dpkg-deb -x "$package" "$root"
binary=$root/usr/bin/corvath1
field() { dpkg-deb -f "$package" "$1"; }
[ "$(field Package)" = corvath1 ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project is $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
# Depends: the C library alone, at a version no newer than this machine's, where the program
# runs below.
# Installed-Size: at least the program itself.
depends=$(field Depends)
libc=$(echo "$depends" | sed -n 's/^libc6 (>= \([0-9][0-9.]*\))$/\1/p')
if [ -z "$libc" ]; then
    fail "Depends: $depends, not libc6 (>= VERSION)"
elif ! dpkg --compare-versions "$(dpkg-query -W -f '${Version}' "libc6:$arch")" ge "$libc"; then
    fail "Depends: $depends, newer than this machine's libc6"
fi
program_kib=$(( ($(stat -c %s "$binary") + 1023) / 1024 ))
[ "$(field Installed-Size)" -ge "$program_kib" ] 2>/dev/null ||
    fail "Installed-Size: $(field Installed-Size), less than the program's $program_kib KiB"

readelf -S "$binary" | grep -q '\.symtab' && fail "/usr/bin/corvath1 is not stripped"
[ "$("$binary" --version)" = "corvath1 $version" ] || fail "--version: $("$binary" --version)"

# The installed program and the tested build write the same bulletin on the same day.
on_fake_day() {
    "$source_dir/tests/support/fake_clock.sh" '2024-02-29 12:00:00' "$@"
}
for build in installed tested; do
    mkdir -p "$tmp/$build/b"
    printf 'b\r\nTODAY\r\nCall us at 555-0100\r\n' >"$tmp/$build/CORVATH1.CFG"
done
(cd "$tmp/installed" && export TZ=UTC && on_fake_day setsid -w "$binary" </dev/null >out) ||
    fail "the installed program exits with $?"
(cd "$tmp/tested" && export ASAN_OPTIONS=verify_asan_link_order=0 TZ=UTC &&
    on_fake_day setsid -w "$tested" </dev/null >out) || fail "the tested build fails"
[ -s "$tmp/installed/out" ] && fail "the installed program printed: $(cat "$tmp/installed/out")"
for name in TODAY.ANS TODAY.ASC; do
    [ -s "$tmp/installed/b/$name" ] || fail "the installed program wrote no $name"
    cmp "$tmp/installed/b/$name" "$tmp/tested/b/$name" || fail "$name differs from the tested build's"
done

# Compressed with -n: no file name, no timestamp in the gzip header.
for gz in usr/share/man/man1/corvath1.1.gz usr/share/doc/corvath1/changelog.gz; do
    [ "$(od -An -tu4 -j4 -N4 "$root/$gz" | tr -d ' ')" = 0 ] || fail "$gz carries a timestamp"
done
page=$root/usr/share/man/man1/corvath1.1.gz
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns: $warnings"
man -l "$page" 2>/dev/null | grep -q 'corvath1 \[--help | --version\]' || fail "the manual page does not open"
doc=$root/usr/share/doc/corvath1
[ "$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l- -S Version)" = "$version" ] ||
    fail "changelog.gz does not start with $version"
head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright is not in the machine-readable format"
grep -qx 'License: Expat' "$doc/copyright" || fail "copyright does not name the Expat (MIT) licence"
# No maintainer scripts.
dpkg-deb -e "$package" "$tmp/control"
[ "$(ls "$tmp/control")" = "$(printf 'control\nmd5sums')" ] || fail "control files: $(ls "$tmp/control" | tr '\n' ' ')"

# The README's install line names the package that `make deb` writes (its pattern, with the
# architecture's command run, matches the file's name).
readme_package=$(sed -n 's|^sudo apt install \./dist/||p' "$source_dir/README.md")
set -f
eval "readme_pattern=$readme_package"
set +f
# shellcheck disable=SC2254 # the README's pattern
case ${package##*/} in
$readme_pattern) ;;
*) fail "the README installs $readme_package, make deb wrote ${package##*/}" ;;
esac

# The README's first configuration, with the files as the package installs them.
"$source_dir/tests/package/check_first_night.sh" "$root" "$source_dir/README.md" "$tmp/first-night" ||
    fail "the README's first configuration does not write the bulletin"
if [ "$(tr -dc '\r' <"$doc/examples/CORVATH1.CFG" | wc -c)" != 3 ] ||
    [ "$(wc -l <"$doc/examples/CORVATH1.CFG")" != 3 ]; then
    fail "the example configuration is not three CR LF lines"
fi

# The example units as systemd reads them, with the program where the package puts it.
if command -v systemd-analyze >/dev/null; then
    mkdir "$tmp/units"
    sed "s|^ExecStart=/usr/bin/corvath1\$|ExecStart=$binary|" "$doc/examples/corvath1.service" >"$tmp/units/corvath1.service"
    cp "$doc/examples/corvath1.timer" "$tmp/units/"
    said=$(systemd-analyze verify --man=no "$tmp/units/corvath1.service" "$tmp/units/corvath1.timer" 2>&1) ||
        fail "systemd-analyze verify: $said"
    [ -z "$said" ] || fail "systemd-analyze verify: $said"
    # With the docs' line for the web page's picture added to the service.
    mkdir "$tmp/units-picture"
    post=$(grep '^ExecStartPost=' "$source_dir/doc/picture.md") ||
        fail "doc/picture.md gives no ExecStartPost= line"
    awk -v post="$post" '{ print } /^ExecStart=/ { print post }' "$tmp/units/corvath1.service" \
        >"$tmp/units-picture/corvath1.service"
    cp "$doc/examples/corvath1.timer" "$tmp/units-picture/"
    said=$(systemd-analyze verify --man=no "$tmp/units-picture/corvath1.service" \
        "$tmp/units-picture/corvath1.timer" 2>&1) || fail "systemd-analyze verify, with $post: $said"
    grep -q "^ExecStart=$binary\$" "$tmp/units/corvath1.service" || fail "the service does not run /usr/bin/corvath1"
    calendar=$(sed -n 's/^OnCalendar=//p' "$tmp/units/corvath1.timer")
    TZ=UTC systemd-analyze calendar "$calendar" | grep -q 'Next elapse: .* 00:05:00 UTC' ||
        fail "the timer does not fire at 00:05 local time"
else
    echo "systemd-analyze is not installed: the example units are not verified"
fi

lintian "$package" >"$tmp/lintian" 2>/dev/null || true
cat "$tmp/lintian"
grep -q '^[EW]:' "$tmp/lintian" && fail "lintian reports errors or warnings"

# Built again in another folder, the package has the same bytes.
again=$(make_deb "$work/again") || fail "make deb fails in a second fresh copy"
cmp "$package" "$again" || fail "a second build, in another folder, gives other bytes"

finish "package checked: $(basename "$package")"
