#!/bin/sh
# A package of the npm registry for the tests, pinned by the registry's sha512 integrity:
# FETCH..., run in a scratch folder beside FOLDER, leaves the package's one .tgz there, which
# is checked, unpacked, and its folder renamed to FOLDER. The folder appears only by that
# rename, after the check: when it is there, it is whole, and nothing is fetched again.
# Usage: fetch_pinned_package.sh FOLDER INTEGRITY FETCH...
set -eu
folder=$1
integrity=$2
shift 2
[ -d "$folder" ] && exit 0
cache=$(dirname "$folder")
mkdir -p "$cache"
work=$(mktemp -d "$cache/.fetch.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && "$@" >/dev/null)
set -- "$work"/*.tgz
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "fetch_pinned_package.sh: the fetch did not leave one package for $folder" >&2
    exit 1
fi
expected=$(printf '%s' "${integrity#sha512-}" | base64 -d | od -An -v -tx1 | tr -d ' \n')
actual=$(sha512sum "$1" | cut -d ' ' -f 1)
if [ "$actual" != "$expected" ]; then
    echo "fetch_pinned_package.sh: ${1##*/} does not have the pinned sha512 ($integrity)" >&2
    exit 1
fi
mkdir "$work/unpacked"
tar -xzf "$1" -C "$work/unpacked"
# Another run may have put its own copy in place meanwhile; either one will do.
mv -T "$work/unpacked/package" "$folder" 2>/dev/null || [ -d "$folder" ]
