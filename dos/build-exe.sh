#!/bin/sh
# Compiles and links one MS-DOS program with the system's own g++ and binutils.
# Usage: build-exe.sh OUTPUT.EXE SOURCE... (C++ and assembler sources; the start-up is added)
set -eu
dos_dir=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$dos_dir")
output=$1
shift
objects="$output.objects"
rm -rf "$objects"
mkdir -p "$objects"

version=$(sed -n 's/^project([a-z]* VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")

# -march=i386: anything newer lets the compiler use SSE, which DOSBox and old PCs lack.
# -m16 code keeps 32-bit calls and stack slots; every address must still fit 16 bits.
flags="-m16 -march=i386 -Os -ffreestanding -fno-exceptions -fno-rtti -fno-pic -fno-pie
 -fno-stack-protector -fcf-protection=none -fno-asynchronous-unwind-tables
 -fno-threadsafe-statics -mno-sse -mno-mmx -mpreferred-stack-boundary=2
 -ffunction-sections -fdata-sections -nostdlib
 -std=c++20 -Wall -Wextra -Wpedantic -Wshadow -Werror -Wconversion -Wsign-conversion
 -DCORVATH_VERSION=\"$version\" -nostdinc++ -isystem $dos_dir/include -I$root/src"

index=0
pids=""
for source in "$dos_dir/start.S" "$@"; do
    index=$((index + 1))
    object="$objects/$index-$(basename "$source").o"
    # shellcheck disable=SC2086
    g++ $flags -c "$source" -o "$object" &
    pids="$pids $!"
done
status=0
for pid in $pids; do wait "$pid" || status=1; done
[ "$status" -eq 0 ] || exit 1

ld -m elf_i386 -T "$dos_dir/exe.ld" --gc-sections --no-check-sections -o "$output" \
    "$objects"/*.o
rm -rf "$objects"
