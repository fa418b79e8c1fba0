# The arm64 and armhf builds, made from this tree with Debian's cross compilers (Release, as
# shipped), and the tests of the real binary run once more against each through qemu-user.
# binfmt_misc is not assumed: a small script that starts qemu stands in for the binary.
include(ExternalProject)

foreach(arch arm64 armhf)
    if(arch STREQUAL "arm64")
        set(triplet aarch64-linux-gnu)
        set(qemu_name qemu-aarch64)
    else()
        set(triplet arm-linux-gnueabihf)
        set(qemu_name qemu-arm)
    endif()
    find_program(CORVATH_${arch}_CXX ${triplet}-g++ REQUIRED)
    find_program(CORVATH_${arch}_QEMU ${qemu_name} REQUIRED)

    set(build_dir ${PROJECT_BINARY_DIR}/${arch})
    ExternalProject_Add(corvath1_${arch}
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${build_dir}
        PREFIX ${PROJECT_BINARY_DIR}/${arch}-project
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
                   -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchains/${triplet}.cmake
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${build_dir}/corvath1)

    set(ARCH ${arch})
    set(QEMU ${CORVATH_${arch}_QEMU})
    set(SYSROOT /usr/${triplet})
    set(BINARY ${build_dir}/corvath1)
    set(CORVATH_${arch}_BINARY ${CMAKE_CURRENT_BINARY_DIR}/corvath1-${arch})
    configure_file(arm/qemu_wrapper.sh.in ${CORVATH_${arch}_BINARY} @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

    # The ARM programs are Release builds without the sanitizers: the ASAN_OPTIONS some tests
    # set mean nothing to them. The tracer of the write-call test sees qemu, which passes each
    # of the program's writes on as one write of its own, so that test runs here too.
    set(on_arm AGAIN PREFIX ${arch}. DEPENDS corvath1_${arch}
               PROPERTIES ENVIRONMENT CORVATH_BINARY=${CORVATH_${arch}_BINARY})
    foreach(test program_test notice_terminal_test signal_terminal_test)
        corvath_test(${test} ${on_arm} LABELS arm)
    endforeach()
    foreach(test credits_terminal_test typed_keys_terminal_test)
        corvath_test(${test} ${on_arm} LABELS arm slow TIMEOUT 60)
    endforeach()
endforeach()

corvath_test(cross_build_test SOURCES arm/cross_build_test.cpp LIBRARIES test_support
             DEPENDS corvath1_arm64 corvath1_armhf LABELS arm
             DEFINITIONS CORVATH_ARM64_BINARY="${CORVATH_arm64_BINARY}"
                         CORVATH_ARMHF_BINARY="${CORVATH_armhf_BINARY}")
