#pragma once
#include <cstdio>
#include <cstdlib>

// A broken rule ends the run at once: the fuzzer keeps the input as a crash, and a test sees a
// program that did not exit.
inline void Require(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "memory host: %s\n", rule);
    std::abort();
}
