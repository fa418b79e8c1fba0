#!/bin/sh
# Instructions of one headless run (good configuration, no terminal) of corvath1 and of the
# minimal C baseline, counted by callgrind. The clock is the real one: a preloaded fake
# clock would add its own start-up to both. Usage: compare_instructions.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bulletins"
printf 'bulletins\r\nTODAY\r\nCall us at 555-0100, 24 hours a day!\r\n' > "$work/CORVATH1.CFG"
count() {
    (cd "$work" && setsid valgrind --tool=callgrind \
        --callgrind-out-file=/dev/null "$@" </dev/null 2>&1) | sed -n 's/.*Collected : //p'
}
# The baseline is compiled now, with today's statements, so both write the same bytes.
"$build/bench/baseline_statements" > "$work/baseline_statements.h"
cc -O2 -I"$work" -o "$work/minimal_run" "$(dirname "$0")/minimal_run.c"
program=$(count "$build/corvath1")
cp "$work/bulletins/TODAY.ANS" "$work/program.ANS"
baseline=$(count "$work/minimal_run")
cmp -s "$work/bulletins/TODAY.ANS" "$work/program.ANS" || echo "warning: the baseline wrote other bytes"
echo "corvath1: $program instructions"
echo "baseline: $baseline instructions"
echo "ratio:    $(awk "BEGIN { printf \"%.2f\", $program / $baseline }")"
