# The arm64 and armhf packages, built as a release builds them (packaging/deb/build-deb.sh,
# with the architecture's preset), and the tests of the real binary run once more against
# the program each package ships, through qemu-user. binfmt_misc is not assumed: a small
# script that starts qemu stands in for the binary. The arm64 program finds its loader and
# C library where the system's arm64 libc6 put them, as on an arm64 machine; the armhf one
# has its own linked in, and runs on the oldest processor it is for, the Raspberry Pi 1's
# ARMv6 (and in the cross-build test also on an ARMv7).
foreach(arch arm64 armhf)
    # qemu names its programs by the GNU name of the processor family.
    execute_process(COMMAND dpkg-architecture -a ${arch} -qDEB_HOST_GNU_CPU
                    OUTPUT_VARIABLE family OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    find_program(CORVATH_${arch}_QEMU qemu-${family} REQUIRED)

    set(work ${CMAKE_CURRENT_BINARY_DIR}/${arch}-package)
    # The package's name carries the version of the tree (a changed one's is the release's and
    # more), so the package is copied to a name of its own.
    set(CORVATH_${arch}_PACKAGE ${work}/corvath1_${arch}.deb)
    set(program ${work}/root/usr/bin/corvath1)
    add_custom_target(corvath1_${arch} ALL
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${work}/dist
        COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS JOBS=4
                sh -c "package=$(\"$0\" \"$@\") && cp \"$package\" ${CORVATH_${arch}_PACKAGE}"
                ${PROJECT_SOURCE_DIR}/packaging/deb/build-deb.sh ${arch} ${work}/build ${work}/dist
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${work}/root
        COMMAND dpkg-deb -x ${CORVATH_${arch}_PACKAGE} ${work}/root
        COMMAND ${CMAKE_COMMAND} -E copy ${program} ${CMAKE_CURRENT_BINARY_DIR}/corvath1-${arch}.elf
        BYPRODUCTS ${CORVATH_${arch}_PACKAGE} ${program} ${CMAKE_CURRENT_BINARY_DIR}/corvath1-${arch}.elf
        COMMENT "The ${arch} package and its program"
        VERBATIM)

    # One script for each processor the program runs on here.
    set(ARCH ${arch})
    set(QEMU ${CORVATH_${arch}_QEMU})
    set(PROGRAM_NAME corvath1-${arch}.elf)
    if(arch STREQUAL "armhf")
        set(processors arm1176 cortex-a7)
    else()
        set(processors default)
    endif()
    foreach(processor ${processors})
        set(PROCESSOR ${processor})
        set(CPU_OPTION "")
        set(runner ${CMAKE_CURRENT_BINARY_DIR}/corvath1-${arch})
        if(NOT processor STREQUAL "default")
            set(CPU_OPTION "-cpu ${processor} ")
            string(APPEND runner -${processor})
        endif()
        set(CORVATH_${arch}_${processor}_BINARY ${runner})
        configure_file(arm/qemu_wrapper.sh.in ${runner} @ONLY
                       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                        GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endforeach()
    list(GET processors 0 first)

    # The ARM programs are Release builds without the sanitizers: the ASAN_OPTIONS some tests
    # set mean nothing to them. The tracer of the write-call test sees qemu, which passes each
    # of the program's writes on as one write of its own, so that test runs here too.
    set(on_arm AGAIN PREFIX ${arch}. DEPENDS corvath1_${arch}
               PROPERTIES ENVIRONMENT CORVATH_BINARY=${CORVATH_${arch}_${first}_BINARY})
    foreach(test program_test notice_terminal_test signal_terminal_test)
        corvath_test(${test} ${on_arm} LABELS arm)
    endforeach()
    foreach(test credits_terminal_test typed_keys_terminal_test)
        corvath_test(${test} ${on_arm} LABELS arm slow TIMEOUT 60)
    endforeach()
endforeach()

corvath_test(cross_build_test SOURCES arm/cross_build_test.cpp LIBRARIES test_support
             DEPENDS corvath1_arm64 corvath1_armhf LABELS arm
             DEFINITIONS CORVATH_ARM64_BINARY="${CORVATH_arm64_default_BINARY}"
                         CORVATH_ARMV6_BINARY="${CORVATH_armhf_arm1176_BINARY}"
                         CORVATH_ARMV7_BINARY="${CORVATH_armhf_cortex-a7_BINARY}")

# What Debian asks of the two packages: lintian silent, and for the armhf program, which has
# its C library linked in, that library's source named and its licence in the copyright file.
corvath_test(arm_packages
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/package/check_arm_packages.sh
                     ${CORVATH_arm64_PACKAGE} ${CORVATH_armhf_PACKAGE}
             LABELS arm package)
