# Cross build for ARM EABI with Debian's cross compiler (g++-arm-linux-gnueabi): ARMv5TE code
# in ARM state with soft-float calls, which every 32-bit ARM board runs, ARMv6 (the Raspberry
# Pi 1 and Zero) included. The armhf package's program is built so and has this compiler's
# C library linked in (CORVATH_STATIC_LIBC): it then needs nothing of the system's own
# libraries, whose float ABI it does not share.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(corvath_triplet arm-linux-gnueabi)
include(${CMAKE_CURRENT_LIST_DIR}/debian_cross.cmake)
