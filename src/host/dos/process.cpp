#include "host/process.h"

#include "host/dos/real_mode.h"
#include "host/files.h"

const char kHostLineEnd[] = "\r\n";

// Standard output and error are handles 1 and 2 of every DOS program.
IoResult HostWriteStandardOutput(const char* bytes, std::uint16_t length) {
    return HostWrite(1, reinterpret_cast<const std::uint8_t*>(bytes), length);
}

IoResult HostWriteStandardError(const char* bytes, std::uint16_t length) {
    return HostWrite(2, reinterpret_cast<const std::uint8_t*>(bytes), length);
}

void HostExit(std::uint8_t status) {
    // DOS puts back int 23h and int 24h by itself, but not int 1Bh.
    DosRestoreVectors();
    Registers r{};
    r.ax = 0x4C00u | status;
    CallInterrupt<0x21>(r);
    __builtin_unreachable();
}
