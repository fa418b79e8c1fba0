#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "shared/bounded_text.h"
#include "host/posix/retry.h"
#include "host/posix/signal_policy.h"
#include "run/command_line.h"
#include "run/run_sequence.h"

namespace {

// Started with standard input, output or error closed (some schedulers and daemons do
// that), the first files opened would take those numbers and the failure message would land
// in a bulletin. /dev/null takes them first; open() gives the lowest free number. Returns
// whether standard output was one of them.
bool OpenMissingStandardDescriptors() {
    bool output_missing = false;
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        if (fd == STDOUT_FILENO) output_missing = true;
        const int opened = Retried([] { return open("/dev/null", O_RDWR | O_NOCTTY); });
        if (opened >= 0 && opened != fd) close(opened);
    }
    return output_missing;
}

}  // namespace

constexpr CommandStyle kCommandStyle = CommandStyle::kPosix;

// Only --help and --version are looked at; of the environment only the time zone is read
// (by the C library, for the local date).
int main(int argc, char** argv) {
    const bool output_missing = OpenMissingStandardDescriptors();
    SetSignalsAtStart();
    if (argc > 1) {
        const Request request =
            RequestOf(argv[1], static_cast<std::uint16_t>(LiteralLength(argv[1])), kCommandStyle);
        // An answer asked for with standard output closed cannot be given: closed again, the
        // write fails as a bad handle and the failure is reported, as for a read-only one.
        if (request != Request::kRun && output_missing) close(STDOUT_FILENO);
        if (request != Request::kRun) AnswerRequest(request, kCommandStyle);
    }
    RunSequence();
}
