#!/bin/sh
# Builds CORVATH1.EXE: the core as the Linux build lists it, with the DOS host layer.
# Usage: build.sh OUTPUT_DIRECTORY
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=$1
mkdir -p "$out"
core=$(sed -n '/^set(CORVATH_CORE_SOURCES/,/)/p' "$root/CMakeLists.txt" |
    grep -oE 'src/[A-Za-z0-9_/]+\.cpp' | sed "s|^|$root/|")
# shellcheck disable=SC2086
"$root/dos/build-exe.sh" "$out/CORVATH1.EXE" $core "$root"/src/host/dos/*.cpp "$root"/src/host/dos/*.S
