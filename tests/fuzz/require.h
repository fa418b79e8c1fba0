#pragma once
#include <cstdio>
#include <cstdlib>

// A broken rule ends the input at once, so the fuzzer keeps it as a crash.
inline void Require(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "configuration fuzz: %s\n", rule);
    std::abort();
}
