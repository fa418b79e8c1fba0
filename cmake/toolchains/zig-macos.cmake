# Cross build for macOS with the Zig toolchain's clang, which carries macOS's own C library
# headers and link stubs. A test-only compiler (tests/macos/): nothing built with it ships.
# -DZIG=/path/to/zig -DCORVATH_MACOS_ARCH=aarch64 (or x86_64).
set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_PROCESSOR ${CORVATH_MACOS_ARCH})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZIG CORVATH_MACOS_ARCH)
set(CMAKE_CXX_COMPILER ${ZIG} c++ -target ${CORVATH_MACOS_ARCH}-macos)
# Zig's own archiver: its Mach-O linker reads no GNU archive index.
foreach(tool ar ranlib)
    file(WRITE ${CMAKE_BINARY_DIR}/zig-${tool} "#!/bin/sh\nexec '${ZIG}' ${tool} \"$@\"\n")
    file(CHMOD ${CMAKE_BINARY_DIR}/zig-${tool} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
set(CMAKE_AR ${CMAKE_BINARY_DIR}/zig-ar)
set(CMAKE_RANLIB ${CMAKE_BINARY_DIR}/zig-ranlib)
# No C++ runtime on macOS either: a use of it fails the link, as -nodefaultlibs does on Linux.
# CMake's own check of the compiler uses the runtime, so it only compiles.
set(CMAKE_EXE_LINKER_FLAGS_INIT -nostdlib++)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
