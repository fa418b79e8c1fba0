#!/bin/sh
# The three figures of a lean binary, for the README: the size of the stripped program, the
# instructions of one headless run beside the minimal C baseline, and the peak resident
# memory of both (/usr/bin/time -v, the median of 15 runs each: the kernel maps the
# neighbours of a touched page too, so single runs scatter). Usage: lean_figures.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

strip -o "$work/corvath1" "$build/corvath1"
echo "stripped:  $(wc -c < "$work/corvath1") bytes"

"$here/compare_instructions.sh" "$build"

mkdir "$work/bulletins"
printf 'bulletins\r\nTODAY\r\nCall us at 555-0100, 24 hours a day!\r\n' > "$work/CORVATH1.CFG"
"$build/bench/baseline_statements" > "$work/baseline_statements.h"
cc -O2 -I"$work" -o "$work/minimal_run" "$here/minimal_run.c"
# The baseline once more, reading the local date as the real program must.
cc -O2 -DREAD_THE_DATE -I"$work" -o "$work/minimal_run_dated" "$here/minimal_run.c"
peak_kb() {
    for run in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do
        (cd "$work" && setsid /usr/bin/time -v "$@" </dev/null 2>&1 >/dev/null) |
            sed -n 's/.*Maximum resident set size (kbytes): //p'
    done | sort -n | sed -n 8p
}
program=$(peak_kb "$build/corvath1")
baseline=$(peak_kb "$work/minimal_run")
echo "resident:  corvath1 $program kB, baseline $baseline kB," \
    "ratio $(awk "BEGIN { printf \"%.2f\", $program / $baseline }")"
dated=$(cd "$work" && setsid valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    "$work/minimal_run_dated" </dev/null 2>&1 | sed -n 's/.*Collected : //p')
echo "baseline reading the date: $dated instructions, $(peak_kb "$work/minimal_run_dated") kB"
