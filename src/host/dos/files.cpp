#include "host/files.h"

#include "shared/status_codes.h"
#include "host/dos/real_mode.h"

namespace {

// DOS takes at most 79 characters of a path; the rest never reaches it.
constexpr std::uint16_t kPathLimit = 79;

struct DosPath {
    char bytes[kPathLimit + 1];
};

void MakeDosPath(const char* path, std::uint16_t length, DosPath& out) {
    if (length > kPathLimit) length = kPathLimit;
    for (std::uint16_t i = 0; i < length; ++i) out.bytes[i] = path[i];
    out.bytes[length] = '\0';
}

constexpr std::uint32_t kNoCriticalError = 0xFFFF;

// The error code of a call that failed or met a critical error. A critical error turns into
// kDeviceError plus the device's error number, whatever DOS reports for the call itself; a
// failure that names no error is still one.
IoResult ErrorCodeOf(std::uint32_t dos_error, std::uint32_t device_error) {
    if (device_error != kNoCriticalError) return static_cast<IoResult>(kDeviceError + device_error);
    const auto code = static_cast<IoResult>(dos_error & 0xFF);
    return code == kIoSuccess ? kAccessDenied : code;
}

// One DOS call with the critical-error state of that call alone.
IoResult CallDos(Registers& r) {
    DosTakeCriticalError();
    const bool failed = CallInterrupt<0x21>(r).carry;
    const std::uint32_t device_error = DosTakeCriticalError();
    if (!failed && device_error == kNoCriticalError) return kIoSuccess;
    return ErrorCodeOf(r.ax, device_error);
}

bool IsDevice(std::uint16_t handle) {
    Registers r{};
    r.ax = 0x4400;
    r.bx = handle;
    if (CallInterrupt<0x21>(r).carry) return false;
    return (r.dx & 0x80) != 0;
}

}  // namespace

IoResult HostOpenRead(const char* path, std::uint16_t length, std::int32_t* handle,
                      OpenCause* cause) {
    // DOS error numbers are all the program reports.
    *cause = kNoOpenCause;
    DosPath dos_path;
    MakeDosPath(path, length, dos_path);
    Registers r{};
    r.ax = 0x3D00;
    r.dx = NearAddress(dos_path.bytes);
    const IoResult result = CallDos(r);
    if (result != kIoSuccess) return result;
    const auto opened = static_cast<std::uint16_t>(r.ax);
    // A device of that name holds no configuration.
    if (IsDevice(opened)) {
        Registers close{};
        close.ax = 0x3E00;
        close.bx = opened;
        CallDos(close);
        return kAccessDenied;
    }
    *handle = opened;
    return kIoSuccess;
}

std::uint16_t HostOpenReadCause(OpenCause, char*, std::uint16_t) {
    return 0;
}

IoResult HostRead(std::int32_t handle, std::uint8_t* buffer, std::uint16_t capacity,
                  std::uint16_t* count) {
    Registers r{};
    r.ax = 0x3F00;
    r.bx = static_cast<std::uint32_t>(handle) & 0xFFFF;
    r.cx = capacity;
    r.dx = NearAddress(buffer);
    const IoResult result = CallDos(r);
    if (result != kIoSuccess) return result;
    *count = static_cast<std::uint16_t>(r.ax);
    return kIoSuccess;
}

IoResult HostCreate(const char* path, std::uint16_t length, std::int32_t* handle) {
    DosPath dos_path;
    MakeDosPath(path, length, dos_path);
    Registers r{};
    r.ax = 0x3C00;
    r.cx = 0;  // no attributes: an ordinary file
    r.dx = NearAddress(dos_path.bytes);
    const IoResult result = CallDos(r);
    if (result != kIoSuccess) return result;
    *handle = static_cast<std::int32_t>(r.ax & 0xFFFF);
    return kIoSuccess;
}

IoResult HostWrite(std::int32_t handle, const std::uint8_t* bytes, std::uint16_t length) {
    // A write of no bytes would cut the file at the current position: there is nothing to do.
    if (length == 0) return kIoSuccess;
    Registers r{};
    r.ax = 0x4000;
    r.bx = static_cast<std::uint32_t>(handle) & 0xFFFF;
    r.cx = length;
    r.dx = NearAddress(bytes);
    const IoResult result = CallDos(r);
    if (result != kIoSuccess) return result;
    return WriteOutcome(r.ax & 0xFFFF, length);
}

IoResult HostClose(std::int32_t handle) {
    Registers r{};
    r.ax = 0x3E00;
    r.bx = static_cast<std::uint32_t>(handle) & 0xFFFF;
    return CallDos(r);
}

// Only Ctrl-Break comes from outside, and the console merely records it.
void HostBeginFileWrites() {}
void HostEndFileWrites() {}
