#!/bin/sh
# One wine session for the whole test run: a fresh prefix in the build tree, one persistent
# wineserver started outside any faked clock, and a warm-up run, so that each test's run of
# the .exe takes milliseconds. "stop" ends that wineserver again, if it still runs (a repeated
# test run, `ctest --repeat`, stops it more than once).
# Usage: wine_session.sh start PREFIX EXE VERSION | wine_session.sh stop PREFIX
set -eu
action=$1
WINEPREFIX=$2
WINEDEBUG=-all
# No Mono or Gecko: the prefix is made without asking for them.
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
unset DISPLAY WAYLAND_DISPLAY
case $action in
start)
    exe=$3
    # A server left behind by an interrupted run goes first, then its prefix.
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # Detached from CTest's pipes, or CTest would wait for the server to end.
    wineserver -p </dev/null >/dev/null 2>&1
    # Files, not pipes: the services this first run starts stay and keep them open.
    wine "$exe" --version </dev/null >"$WINEPREFIX.out" 2>"$WINEPREFIX.log"
    if [ "$(cat "$WINEPREFIX.out")" != "$(printf 'corvath1 %s\r' "$4")" ]; then
        echo "The warm-up run printed '$(cat "$WINEPREFIX.out")'; wine said:" >&2
        cat "$WINEPREFIX.log" >&2
        exit 1
    fi
    ;;
stop)
    wineserver -k 2>/dev/null || true
    ;;
esac
