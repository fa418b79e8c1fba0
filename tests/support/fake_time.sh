#!/bin/sh
# Usage: fake_time.sh 'YYYY-MM-DD hh:mm:ss' COMMAND [ARGUMENT...]
# Runs COMMAND with a clock that starts at that local time (as TZ says) and runs on, as
# faketime does, but with libfaketime preloaded directly. The faketime wrapper shares its
# clock with the command's children through a semaphore named by its own process number, which
# it removes only when it ends normally: a wrapper killed with its process group (a timeout, an
# ending signal) leaves it behind, and a later wrapper that gets the same number fails to start.
# Nothing here outlives the command, which takes this script's place.
set -eu
[ $# -ge 2 ] || { echo "usage: fake_time.sh TIME COMMAND [ARGUMENT...]" >&2; exit 2; }
target=$(date -d "$1" +%s)
shift
FAKETIME=$(printf '%+d' $((target - $(date +%s))))
LD_PRELOAD="/usr/\$LIB/faketime/libfaketime.so.1${LD_PRELOAD:+:$LD_PRELOAD}"
export FAKETIME LD_PRELOAD
exec "$@"
