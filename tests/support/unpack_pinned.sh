#!/bin/sh
# A fetched npm package's tarball, checked against the registry's sha512 integrity that its
# fetcher pins, unpacked and renamed into FOLDER in one step: when FOLDER is there, it is
# whole. Another run may have put its own copy in place meanwhile; either one will do.
# Usage: unpack_pinned.sh TARBALL INTEGRITY FOLDER
set -eu
tarball=$1
integrity=$2
folder=$3
expected=$(printf '%s' "${integrity#sha512-}" | base64 -d | od -An -v -tx1 | tr -d ' \n')
actual=$(sha512sum "$tarball" | cut -d ' ' -f 1)
if [ "$actual" != "$expected" ]; then
    echo "$(basename "$folder"): the fetched package does not have the pinned sha512 ($integrity)" >&2
    exit 1
fi
unpacked=$(mktemp -d "$folder.unpacking.XXXXXX")
trap 'rm -rf "$unpacked"' EXIT
tar -xzf "$tarball" -C "$unpacked"
mv -T "$unpacked/package" "$folder" 2>/dev/null || [ -f "$folder/package.json" ]
