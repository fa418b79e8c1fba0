#!/bin/sh
# Fuzzes the configuration reader for SECONDS, starting from a fresh copy of the seed corpus in
# WORK, so that the inputs it finds stay out of the sources. A crash or a broken rule fails.
# Usage: run_fuzz.sh FUZZ_BINARY SECONDS WORK
set -eu
binary=$1
seconds=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/corpus" "$work/crashes"
cp "$here"/corpus/* "$work/corpus/"
if "$binary" -max_total_time="$seconds" -timeout=5 -max_len=2048 \
        -dict="$here/configuration.dict" -artifact_prefix="$work/crashes/" \
        "$work/corpus" >"$work/log" 2>&1; then
    echo "configuration_fuzz: $(grep '^Done' "$work/log"), no rule broken"
else
    tail -n 40 "$work/log"
    echo "configuration_fuzz failed: the input is in $work/crashes/," \
         "run it again with $binary FILE (whole log: $work/log)" >&2
    exit 1
fi
