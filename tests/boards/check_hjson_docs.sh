#!/bin/sh
# The docs' hjson blocks through check_hjson_blocks.js, and that check itself on small pages
# that each hold one fault a sysop met: each must fail, naming that fault.
# Usage: check_hjson_docs.sh SOURCE_DIR CACHE_DIR (where fetch_hjson.sh keeps the parser)
set -eu
source_dir=$1
parser=$("$source_dir/tests/boards/fetch_hjson.sh" "$2")
check="node $source_dir/tests/boards/check_hjson_blocks.js $parser"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# PAGE_NAME EXPECTED_FAULT, then the block's lines on standard input.
expect_fault() {
    { echo '```hjson'; cat; echo '```'; } >"$work/$1.md"
    if $check "$work/$1.md" >"$work/out" 2>&1 || ! grep -q "$2" "$work/out"; then
        echo "$1: the check did not report \"$2\":"
        cat "$work/out"
        status=1
    fi
}
expect_fault one-line-menu 'does not parse: End of input while parsing an object' <<'BLOCK'
menus: {
  dailyBulletin: { art: TODAY.ANS, config: { cls: true, pause: true } }
}
BLOCK
expect_fault logon-without-next 'dailyBulletin is the next of telnetConnected but has no next' <<'BLOCK'
menus: {
  telnetConnected: { next: "dailyBulletin" }
  dailyBulletin: { art: "TODAY.ANS", config: { cls: true, pause: true } }
}
BLOCK
expect_fault logon-loop 'dailyBulletin leads back to telnetConnected' <<'BLOCK'
menus: {
  telnetConnected: { next: "dailyBulletin" }
  dailyBulletin: { art: "TODAY.ANS", config: { cls: true }, next: "telnetConnected" }
}
BLOCK
expect_fault art-at-random 'art "TODAY" is not NAME.ANS' <<'BLOCK'
menus: { dailyBulletin: { art: "TODAY", config: { cls: true, pause: true } } }
BLOCK
expect_fault no-clear-screen 'without cls: true' <<'BLOCK'
menus: { dailyBulletin: { art: "TODAY.ANS", config: { pause: true } } }
BLOCK
printf 'No blocks here.\n' >"$work/empty.md"
$check "$work/empty.md" >/dev/null && { echo "a page without blocks passed"; status=1; }

$check "$source_dir/README.md" "$source_dir/doc" || status=1
exit $status
