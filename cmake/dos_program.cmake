# MS-DOS programs, compiled for 16-bit real mode by this machine's g++ and linked by ld into a
# small-model MZ executable (src/host/dos/exe.ld).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR NOT CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|i.86")
    message(FATAL_ERROR "The MS-DOS programs need g++ for x86, not ${CMAKE_CXX_COMPILER_ID} "
                        "for ${CMAKE_SYSTEM_PROCESSOR}")
endif()
# The start-up and hooks are assembler, put through the same g++.
set(CMAKE_ASM_COMPILER ${CMAKE_CXX_COMPILER})
enable_language(ASM)

# The only flags DOS code is compiled with. The build type's own (-g, -O3, -DNDEBUG) come
# before them and change nothing: -Os follows, and the binary output drops debug sections.
# -march=i386: anything newer lets the compiler use SSE, which DOSBox and old PCs lack;
# -mgeneral-regs-only: no floating point either. -m16 code keeps 32-bit calls and stack
# slots; every address must still fit 16 bits.
add_library(corvath_dos_flags INTERFACE)
target_compile_options(corvath_dos_flags INTERFACE
    -m16 -march=i386 -mgeneral-regs-only -mpreferred-stack-boundary=2 ${CORVATH_SIZE_OPTIMISATION}
    -ffreestanding ${CORVATH_NO_RUNTIME} ${CORVATH_NO_UNWIND_TABLES} -fno-pic -fno-pie
    -fno-stack-protector -fcf-protection=none -ffunction-sections -fdata-sections -nostdinc++
    ${CORVATH_WARNINGS} ${CORVATH_STRICT_WARNINGS})
target_include_directories(corvath_dos_flags SYSTEM BEFORE INTERFACE
                           ${PROJECT_SOURCE_DIR}/src/host/dos/include)
target_include_directories(corvath_dos_flags INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(corvath_dos_flags INTERFACE corvath_version)

# An object library of 16-bit code.
function(corvath_dos_objects name)
    add_library(${name} OBJECT ${ARGN})
    target_link_libraries(${name} PRIVATE corvath_dos_flags)
endfunction()

# The program OUTPUT (a path ending in NAME.EXE, built with `all` as target name_dos): SOURCES
# and the object libraries OBJECTS, after the start-up.
function(corvath_dos_program output)
    cmake_parse_arguments(PROGRAM "" "" "SOURCES;OBJECTS" ${ARGN})
    get_filename_component(name ${output} NAME_WE)
    string(TOLOWER ${name}_dos target)
    set(libraries corvath_dos_start ${PROGRAM_OBJECTS})
    if(PROGRAM_SOURCES)
        corvath_dos_objects(${target}_objects ${PROGRAM_SOURCES})
        list(APPEND libraries ${target}_objects)
    endif()
    list(TRANSFORM libraries REPLACE "(.+)" "$<TARGET_OBJECTS:\\1>" OUTPUT_VARIABLE objects)
    set(script ${PROJECT_SOURCE_DIR}/src/host/dos/exe.ld)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_LINKER} -m elf_i386 -T ${script} --gc-sections --no-check-sections
                -o ${output} ${objects}
        DEPENDS ${libraries} ${objects} ${script}
        COMMAND_EXPAND_LISTS VERBATIM
        COMMENT "Linking ${name}.EXE")
    add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
