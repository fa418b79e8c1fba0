#!/bin/sh
# The installed layout: the program in bin/ and its manual page in man1/, which man reads
# without a single warning.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR
set -eu
build_dir=$1
source_dir=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build_dir" --prefix "$stage/usr" >/dev/null
[ -x "$stage/usr/bin/corvath1" ] || { echo "corvath1 not installed in bin/"; exit 1; }
page="$stage/usr/share/man/man1/corvath1.1"
[ -f "$page" ] || { echo "manual page not installed in man1/"; exit 1; }
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "man warns: $warnings"; exit 1; }
# The page documents every exit status the program can end with.
for status in 0 3 4 5 101 150 152 162 255; do
    man -l "$page" 2>/dev/null | grep -qE "^ +$status( |\$)" || { echo "exit status $status undocumented"; exit 1; }
done
echo "installed and documented"
