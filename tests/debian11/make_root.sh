#!/bin/sh
# A Debian 11 (bullseye) system for the tests, made once with debootstrap from Debian's
# archive and kept in CACHE_DIR as a tarball whose name carries a digest of what it holds, so
# that a change of the package list below makes a new one. Prints the tarball's path.
# Usage: make_root.sh CACHE_DIR
set -eu
if [ "$(id -u)" -ne 0 ]; then
    echo "Skipped: debootstrap and chroot need root"
    exit 77
fi
cache=$1/debian11-root
suite=bullseye
mirror=http://deb.debian.org/debian
# The sysop's build (compiler, CMake, make, dpkg-dev for make deb) and what the tests of the
# Linux program need: GoogleTest, libvterm, faketime, strace, man, ansilove, time zones, and
# the unix2dos that the line-end hint names.
packages=build-essential,cmake,dpkg-dev,libgtest-dev,libgmock-dev,libvterm-dev,pkg-config,faketime,strace,man-db,ansilove,tzdata,dos2unix
digest=$(printf '%s %s minbase %s\n' "$suite" "$mirror" "$packages" | sha256sum | cut -c 1-12)
tarball=$cache/$suite-$digest.tar.gz

# The tarball appears only by the rename below, once whole; two runs at once build it one after
# the other, and the second finds the first's.
if [ ! -f "$tarball" ]; then
    mkdir -p "$cache"
    exec 9>"$cache/.lock"
    flock 9
fi
if [ ! -f "$tarball" ]; then
    # What a killed run left half made (its mounts went with it).
    rm -rf "$cache"/.make.*
    work=$(mktemp -d "$cache/.make.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    # In a mount namespace of its own: whatever debootstrap mounts in the new system goes with
    # it, even when it is killed (but where / is no mount point, as in a chroot: see in_root.sh).
    propagation=private
    unshare --mount --propagation private true 2>/dev/null || propagation=unchanged
    unshare --mount --propagation "$propagation" debootstrap --variant=minbase --include="$packages" \
        "$suite" "$work/root" "$mirror" >"$work/log" 2>&1 || { tail -n 30 "$work/log" >&2; exit 1; }
    chroot "$work/root" apt-get clean
    rm -rf "$work/root/var/lib/apt/lists/"*
    tar --numeric-owner -C "$work/root" -czf "$work/root.tar.gz" .
    # The previous lists' systems are of no more use.
    rm -f "$cache/$suite"-*.tar.gz
    mv "$work/root.tar.gz" "$tarball"
fi
echo "$tarball"
