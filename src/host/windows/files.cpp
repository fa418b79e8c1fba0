#include "host/files.h"

#include <windows.h>

#include "core/status_codes.h"
#include "host/windows/error_numbers.h"

namespace {

// Room for the longest path the configuration can make (255 + 1 + 8 + 4 characters) and
// more; the system's own limit then decides. Paths keep their backslashes, and forward
// slashes work as well.
constexpr std::uint16_t kPathCapacity = 512;

struct SystemPath {
    char bytes[kPathCapacity];
};

// False when the bytes cannot name a file: a NUL byte inside would end the path early and
// name another one.
bool MakeSystemPath(const char* path, std::uint16_t length, SystemPath& out) {
    if (length >= kPathCapacity) return false;
    for (std::uint16_t i = 0; i < length; ++i) {
        if (path[i] == '\0') return false;
        out.bytes[i] = path[i];
    }
    out.bytes[length] = '\0';
    return true;
}

// Kernel handles fit in 32 bits on 64-bit Windows as well, by the system's own rule.
std::int32_t HandleNumber(HANDLE file) {
    return static_cast<std::int32_t>(HandleToLong(file));
}

HANDLE FileHandle(std::int32_t number) {
    return LongToHandle(number);
}

IoResult LastFailure() {
    return ErrorCodeOf(GetLastError());
}

// The system error of the most recent failed open for reading; ERROR_SUCCESS after a
// success. A device or pipe of that name has no error of its own.
DWORD open_read_error = ERROR_SUCCESS;
constexpr DWORD kNotADiskFile = 0xFFFFFFFF;
constexpr char kNotADiskFileCause[] = "Not a disk file";

// The system's message ends with a period and CR LF, which the notice's own line does not
// want; one too long is cut after a whole word.
std::uint16_t CopyCause(const char* text, DWORD length, char* out, std::uint16_t capacity) {
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' ||
                          text[length - 1] == ' ' || text[length - 1] == '.')) {
        --length;
    }
    if (length > capacity) {
        DWORD cut = capacity;
        while (cut > 0 && text[cut] != ' ') --cut;
        length = cut > 0 ? cut : capacity;
    }
    for (DWORD i = 0; i < length; ++i) out[i] = text[i];
    return static_cast<std::uint16_t>(length);
}

}  // namespace

IoResult HostOpenRead(const char* path, std::uint16_t length, std::int32_t* handle) {
    SystemPath system_path;
    if (!MakeSystemPath(path, length, system_path)) {
        open_read_error = ERROR_PATH_NOT_FOUND;
        return ErrorCodeOf(open_read_error);
    }
    // Shared with readers and writers: a board program that holds the file open does not
    // make it missing. A directory fails here with access denied.
    const HANDLE file =
        CreateFileA(system_path.bytes, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        open_read_error = GetLastError();
        return ErrorCodeOf(open_read_error);
    }
    // Only a disk file holds a configuration; a device (CON, NUL, COM1) or a pipe is none.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        open_read_error = kNotADiskFile;
        return ErrorCodeOf(ERROR_ACCESS_DENIED);
    }
    open_read_error = ERROR_SUCCESS;
    *handle = HandleNumber(file);
    return kIoSuccess;
}

std::uint16_t HostOpenReadCause(char* out, std::uint16_t capacity) {
    switch (open_read_error) {
        case ERROR_SUCCESS:
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return 0;
        case kNotADiskFile:
            return CopyCause(kNotADiskFileCause, sizeof kNotADiskFileCause - 1, out, capacity);
        default:
            break;
    }
    char message[256];
    // One line, in the user's language; no inserts, which the message would leave unfilled.
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
        nullptr, open_read_error, 0, message, sizeof message, nullptr);
    return CopyCause(message, length, out, capacity);
}

IoResult HostRead(std::int32_t handle, std::uint8_t* buffer, std::uint16_t capacity,
                  std::uint16_t* count) {
    DWORD got = 0;
    if (!ReadFile(FileHandle(handle), buffer, capacity, &got, nullptr)) return LastFailure();
    *count = static_cast<std::uint16_t>(got);
    return kIoSuccess;
}

IoResult HostCreate(const char* path, std::uint16_t length, std::int32_t* handle) {
    SystemPath system_path;
    if (!MakeSystemPath(path, length, system_path)) return ErrorCodeOf(ERROR_PATH_NOT_FOUND);
    // Readers may open it while it is written, so a board node can still show a bulletin.
    const HANDLE file = CreateFileA(system_path.bytes, GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastFailure();
    *handle = HandleNumber(file);
    return kIoSuccess;
}

IoResult HostWrite(std::int32_t handle, const std::uint8_t* bytes, std::uint16_t length) {
    DWORD stored = 0;
    if (!WriteFile(FileHandle(handle), bytes, length, &stored, nullptr)) return LastFailure();
    return stored < length ? kDiskFull : kIoSuccess;
}

IoResult HostClose(std::int32_t handle) {
    return CloseHandle(FileHandle(handle)) ? kIoSuccess : LastFailure();
}
