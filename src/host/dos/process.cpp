#include "host/process.h"

#include "host/dos/real_mode.h"

namespace {

void WriteHandle(std::uint16_t handle, const char* bytes, std::uint16_t length) {
    Registers r{};
    r.ax = 0x4000;
    r.bx = handle;
    r.cx = length;
    r.dx = NearAddress(bytes);
    CallInterrupt<0x21>(r);
}

}  // namespace

void HostWriteStandardOutput(const char* bytes, std::uint16_t length) {
    WriteHandle(1, bytes, length);
}

// DOS has no unattended console; this is here for the interface's sake.
void HostWriteErrorLine(const char* text, std::uint16_t length) {
    WriteHandle(2, text, length);
    WriteHandle(2, "\r\n", 2);
}

void HostExit(std::uint8_t status) {
    // DOS puts back int 23h and int 24h by itself, but not int 1Bh.
    DosRestoreVectors();
    Registers r{};
    r.ax = 0x4C00u | status;
    CallInterrupt<0x21>(r);
    __builtin_unreachable();
}
