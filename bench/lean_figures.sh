#!/bin/sh
# The three figures of a lean binary and their targets: the size of the stripped program, the
# instructions of one headless run (callgrind) with TZ unset and with a zone file, and its
# peak resident memory, each beside the minimal C program that reads the local date and
# writes the same bytes with the same write calls. The clock is the real one: a preloaded
# fake clock would add its own start-up to both. Peak memory is the median of 31 runs: the
# kernel maps the neighbours of a touched page too, and where those blocks fall moves with
# the randomised addresses, so single runs scatter. Ends with status 1 when a target is
# missed. Usage: lean_figures.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
max_bytes=65536
max_instructions=1.25
max_resident=1.10
missed=0

# Sets verdict to "met" or "MISSED" for FIGURE against LIMIT, and remembers a miss.
check() {
    if awk "BEGIN { exit !($1 <= $2) }"; then verdict=met; else verdict=MISSED; missed=1; fi
}
ratio() {
    awk "BEGIN { printf \"%.2f\", $1 / $2 }"
}

strip -o "$work/corvath1" "$build/corvath1"
bytes=$(wc -c < "$work/corvath1")
check "$bytes" "$max_bytes"
echo "stripped: $bytes bytes, target $max_bytes: $verdict"

mkdir "$work/bulletins"
printf 'bulletins\r\nTODAY\r\nCall us at 555-0100, 24 hours a day!\r\n' > "$work/CORVATH1.CFG"
# The baseline is compiled now, with today's statements, so both write the same bytes.
"$build/bench/baseline_statements" > "$work/baseline_statements.h"
cc -O2 -I"$work" -o "$work/minimal_run" "$here/minimal_run.c"

# In a session of its own the program has no terminal, so it runs headless.
instructions() {
    (cd "$work" && setsid -w valgrind --tool=callgrind \
        --callgrind-out-file=/dev/null "$@" </dev/null 2>&1) | sed -n 's/.*Collected : //p'
}
for zone in "" Europe/Berlin; do
    if [ -z "$zone" ]; then unset TZ; label="TZ unset"; else export TZ="$zone"; label="TZ=$zone"; fi
    program=$(instructions "$build/corvath1")
    cp "$work/bulletins/TODAY.ANS" "$work/program.ANS"
    baseline=$(instructions "$work/minimal_run")
    cmp -s "$work/bulletins/TODAY.ANS" "$work/program.ANS" ||
        echo "warning: the baseline wrote other bytes"
    check "$program / $baseline" "$max_instructions"
    echo "instructions, $label: corvath1 $program, baseline $baseline," \
        "ratio $(ratio "$program" "$baseline"), target $max_instructions: $verdict"
done
unset TZ

# /usr/bin/time runs inside the new session, so it measures the program, not setsid. The two
# programs take turns, so that both meet the same load on the machine.
peak_kb() {
    (cd "$work" && setsid -w /usr/bin/time -f %M -o "$work/peak" "$@" </dev/null >/dev/null 2>&1)
    cat "$work/peak"
}
median() {
    sort -n "$1" | sed -n 16p
}
for run in $(seq 31); do
    peak_kb "$build/corvath1" >> "$work/program_peaks"
    peak_kb "$work/minimal_run" >> "$work/baseline_peaks"
done
program=$(median "$work/program_peaks")
baseline=$(median "$work/baseline_peaks")
check "$program / $baseline" "$max_resident"
echo "peak resident, TZ unset: corvath1 $program kB, baseline $baseline kB," \
    "ratio $(ratio "$program" "$baseline"), target $max_resident: $verdict"
exit "$missed"
