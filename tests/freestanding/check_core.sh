#!/bin/sh
# The core, as compiled for the 16-bit target, may need nothing but the copy helpers that the
# compiler itself emits: no heap, no exceptions, no runtime support, no 64-bit division, no
# global constructors. Its sources include nothing beyond <cstddef> and <cstdint>, and its
# subsystems include each other one way only.
# Usage: check_core.sh SOURCE_DIR OBJECT...
set -u
source_dir=$1
shift
status=0
# Linked together, the core may still need only the host layer and the copy helpers.
combined=$(mktemp)
trap 'rm -f "$combined"' EXIT
ld -m elf_i386 -r -o "$combined" "$@"
host_layer='k?Host[A-Za-z]+|InitConsole|ConsolePresent|ClearConsole|MoveCursor|SetTextColor|WriteText|WaitMs|FinishConsole'
undefined=$(nm -u -C "$combined" | awk '{print $2}' | sed 's/(.*//' |
    grep -vxE "memcpy|memset|memmove|$host_layer" || true)
if [ -n "$undefined" ]; then
    echo "the core needs: $undefined"
    status=1
fi
if objdump -h "$combined" | grep -qE '\.(init_array|ctors)'; then
    echo "the core has global constructors"
    status=1
fi
headers=$(grep -hoE '^#include <[^>]+>' \
    "$source_dir"/src/core/* "$source_dir"/src/host/*.h \
    "$source_dir"/src/run/* "$source_dir"/src/calendar/* "$source_dir"/src/bulletin/* \
    "$source_dir"/src/console/* | sort -u | grep -vE '<(cstddef|cstdint)>' || true)
if [ -n "$headers" ]; then
    echo "the core includes: $headers"
    status=1
fi
# Includes point one way: the run uses everything, the bulletin and the calendar use the
# shared types in core/ and nothing of the run, and the calendar needs no host at all.
layering() {
    # shellcheck disable=SC2086
    found=$(cd "$source_dir/src" && { grep -HE "^#include \"($2)/" $1 || true; })
    if [ -n "$found" ]; then
        echo "includes against the layering: $found"
        status=1
    fi
}
layering 'core/*' 'run|bulletin|calendar|console|host'
layering 'calendar/*' 'run|bulletin|console|host'
layering 'bulletin/*' 'run|console'
layering 'console/*' 'run|bulletin|calendar'
[ "$status" -eq 0 ] && echo "core is freestanding: $# objects checked"
exit $status
