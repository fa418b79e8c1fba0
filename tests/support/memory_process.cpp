#include <csetjmp>

#include "host/process.h"
#include "support/memory_host.h"
#include "support/require.h"

std::jmp_buf memory_host::exit_point;

using memory_host::detail::record;

const char kHostLineEnd[] = "\n";

IoResult HostWriteStandardOutput(const char* bytes, std::uint16_t length) {
    record.standard_output.append(bytes, length);
    return kIoSuccess;
}

IoResult HostWriteStandardError(const char*, std::uint16_t) {
    Require(false, "the configuration reader wrote to standard error");
    return kIoSuccess;
}

void HostExit(std::uint8_t status) {
    Require(!record.exited, "a second exit");
    record.exited = true;
    record.status = status;
    std::longjmp(memory_host::exit_point, 1);
}
