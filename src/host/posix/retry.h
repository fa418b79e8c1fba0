#pragma once
#include <cerrno>

// Makes a system call again for as long as a signal interrupts it; a handler installed without
// SA_RESTART, or a tracer, can interrupt even an open.
template <typename Call>
auto Retried(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}
