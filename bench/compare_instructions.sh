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
program=$(count "$build/corvath1")
cp "$work/bulletins/TODAY.ANS" "$work/program.ANS"
baseline=$(count "$build/bench/minimal_run")
cmp -s "$work/bulletins/TODAY.ANS" "$work/program.ANS" || echo "warning: the baseline wrote other bytes"
echo "corvath1: $program instructions"
echo "baseline: $baseline instructions"
echo "ratio:    $(awk "BEGIN { printf \"%.2f\", $program / $baseline }")"
