#include "host/posix/ending_signals.h"

#include <cstddef>

namespace {

constexpr int kOutsideSignals[] = {
    SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

template <std::size_t N>
sigset_t SetOf(const int (&signals)[N]) {
    sigset_t set;
    sigemptyset(&set);
    for (int signal_number : signals) sigaddset(&set, signal_number);
    return set;
}

}  // namespace

sigset_t OutsideEndingSignals() {
    sigset_t set = SetOf(kOutsideSignals);
    // Every real-time signal ends the process unless it is handled.
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
        sigaddset(&set, signal_number);
    }
    return set;
}

sigset_t FaultSignals() {
    return SetOf(kFaultSignals);
}
