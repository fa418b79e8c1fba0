#!/bin/sh
# The arm64 and armhf packages as Debian asks: lintian reports no error or warning on
# either. The arm64 program uses the system's C library and depends on it. The armhf one has
# the cross compiler's C library linked in (so that it runs on ARMv6 under any system): it is
# ARMv5TE code in ARM state, loads no library, depends on nothing, names the sources of that
# library in Built-Using at the versions installed here, and the copyright file carries the
# library's licence.
# Usage: check_arm_packages.sh ARM64_PACKAGE ARMHF_PACKAGE
set -eu
arm64=$1
armhf=$2
# shellcheck source=tests/package/check_lib.sh
. "$(dirname "$0")/check_lib.sh"

for package in "$arm64" "$armhf"; do
    lintian "$package" >"$tmp/lintian" 2>/dev/null || true
    grep '^[EW]:' "$tmp/lintian" && fail "lintian reports errors or warnings on $(basename "$package")"
done

dpkg-deb -x "$arm64" "$tmp/arm64"
readelf -l "$tmp/arm64/usr/bin/corvath1" | grep -q 'Requesting program interpreter: /lib/ld-linux-aarch64.so.1' ||
    fail "the arm64 program does not load the system's C library"
echo "$(dpkg-deb -f "$arm64" Depends)" | grep -qx 'libc6 (>= [0-9.]*)' ||
    fail "arm64 Depends: $(dpkg-deb -f "$arm64" Depends)"
[ -z "$(dpkg-deb -f "$arm64" Built-Using)" ] || fail "the arm64 package names Built-Using"

dpkg-deb -x "$armhf" "$tmp/armhf"
program=$tmp/armhf/usr/bin/corvath1
readelf -l "$program" | grep -q INTERP && fail "the armhf program needs a loader"
readelf -d "$program" | grep -q NEEDED && fail "the armhf program needs shared libraries"
readelf -A "$program" >"$tmp/attributes"
grep -q 'Tag_CPU_arch: v5TE$' "$tmp/attributes" ||
    fail "the armhf program is not ARMv5TE code: $(grep Tag_CPU_arch: "$tmp/attributes")"
grep -q 'Tag_THUMB_ISA_use: Thumb-2' "$tmp/attributes" && fail "the armhf program may use Thumb-2, which ARMv6 lacks"
[ -z "$(dpkg-deb -f "$armhf" Depends)" ] || fail "armhf Depends: $(dpkg-deb -f "$armhf" Depends)"
# Debian's cross C library for ARM EABI comes from the cross toolchain's source, which
# itself names the glibc it was built from.
holder=libc6-dev-armel-cross
glibc=$(dpkg-query -W -f '${Built-Using}' "$holder" | tr ',' '\n' | sed -n 's/^ *\(glibc (= .*)\)$/\1/p')
expected="$(dpkg-query -W -f '${source:Package} (= ${source:Version})' "$holder"), $glibc"
[ "$(dpkg-deb -f "$armhf" Built-Using)" = "$expected" ] ||
    fail "armhf Built-Using: '$(dpkg-deb -f "$armhf" Built-Using)', not '$expected'"
copyright=$tmp/armhf/usr/share/doc/corvath1/copyright
grep -qx 'License: LGPL-2.1+' "$copyright" && grep -q 'GNU C Library' "$copyright" &&
    grep -q '/usr/share/common-licenses/LGPL-2.1' "$copyright" ||
    fail "the copyright file lacks the C library's licence"
[ -f "$tmp/arm64/usr/share/lintian/overrides/corvath1" ] &&
    fail "the arm64 package overrides lintian, with nothing to override"

finish "the arm64 and armhf packages checked"
