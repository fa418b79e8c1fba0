#!/bin/sh
# The core, as compiled for the 16-bit target, may need nothing but the host layer: no heap,
# no exceptions, no runtime support, no 64-bit division, no global constructors. Its sources
# include nothing beyond <cstddef> and <cstdint>, and its subsystems use each other one way
# only, in what they include and in what their objects need from one another; every folder of
# src/, the systems' host folders and the entry points too, includes the others one way.
# Usage: check_core.sh SOURCE_DIR OBJECT...   (the core's objects and the DOS host layer's)
set -u
source_dir=$1
shift
status=0

# The order is one way: the entry points (main/) use the run, the run the parts, the parts
# shared/, and shared/ the host interface (the headers of host/), which uses nothing. A
# system's folder under host/ implements that interface with shared/'s help, and only an entry
# point reaches into it. What each may include besides itself: the bulletin includes the
# calendar's item type, and the calendar the interface's date, but needs none of their code.
may_include() {
    case $1 in
        host) ;;
        shared) echo host ;;
        calendar) echo shared host ;;
        bulletin) echo shared host calendar ;;
        console) echo shared host ;;
        run) echo shared host calendar bulletin console ;;
        main) echo shared host run posix windows dos ;;
        posix | windows | dos) echo shared host ;;
    esac
}
# What each subsystem's objects may need of the others' (host: the DOS host layer's, whose
# start-up calls main).
may_need() {
    case $1 in
        host) echo shared main ;;
        shared) echo host ;;
        calendar) echo shared ;;
        bulletin | console) echo shared host ;;
        run) echo shared host calendar bulletin console ;;
        main) echo shared host run ;;
    esac
}
subsystems='shared calendar bulletin console run main'

# The part a source file or an included path belongs to: a system's folder, the interface, or
# a top folder of src/.
part_of() {
    case $1 in
        host/*/*) part=${1#host/}; echo "${part%%/*}" ;;
        *) echo "${1%%/*}" ;;
    esac
}

# Includes: the C++ headers of the core and the interface, then what every part reaches into.
headers=$(grep -hoE '^#include <[^>]+>' \
    "$source_dir"/src/shared/* "$source_dir"/src/host/*.h \
    "$source_dir"/src/run/* "$source_dir"/src/calendar/* "$source_dir"/src/bulletin/* \
    "$source_dir"/src/console/* | sort -u | grep -vE '<(cstddef|cstdint)>' || true)
if [ -n "$headers" ]; then
    echo "the core includes: $headers"
    status=1
fi
found=$(cd "$source_dir/src" && find host shared calendar bulletin console run main -type f \
        \( -name '*.h' -o -name '*.cpp' \) | sort | while read -r file; do
    from=$(part_of "$file")
    ok=" $from $(may_include "$from") "
    sed -n 's|^#include "\([a-z_]*/[^"]*\)".*|\1|p' "$file" | while read -r included; do
        to=$(part_of "$included")
        case $ok in *" $to "*) ;; *) echo "$file includes $included" ;; esac
    done
done)
if [ -n "$found" ]; then
    echo "includes against the layering: $found"
    status=1
fi

# Symbols: every undefined symbol of an object is defined by an object of a subsystem that it
# may use; one that no object defines is something the DOS host layer lacks.
# CMake names an object after its source's path from the DOS build's folder, src/host/dos: the
# other folders of src/ lie two levels up.
source_of() {
    relative=${1##*.dir/}
    case $relative in
        __/__/*/*) echo "${relative#__/__/}" ;;
        */*) ;;
        *) echo "host/dos/$relative" ;;
    esac
}
subsystem_of() {
    source=$(source_of "$1")
    case $source in
        host/*) echo host ;;
        */*) echo "${source%%/*}" ;;
    esac
}
rules=$(mktemp)
symbols=$(mktemp)
combined=$(mktemp)
trap 'rm -f "$rules" "$symbols" "$combined"' EXIT
for subsystem in host $subsystems; do
    echo "$subsystem $subsystem $(may_need "$subsystem")"
done >"$rules"
{
# The linker script defines the bounds of the sections for the start-up.
sed -n 's/^ *\([A-Za-z_][A-Za-z0-9_]*\) = .*/D host \1/p' "$source_dir/src/host/dos/exe.ld"
for object in "$@"; do
    subsystem=$(subsystem_of "$object")
    if [ -z "$subsystem" ]; then
        echo "no subsystem folder in the path of $object"
        exit 1
    fi
    nm -g --defined-only "$object" | awk -v s="$subsystem" 'NF == 3 { print "D", s, $3 }'
    nm -u "$object" | awk -v s="$subsystem" -v f="$(source_of "$object")" '{ print "U", s, $2, f }'
done
} >"$symbols"
needs=$(awk '
    NR == FNR { for (i = 2; i <= NF; ++i) may[$1 " " $i] = 1; next }
    $1 == "D" { if (!($3 in by)) by[$3] = $2; next }
    { users[++n] = $0 }
    END {
        for (i = 1; i <= n; ++i) {
            split(users[i], u, " ")
            if (!(u[3] in by)) print u[4] " needs " u[3] ", which no object defines"
            else if (!((u[2] " " by[u[3]]) in may)) print u[4] " needs " u[3] " of " by[u[3]] "/"
        }
    }' "$rules" "$symbols" | c++filt | sort -u)
if [ -n "$needs" ]; then
    echo "$needs"
    status=1
fi

core_objects=$(for object in "$@"; do
    [ "$(subsystem_of "$object")" = host ] || echo "$object"
done)
# shellcheck disable=SC2086
ld -m elf_i386 -r -o "$combined" $core_objects
if objdump -h "$combined" | grep -qE '\.(init_array|ctors)'; then
    echo "the core has global constructors"
    status=1
fi
[ "$status" -eq 0 ] && echo "core is freestanding and one-way: $# objects checked"
exit $status
