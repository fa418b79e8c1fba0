#include <csignal>

#include "run/run_sequence.h"

// No arguments and no environment settings are read.
int main() {
    // A file-size limit then shows up as a full disk instead of killing the run.
    std::signal(SIGXFSZ, SIG_IGN);
    // A reader of standard output that went away must not turn a failure into a crash.
    std::signal(SIGPIPE, SIG_IGN);
    RunSequence();
}
