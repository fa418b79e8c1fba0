#!/bin/sh
# The Windows archive: corvath1.exe, SAMPLE.CFG (never CORVATH1.CFG, so that unpacking a
# release over the board's folder keeps the sysop's own), CORVATH1.CMD that runs it in the
# board's folder, and README.TXT, the text files with CR LF line ends.
# Usage: build-zip.sh corvath1.exe OUTPUT_DIR   (writes OUTPUT_DIR/corvath1-VERSION-windows-x64.zip)
set -eu
# shellcheck source=packaging/lib.sh
. "$(dirname "$0")/../lib.sh"
[ $# -eq 2 ] || fail "usage: build-zip.sh corvath1.exe OUTPUT_DIR"
[ -f "$1" ] || fail "$1 is missing: run make windows"
here=$root/packaging/windows
version=$(project_version "$1")
mkdir -p "$2"
output=$(cd "$2" && pwd)/corvath1-$version-windows-x64.zip
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cp "$1" "$stage/corvath1.exe"
cp "$here/CORVATH1.CMD" "$stage/CORVATH1.CMD"
to_crlf "$root/packaging/samples/dos-and-windows.cfg" >"$stage/SAMPLE.CFG"
# README.TXT ends with the licence, as LICENSE words it.
{ sed "s/@VERSION@/$version/" "$here/README.TXT"; sed 1,2d "$root/LICENSE"; } | to_crlf >"$stage/README.TXT"
for text in CORVATH1.CMD SAMPLE.CFG README.TXT; do check_pc_text "$stage/$text"; done
make_zip "$output" "$stage" "$(source_date_epoch)" corvath1.exe SAMPLE.CFG CORVATH1.CMD README.TXT
echo "$output"
