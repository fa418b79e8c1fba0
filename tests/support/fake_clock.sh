#!/bin/sh
# Usage: fake_clock.sh TIME COMMAND [ARGUMENT...]
# COMMAND under faketime, its clock starting at TIME. faketime names a pair of files in
# /dev/shm after its process number and stops at once, running nothing, when they are there
# already; a faketime that was killed leaves its pair behind. This shell's number becomes
# faketime's at the exec, and only a process of that number could have made the pair.
rm -f "/dev/shm/faketime_shm_$$" "/dev/shm/sem.faketime_sem_$$"
exec faketime "$@"
