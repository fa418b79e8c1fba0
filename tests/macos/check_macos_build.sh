#!/bin/sh
# The POSIX program (the core, src/host/posix and main) compiled and linked for macOS against
# macOS's own C library headers and link stubs, through the project's own CMakeLists.txt as on
# a Mac. MinSizeRel, the Release flags without link-time optimisation, which this toolchain
# cannot do for macOS. Then it must be a 64-bit Mach-O executable for that processor that
# links the system library alone, and install as on any system.
# Usage: check_macos_build.sh SOURCE_DIR BUILD_DIR CACHE_DIR ARCH (aarch64 or x86_64)
set -eu
source=$1
build=$2
cache=$3
arch=$4
zig=$("$(dirname "$0")/fetch_zig.sh" "$cache")

fail() {
    echo "check_macos_build.sh: $*" >&2
    exit 1
}

mkdir -p "$build"
# Zig keeps what it compiled (the system library's stubs too) beside the build.
export ZIG_GLOBAL_CACHE_DIR="$build/zig-cache" ZIG_LOCAL_CACHE_DIR="$build/zig-cache"
cmake -S "$source" -B "$build" -Wno-dev -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$source/cmake/toolchains/zig-macos.cmake" -DZIG="$zig" \
    -DCORVATH_MACOS_ARCH="$arch" >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; fail "configuring failed"; }
cmake --build "$build" -j "${JOBS:-4}"

binary=$build/corvath1
case $arch in
aarch64) cpu="0c 00 00 01" ;;
x86_64) cpu="07 00 00 01" ;;
*) fail "no such processor: $arch" ;;
esac
# Magic, processor, its subtype (skipped), and file type 2, an executable.
header=$(od -An -v -tx1 -N16 "$binary" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
case $header in
"cf fa ed fe $cpu "?*" 02 00 00 00") ;;
*) fail "$binary is no 64-bit Mach-O executable for $arch: $header" ;;
esac
libraries=$(grep -a -o '/usr/lib/[A-Za-z0-9._/+-]*\.dylib' "$binary" | sort -u)
[ "$libraries" = "/usr/lib/libSystem.B.dylib" ] ||
    fail "$binary links more than the system library: $libraries"

rm -rf "$build/installed"
cmake --install "$build" --prefix "$build/installed" >/dev/null
for file in bin/corvath1 share/man/man1/corvath1.1; do
    [ -f "$build/installed/$file" ] || fail "make install did not install $file"
done
echo "corvath1 for $arch-macos: $(wc -c <"$binary") bytes, links $libraries"
