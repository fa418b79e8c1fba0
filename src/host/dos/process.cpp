#include "host/process.h"

#include "host/dos/real_mode.h"

void HostWriteStandardOutput(const char* bytes, std::uint16_t length) {
    Registers r{};
    r.ax = 0x4000;
    r.bx = 1;
    r.cx = length;
    r.dx = NearAddress(bytes);
    CallInterrupt<0x21>(r);
}

// DOS has no unattended console; this is here for the interface's sake.
void HostWriteErrorLine(const char* text, std::uint16_t length) {
    static const char kLineEnd[] = "\r\n";
    Registers r{};
    r.ax = 0x4000;
    r.bx = 2;
    r.cx = length;
    r.dx = NearAddress(text);
    CallInterrupt<0x21>(r);
    r = Registers{};
    r.ax = 0x4000;
    r.bx = 2;
    r.cx = 2;
    r.dx = NearAddress(kLineEnd);
    CallInterrupt<0x21>(r);
}

void HostExit(std::uint8_t status) {
    // DOS puts back int 23h and int 24h by itself, but not int 1Bh.
    DosRestoreVectors();
    Registers r{};
    r.ax = 0x4C00u | status;
    CallInterrupt<0x21>(r);
    __builtin_unreachable();
}
