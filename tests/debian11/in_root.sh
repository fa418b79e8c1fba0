#!/bin/sh
# COMMAND run as root inside the system unpacked at ROOT, with a clean environment and what the
# program and its tests need there: /proc, and a /dev of its own (the usual devices, /dev/full
# among them, pseudo-terminals of a new instance, and /dev/shm for faketime).
# Usage: in_root.sh ROOT COMMAND [ARGUMENT...]
set -eu
# The mounts live in a mount namespace of their own, so that they end with it even when this
# script is killed, and nothing below ROOT stays mounted for a later rm -rf to reach through.
# Where / is no mount point of its own (a build in a chroot), its propagation cannot be made
# private: the mounts are then as shared as the parent's, and the trap below alone takes them
# away (the ones made here are all fresh file systems, none of the machine's own).
if [ -z "${CORVATH_ROOT_NAMESPACE:-}" ]; then
    propagation=private
    unshare --mount --propagation private true 2>/dev/null || propagation=unchanged
    CORVATH_ROOT_NAMESPACE=1 exec unshare --mount --propagation "$propagation" "$0" "$@"
fi
root=$1
shift
unmount() {
    for point in dev/shm dev/pts dev proc; do
        ! mountpoint -q "$root/$point" || umount "$root/$point"
    done
}
trap unmount EXIT
mount -t proc proc "$root/proc"
mount -t tmpfs -o mode=0755,nosuid dev "$root/dev"
for device in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    numbers=${device#*:}
    mknod -m 0666 "$root/dev/${device%%:*}" c "${numbers%:*}" "${numbers#*:}"
done
mkdir "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
ln -s pts/ptmx "$root/dev/ptmx"
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"
status=0
env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 JOBS="${JOBS:-4}" chroot "$root" "$@" || status=$?
exit "$status"
