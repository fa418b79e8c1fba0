#!/bin/sh
# Installs the Debian packages the build and the tests need; does nothing when all are there.
set -eu
packages="cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev
pkg-config faketime man-db ansilove dosbox valgrind time strace
g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user"
missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
