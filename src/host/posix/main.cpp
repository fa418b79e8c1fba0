#include <csignal>

#include "run/run_sequence.h"

// No arguments and no environment settings are read.
int main() {
    // A file-size limit then shows up as a full disk instead of killing the run.
    std::signal(SIGXFSZ, SIG_IGN);
    RunSequence();
}
