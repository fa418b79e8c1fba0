#include "host/process.h"

#include <unistd.h>

#include "host/files.h"
#include "host/posix/terminal_state.h"

const char kHostLineEnd[] = "\n";

IoResult HostWriteStandardOutput(const char* bytes, std::uint16_t length) {
    return HostWrite(STDOUT_FILENO, reinterpret_cast<const std::uint8_t*>(bytes), length);
}

IoResult HostWriteStandardError(const char* bytes, std::uint16_t length) {
    return HostWrite(STDERR_FILENO, reinterpret_cast<const std::uint8_t*>(bytes), length);
}

void HostExit(std::uint8_t status) {
    RestoreTerminal();
    _exit(status);
}
