#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "run/run_sequence.h"

namespace {

// Started with standard input, output or error closed (some schedulers and daemons do
// that), the first files opened would take those numbers and the failure message would land
// in a bulletin. /dev/null takes them first; open() gives the lowest free number.
void OpenMissingStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        const int opened = open("/dev/null", O_RDWR | O_NOCTTY);
        if (opened >= 0 && opened != fd) close(opened);
    }
}

}  // namespace

// No arguments and no environment settings are read.
int main() {
    OpenMissingStandardDescriptors();
    // A file-size limit then shows up as a full disk instead of killing the run.
    std::signal(SIGXFSZ, SIG_IGN);
    // A reader of standard output that went away must not turn a failure into a crash.
    std::signal(SIGPIPE, SIG_IGN);
    RunSequence();
}
