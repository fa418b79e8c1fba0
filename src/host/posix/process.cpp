#include "host/process.h"

#include <unistd.h>

#include "host/posix/console_internal.h"
#include "host/posix/write_all.h"

const char kHostLineEnd[] = "\n";

IoResult HostWriteStandardOutput(const char* bytes, std::uint16_t length) {
    return WriteAllOutcome(STDOUT_FILENO, bytes, length);
}

IoResult HostWriteStandardError(const char* bytes, std::uint16_t length) {
    return WriteAllOutcome(STDERR_FILENO, bytes, length);
}

void HostExit(std::uint8_t status) {
    RestoreTerminal(TerminalRelease::kRunEnds);
    _exit(status);
}
