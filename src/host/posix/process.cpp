#include "host/process.h"

#include <unistd.h>

#include "host/posix/terminal_state.h"
#include "host/posix/write_all.h"

void HostWriteStandardOutput(const char* bytes, std::uint16_t length) {
    // Nobody is left to tell when standard output itself fails.
    WriteAll(STDOUT_FILENO, bytes, length);
}

void HostWriteErrorLine(const char* text, std::uint16_t length) {
    char line[512];
    std::uint16_t used = 0;
    while (used < length && used < sizeof line - 1) {
        line[used] = text[used];
        ++used;
    }
    line[used++] = '\n';
    WriteAll(STDERR_FILENO, line, used);
}

void HostExit(std::uint8_t status) {
    RestoreTerminal(TerminalRelease::kRunEnds);
    _exit(status);
}
