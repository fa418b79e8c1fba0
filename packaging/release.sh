#!/bin/sh
# `make release`: the Debian packages for amd64, arm64 and armhf, the Windows and MS-DOS
# archives, and SHA256SUMS over them, in DIST. The Makefile names the folders: each
# Linux build has its own RELEASE_BUILD-ARCH, and `make dos` and `make windows` build into
# DOS_BUILD and WINDOWS_BUILD.
set -eu
# shellcheck source=packaging/lib.sh
. "$(dirname "$0")/lib.sh"
make=${MAKE:-make}
: "${RELEASE_BUILD:?}" "${DOS_BUILD:?}" "${WINDOWS_BUILD:?}" "${DIST:?}"
dist=$root/$DIST
rm -rf "$dist"
mkdir -p "$dist"

for arch in amd64 arm64 armhf; do
    package=$("$root/packaging/deb/build-deb.sh" "$arch" "$root/$RELEASE_BUILD-$arch" "$dist")
    # No error and no warning from lintian, on any of them.
    lintian --fail-on error,warning "$package" 2>/dev/null ||
        fail "lintian finds errors or warnings in $(basename "$package")"
done

"$make" -C "$root" --no-print-directory dos >/dev/null
"$root/packaging/dos/build-zip.sh" "$root/$DOS_BUILD/CORVATH1.EXE" "$dist" >/dev/null

"$make" -C "$root" --no-print-directory windows >/dev/null
"$root/packaging/windows/build-zip.sh" "$root/$WINDOWS_BUILD/corvath1.exe" "$dist" >/dev/null

(cd "$dist" && sha256sum corvath1_*.deb corvath1-*.zip >SHA256SUMS)
ls -l "$dist"
