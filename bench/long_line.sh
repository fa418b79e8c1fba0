#!/bin/sh
# One headless run whose configuration has a third line of 1 GB: the reader keeps its first
# 255 bytes and skips the rest. The file is sparse, so it takes no disk space; the first run
# also pays for the kernel filling its cache with the file's pages, the later ones show the
# reading alone. Ends with status 1 when the bulletin is not the one the line gives.
# Usage: long_line.sh BUILD_DIR
set -eu
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bulletins"
footer='Call us at 555-0100, 24 hours a day!'
printf 'bulletins\r\nTODAY\r\n%s' "$footer" > "$work/CORVATH1.CFG"
truncate -s +1G "$work/CORVATH1.CFG"
printf '\r\n' >> "$work/CORVATH1.CFG"
for run in 1 2 3; do
    (cd "$work" && setsid -w /usr/bin/time -f '%e s (%U s user, %S s system)' -o "$work/time" \
        "$build/corvath1" </dev/null)
    echo "a 1 GB third line, run $run: $(cat "$work/time")"
done
# The footer is the line's first 255 bytes: the text, then the sparse file's zero bytes.
if [ "$(wc -c < "$work/bulletins/TODAY.ASC")" -ne $((1873 + 255)) ] ||
        ! grep -q "$footer" "$work/bulletins/TODAY.ASC"; then
    echo "a 1 GB third line: the bulletin's footer is not the line's first 255 bytes" >&2
    exit 1
fi
