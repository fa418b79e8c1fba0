# shellcheck shell=sh
# Shared by the package checks: sourced, never run. Each failed check says FAIL and its
# reason, and the checks go on; `finish` then ends with status 1 if any failed.
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
finish() {
    [ "$failures" -eq 0 ] || exit 1
    echo "$*"
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
