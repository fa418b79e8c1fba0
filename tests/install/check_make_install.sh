#!/bin/sh
# `make install` into a prefix of its own: it names the prefix and installs the program
# stripped beside its manual page; `make uninstall` then removes every file it wrote.
# Usage: check_make_install.sh SOURCE_DIR WORK_DIR
set -eu
source_dir=$1
work=$2
prefix=$work/prefix
rm -rf "$work"
mkdir -p "$work"
make() { command make -C "$source_dir" --no-print-directory BUILD="$work/build" JOBS="${JOBS:-4}" "$@"; }

make install PREFIX="$prefix" >"$work/install.out" 2>&1 || { cat "$work/install.out"; exit 1; }
grep -qx "Installing into $prefix (make install PREFIX=... for another prefix)" "$work/install.out" ||
    { echo "make install does not name its prefix:"; cat "$work/install.out"; exit 1; }
(cd "$prefix" && find . -type f | sort) >"$work/files"
printf './bin/corvath1\n./share/man/man1/corvath1.1\n' | diff - "$work/files" ||
    { echo "make install wrote other files (above)"; exit 1; }
readelf -S "$prefix/bin/corvath1" | grep -q '\.symtab' && { echo "the installed program is not stripped"; exit 1; }
"$prefix/bin/corvath1" --version | grep -qx 'corvath1 [0-9.]*' || { echo "the installed program does not run"; exit 1; }

make uninstall >"$work/uninstall.out" 2>&1 || { cat "$work/uninstall.out"; exit 1; }
left=$(find "$prefix" -type f)
[ -z "$left" ] || { echo "make uninstall left: $left"; exit 1; }
# A second uninstall has nothing left to remove, and says so.
if make uninstall >"$work/again.out" 2>&1; then
    echo "a second make uninstall succeeds"; exit 1
fi
grep -q 'Nothing to uninstall' "$work/again.out" || { cat "$work/again.out"; exit 1; }
echo "make install and make uninstall checked"
