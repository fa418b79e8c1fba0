#include "host/process.h"

#include <windows.h>

#include "host/windows/console_state.h"

namespace {

// Nobody is left to tell when the standard handle itself fails.
void WriteAll(DWORD standard_handle, const char* bytes, DWORD length) {
    const HANDLE handle = GetStdHandle(standard_handle);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;
    while (length > 0) {
        DWORD stored = 0;
        if (!WriteFile(handle, bytes, length, &stored, nullptr) || stored == 0) return;
        bytes += stored;
        length -= stored;
    }
}

}  // namespace

void HostWriteStandardOutput(const char* bytes, std::uint16_t length) {
    WriteAll(STD_OUTPUT_HANDLE, bytes, length);
}

void HostWriteErrorLine(const char* text, std::uint16_t length) {
    char line[512];
    DWORD used = 0;
    while (used < length && used < sizeof line - 2) {
        line[used] = text[used];
        ++used;
    }
    line[used++] = '\r';
    line[used++] = '\n';
    WriteAll(STD_ERROR_HANDLE, line, used);
}

void HostExit(std::uint8_t status) {
    RestoreConsole();
    ExitProcess(status);
}
