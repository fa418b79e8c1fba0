# Cross build for ARM EABI with Debian's cross compiler (g++-arm-linux-gnueabi): ARMv5TE code
# in ARM state, which every ARM board with a 32-bit system runs, ARMv6 (the Raspberry Pi 1
# and Zero) included. Its C library is the same, so the armhf package links it in
# (CORVATH_STATIC_LIBC): the program then needs nothing of the system's own, whose float ABI
# (armhf) it does not share.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabi-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabi-g++)
set(CMAKE_FIND_ROOT_PATH /usr/arm-linux-gnueabi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
