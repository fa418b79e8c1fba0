# What every toolchain file for one of Debian's cross compilers says, given its GNU type in
# corvath_triplet: the compilers of that name, and the target's headers and libraries from
# /usr/TRIPLET alone, while programs are this machine's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${corvath_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${corvath_triplet}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${corvath_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
