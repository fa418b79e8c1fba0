#!/bin/sh
# The MS-DOS archive: CORVATH1.EXE, SAMPLE.CFG (never CORVATH1.CFG, so that unpacking a
# release over the board's directory keeps the sysop's own) and README.TXT in code page 437,
# all with 8.3 names and CR LF line ends.
# Usage: build-zip.sh CORVATH1.EXE OUTPUT_DIR   (writes OUTPUT_DIR/corvath1-VERSION-dos.zip)
set -eu
# shellcheck source=packaging/lib.sh
. "$(dirname "$0")/../lib.sh"
[ $# -eq 2 ] || fail "usage: build-zip.sh CORVATH1.EXE OUTPUT_DIR"
[ -f "$1" ] || fail "$1 is missing: run make dos"
version=$(project_version "$1")
mkdir -p "$2"
output=$(cd "$2" && pwd)/corvath1-$version-dos.zip
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
here=$root/packaging/dos

cp "$1" "$stage/CORVATH1.EXE"
to_crlf "$root/packaging/samples/dos-and-windows.cfg" >"$stage/SAMPLE.CFG"
# README.TXT ends with the licence, as LICENSE words it.
{ sed "s/@VERSION@/$version/" "$here/README.TXT"; sed 1,2d "$root/LICENSE"; } | iconv -f UTF-8 -t CP437 | to_crlf \
    >"$stage/README.TXT"
check_pc_text "$stage/README.TXT"
for path in "$stage"/*; do
    name=${path##*/}
    echo "$name" | grep -qE '^[A-Z0-9_-]{1,8}(\.[A-Z0-9_-]{1,3})?$' || fail "$name is no 8.3 name"
done
make_zip "$output" "$stage" "$(source_date_epoch)" CORVATH1.EXE SAMPLE.CFG README.TXT
echo "$output"
