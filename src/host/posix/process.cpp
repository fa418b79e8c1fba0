#include "host/process.h"

#include <unistd.h>

#include <cerrno>

#include "host/posix/terminal_state.h"

void HostWriteStandardOutput(const char* bytes, std::uint16_t length) {
    std::size_t written = 0;
    while (written < length) {
        const ssize_t n = write(STDOUT_FILENO, bytes + written, length - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return;
        }
    }
}

void HostExit(std::uint8_t status) {
    RestoreTerminal();
    _exit(status);
}
