#include "host/process.h"

#include <windows.h>

#include "shared/status_codes.h"
#include "host/files.h"
#include "host/windows/console.h"

const char kHostLineEnd[] = "\r\n";

namespace {

// A program started without one (detached, or by a service with none) has nowhere to write.
IoResult WriteStandardHandle(DWORD which, const char* bytes, std::uint16_t length) {
    const HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return kInvalidHandle;
    return HostWrite(static_cast<std::int32_t>(HandleToLong(handle)),
                     reinterpret_cast<const std::uint8_t*>(bytes), length);
}

}  // namespace

IoResult HostWriteStandardOutput(const char* bytes, std::uint16_t length) {
    return WriteStandardHandle(STD_OUTPUT_HANDLE, bytes, length);
}

IoResult HostWriteStandardError(const char* bytes, std::uint16_t length) {
    return WriteStandardHandle(STD_ERROR_HANDLE, bytes, length);
}

void HostExit(std::uint8_t status) {
    RestoreConsole();
    ExitProcess(status);
}
