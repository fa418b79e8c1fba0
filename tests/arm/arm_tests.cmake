# The arm64 and armhf builds, made from this tree with Debian's cross compilers (Release, as
# shipped), and the tests of the real binary run once more against each through qemu-user.
# binfmt_misc is not assumed: a small script that starts qemu stands in for the binary.
include(ExternalProject)

set(CORVATH_ARM_WRAPPERS)
foreach(arch arm64 armhf)
    if(arch STREQUAL "arm64")
        set(triplet aarch64-linux-gnu)
        set(qemu_name qemu-aarch64)
    else()
        set(triplet arm-linux-gnueabihf)
        set(qemu_name qemu-arm)
    endif()
    find_program(CORVATH_${arch}_CXX ${triplet}-g++)
    find_program(CORVATH_${arch}_QEMU ${qemu_name})
    set(sysroot /usr/${triplet})
    if(NOT CORVATH_${arch}_CXX OR NOT CORVATH_${arch}_QEMU OR NOT IS_DIRECTORY ${sysroot})
        message(STATUS "No ${arch} tests: ${triplet}-g++, ${qemu_name} or ${sysroot} is missing")
        continue()
    endif()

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
    set(SYSROOT ${sysroot})
    set(BINARY ${build_dir}/corvath1)
    set(wrapper ${CMAKE_CURRENT_BINARY_DIR}/corvath1-${arch})
    configure_file(arm/qemu_wrapper.sh.in ${wrapper} @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    list(APPEND CORVATH_ARM_WRAPPERS ${wrapper})

    # The ARM programs are Release builds without the sanitizers: the ASAN_OPTIONS some tests
    # set mean nothing to them. The tracer of the write-call test sees qemu, which passes each
    # of the program's writes on as one write of its own, so that test runs here too.
    set(environment ENVIRONMENT CORVATH_BINARY=${wrapper})
    foreach(test program_test notice_terminal_test signal_terminal_test)
        add_dependencies(${test} corvath1_${arch})
        gtest_discover_tests(${test} TEST_PREFIX ${arch}. DISCOVERY_TIMEOUT 60
                             PROPERTIES ${environment} LABELS arm)
    endforeach()
    foreach(test credits_terminal_test typed_keys_terminal_test)
        add_dependencies(${test} corvath1_${arch})
        gtest_discover_tests(${test} TEST_PREFIX ${arch}. TEST_LIST ${test}_${arch}
                             DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${environment} TIMEOUT 60)
        # Two labels make a list, which the discovery cannot pass on: they are set once the
        # discovered tests are known.
        set(labels ${CMAKE_CURRENT_BINARY_DIR}/${test}_${arch}_labels.cmake)
        file(WRITE ${labels}
             "set_tests_properties(\${${test}_${arch}} PROPERTIES LABELS \"arm;slow\")\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels})
    endforeach()
endforeach()

list(LENGTH CORVATH_ARM_WRAPPERS arm_builds)
if(arm_builds EQUAL 2)
    add_executable(cross_build_test arm/cross_build_test.cpp)
    target_include_directories(cross_build_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(cross_build_test PRIVATE test_support GTest::gtest_main)
    list(GET CORVATH_ARM_WRAPPERS 0 arm64)
    list(GET CORVATH_ARM_WRAPPERS 1 armhf)
    target_compile_definitions(cross_build_test PRIVATE CORVATH_BINARY="$<TARGET_FILE:corvath1>"
        CORVATH_ARM64_BINARY="${arm64}" CORVATH_ARMHF_BINARY="${armhf}")
    add_dependencies(cross_build_test corvath1 corvath1_arm64 corvath1_armhf)
    gtest_discover_tests(cross_build_test DISCOVERY_TIMEOUT 60 PROPERTIES LABELS arm)
endif()
