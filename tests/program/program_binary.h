#pragma once
// The program the tests run: the one built with them, or the one named by CORVATH_BINARY in
// the environment (an ARM build behind its emulator, say).
#include <cstdlib>
#include <string>

inline std::string ProgramBinary() {
    const char* named = std::getenv("CORVATH_BINARY");
    return named != nullptr && *named != '\0' ? named : CORVATH_BINARY;
}
