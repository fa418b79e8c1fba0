#!/bin/sh
# Run inside the Debian 11 system, at the top of a copy of the source tree in /src: `make` and
# `make deb` as a sysop runs them, the package installed with dpkg, the bulletins of both
# programs on the dates named into /out/PROGRAM/DATE/, and then the tests of the Linux
# program that need no emulator (make install, make uninstall and make run among them).
# Usage: sysop_commands.sh DATE...
set -eu
cd /src
failures=0
fail() {
    echo "FAIL (Debian 11): $*"
    failures=$((failures + 1))
}
mkdir -p /out

# The bulletins of PROGRAM, known as NAME, on each DATE, without a terminal.
bulletins() {
    program_name=$1
    program=$2
    shift 2
    for day in "$@"; do
        folder=/out/$program_name/$(echo "$day" | tr ' :' '_-')
        mkdir -p "$folder/b"
        printf 'b\r\nTODAY\r\nCall us at 555-0100\r\n' >"$folder/CORVATH1.CFG"
        (cd "$folder" && TZ=UTC /src/tests/support/fake_clock.sh "$day" setsid -w "$program" \
            </dev/null >out 2>&1) || fail "$program on $day ends with $?: $(cat "$folder/out")"
    done
}

if make >/out/make.log 2>&1; then
    bulletins make /src/build/corvath1 "$@"
else
    fail "make: $(cat /out/make.log)"
fi

if make deb >/out/deb.log 2>&1; then
    package=$(tail -n 1 /out/deb.log)
    # It depends on a C library no newer than this system's, and installs here.
    depends=$(dpkg-deb -f "$package" Depends)
    libc=$(echo "$depends" | sed -n 's/^libc6 (>= \([0-9][0-9.]*\))$/\1/p')
    [ -n "$libc" ] && dpkg --compare-versions "$(dpkg-query -W -f '${Version}' libc6)" ge "$libc" ||
        fail "$package: Depends: $depends"
    if dpkg -i "$package" >/out/dpkg.log 2>&1; then
        bulletins deb /usr/bin/corvath1 "$@"
        dpkg -r corvath1 >/dev/null
    else
        fail "dpkg -i $package: $(cat /out/dpkg.log)"
    fi
else
    fail "make deb: $(cat /out/deb.log)"
fi

# The test build, less the other platforms and the package, which need the emulators, and
# the docs' own checks (their parsers, python3 and npm's hjson, are not the program's).
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DCORVATH_TESTS=ON -DCORVATH_SANITIZE=ON \
    -DCORVATH_PLATFORM_TESTS=OFF >/out/test-build.log 2>&1 &&
    cmake --build build-test -j "$JOBS" >>/out/test-build.log 2>&1 ||
    { fail "the test build: $(grep -E 'error|Error' /out/test-build.log | head -n 20)"; exit 1; }
(cd build-test && ctest --output-on-failure -j "$JOBS" -LE docs) >/out/ctest.log 2>&1 ||
    fail "ctest, the failed tests' output:
$(grep -v '^ *Start \|  Passed  ' /out/ctest.log)"
tail -n 3 /out/ctest.log
[ "$failures" -eq 0 ]
