#!/bin/sh
# The armhf package's preinst refuses an ARMv6 processor with one line and takes any other;
# the machine name and /proc/cpuinfo are both faked. With the ARM cross compiler the
# script is the one inside the built package (which lintian must pass), else the source's.
# Usage: check_armv6_refusal.sh SOURCE_DIR WORK_DIR
set -eu
source_dir=$1
work=$2
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
rm -rf "$work"
mkdir -p "$work/bin"
preinst=$source_dir/packaging/deb/preinst.armhf
if command -v arm-linux-gnueabihf-g++ >/dev/null; then
    package=$(JOBS=${JOBS:-4} "$source_dir/packaging/deb/build-deb.sh" armhf "$work/build" "$work/dist")
    dpkg-deb -e "$package" "$work/control"
    preinst=$work/control/preinst
    [ -x "$preinst" ] || fail "the armhf package has no executable preinst"
    lintian "$package" >"$work/lintian" 2>/dev/null || true
    grep '^[EW]:' "$work/lintian" && fail "lintian reports errors or warnings on the armhf package"
else
    echo "no ARM cross compiler: checking packaging/deb/preinst.armhf itself"
fi

v6='ARMv6-compatible processor rev 7 (v6l)'
v7='ARMv7 Processor rev 4 (v7l)'
# machine name | cpuinfo's model name (none: no such line) | dpkg's action | refused?
while IFS='|' read -r machine model action refused; do
    printf '#!/bin/sh\necho %s\n' "$machine" >"$work/bin/uname"
    chmod +x "$work/bin/uname"
    printf 'processor\t: 0\n' >"$work/cpuinfo"
    [ "$model" = none ] || printf 'model name\t: %s\n' "$model" >>"$work/cpuinfo"
    printf 'CPU architecture: 7\n' >>"$work/cpuinfo"
    status=0
    PATH=$work/bin:$PATH CORVATH1_CPUINFO=$work/cpuinfo sh "$preinst" "$action" >"$work/out" 2>"$work/err" || status=$?
    case=" ($machine, $model, $action)"
    [ -s "$work/out" ] && fail "standard output$case: $(cat "$work/out")"
    if [ "$refused" = yes ]; then
        [ "$status" -eq 1 ] || fail "not refused$case: status $status"
        [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q 'ARMv6: build corvath1 from source' "$work/err" ||
            fail "the refusal$case is not one line saying to build from source: $(cat "$work/err")"
    else
        [ "$status" -eq 0 ] && [ ! -s "$work/err" ] || fail "refused$case: status $status, $(cat "$work/err")"
    fi
done <<CASES
armv6l|$v6|install|yes
armv6l|$v6|upgrade|yes
armv7l|$v6|install|yes
armv6l|none|install|yes
armv7l|$v7|install|no
armv7l|$v7|upgrade|no
aarch64|none|install|no
armv8l|none|install|no
armv6l|$v6|abort-upgrade|no
CASES
printf '#!/bin/sh\necho armv7l\n' >"$work/bin/uname"
PATH=$work/bin:$PATH CORVATH1_CPUINFO=$work/no-such-file sh "$preinst" install 2>"$work/err" ||
    fail "refused without a cpuinfo: $(cat "$work/err")"

[ "$failures" -eq 0 ] || exit 1
echo "the ARMv6 refusal checked"
