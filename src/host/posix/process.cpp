#include "host/process.h"

#include <unistd.h>

#include "host/posix/terminal_state.h"
#include "host/posix/write_all.h"

void HostWriteStandardOutput(const char* bytes, std::uint16_t length) {
    // Nobody is left to tell when standard output itself fails.
    WriteAll(STDOUT_FILENO, bytes, length);
}

void HostExit(std::uint8_t status) {
    RestoreTerminal();
    _exit(status);
}
