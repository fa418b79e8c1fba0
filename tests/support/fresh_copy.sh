#!/bin/sh
# Usage: fresh_copy.sh SOURCE_DIR FOLDER
# Makes FOLDER a fresh copy of the source tree, without its build folders: the files a clone
# would have, as they are now, so that uncommitted changes are tested too (the files git
# tracks, less those deleted, and new ones it does not ignore); outside a git checkout, the
# whole tree but the build folders. The tests run the README's own commands at its top.
set -eu
source_dir=$1
copy=$2
rm -rf "$copy"
mkdir -p "$copy"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard --deduplicate |
        xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
        tar --null -T - -cf -) | tar -xf - -C "$copy"
else
    (cd "$source_dir" && tar --exclude='./build' --exclude='./build-*' --exclude='./dist' -cf - .) |
        tar -xf - -C "$copy"
fi
