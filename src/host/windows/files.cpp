#include "host/files.h"

#include <windows.h>

#include <cstddef>

#include "shared/file_object.h"
#include "shared/status_codes.h"
#include "host/windows/error_numbers.h"

namespace {

// The configuration's bytes become at most one character each.
constexpr DWORD kGivenPathCapacity = 512;
static_assert(kPathBound < kGivenPathCapacity);
// A full path: the current directory (the system keeps it under 260 characters) joined with
// the path given, and the long form's prefix before it.
constexpr DWORD kFullPathCapacity = 1024;
constexpr DWORD kPrefixRoom = 8;

struct SystemPath {
    wchar_t given[kGivenPathCapacity];
    wchar_t full[kFullPathCapacity];
    const wchar_t* name;  // what the file is opened by: `full` or `given`
};

// The long form of a full path: \\?\C:\... and \\?\UNC\server\share\..., where the path's
// own second backslash follows "UNC".
constexpr wchar_t kLongDrivePrefix[] = L"\\\\?\\";
constexpr wchar_t kLongUncPrefix[] = L"\\\\?\\UNC";

// Writes `prefix` into the room kept just before `text`; where the joined path begins.
template <std::size_t size>
const wchar_t* Prepend(const wchar_t (&prefix)[size], wchar_t* text) {
    wchar_t* const start = text - (size - 1);
    for (std::size_t i = 0; i + 1 < size; ++i) start[i] = prefix[i];
    return start;
}

bool IsDrivePath(const wchar_t* path) {
    return path[0] != L'\\' && path[1] == L':' && path[2] == L'\\';
}

bool IsUncPath(const wchar_t* path) {
    return path[0] == L'\\' && path[1] == L'\\' && path[2] != L'.' && path[2] != L'?';
}

bool IsSeparator(wchar_t c) {
    return c == L'\\' || c == L'/';
}

bool IsLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// A colon belongs to a drive letter only at the start ("C:\BBS", and "C:BBS" in the current
// folder of drive C) or right after the prefix of the long or device form ("\\?\C:\BBS",
// "\\.\C:\BBS"). Any other names a stream of a file on NTFS: "A:B.ANS" is the stream "B.ANS"
// of a file "A", which no board reads.
bool HasColonOutsideDrive(const wchar_t* path) {
    const bool long_form = IsSeparator(path[0]) && IsSeparator(path[1]) &&
                           (path[2] == L'?' || path[2] == L'.') && IsSeparator(path[3]);
    const std::size_t drive_colon = long_form ? 5 : 1;
    for (std::size_t i = 0; path[i] != L'\0'; ++i) {
        if (path[i] == L':' && !(i == drive_colon && IsLetter(path[i - 1]))) return true;
    }
    return false;
}

// The name a file is opened by, or the system error that stands for a path with none. The
// bytes are read in the code page the system's own byte-string functions use, so a name
// means what it always meant. The full path is the "\\?\" form of what the system makes of
// the path anyway (separators, "." and ".." resolved), so that it may be longer than the
// 260 characters the plain form allows; that form takes no '/', which the system has turned
// into '\' by then. A device name (NUL, CON, LPT1) keeps the path as it was given.
DWORD MakeSystemPath(const char* path, std::uint16_t length, SystemPath& out) {
    if (length == 0 || length >= kGivenPathCapacity) return ERROR_PATH_NOT_FOUND;
    // A NUL byte inside would end the path early and name another file.
    for (std::uint16_t i = 0; i < length; ++i) {
        if (path[i] == '\0') return ERROR_PATH_NOT_FOUND;
    }
    const UINT code_page = AreFileApisANSI() ? CP_ACP : CP_OEMCP;
    const int characters =
        MultiByteToWideChar(code_page, 0, path, length, out.given, kGivenPathCapacity - 1);
    if (characters <= 0) return ERROR_INVALID_NAME;
    out.given[characters] = L'\0';
    out.name = out.given;
    if (HasColonOutsideDrive(out.given)) return ERROR_INVALID_NAME;

    wchar_t* const full = out.full + kPrefixRoom;
    const DWORD full_length =
        GetFullPathNameW(out.given, kFullPathCapacity - kPrefixRoom, full, nullptr);
    if (full_length == 0) return GetLastError();
    if (full_length >= kFullPathCapacity - kPrefixRoom) return ERROR_FILENAME_EXCED_RANGE;
    if (IsDrivePath(full)) {
        out.name = Prepend(kLongDrivePrefix, full);
    } else if (IsUncPath(full)) {
        out.name = Prepend(kLongUncPrefix, full + 1);
    }
    return ERROR_SUCCESS;
}

// Another program that holds the file without sharing it (a board node showing the bulletin
// to a caller, a second run at the same moment) lets go within moments: two seconds of short
// waits before the open counts as failed.
constexpr int kSharingRetries = 20;
constexpr DWORD kSharingRetryMs = 100;

HANDLE OpenFile(const SystemPath& path, DWORD access, DWORD sharing, DWORD disposition) {
    for (int attempt = 0;; ++attempt) {
        const HANDLE file = CreateFileW(path.name, access, sharing, nullptr, disposition,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || attempt == kSharingRetries) return file;
        const DWORD error = GetLastError();
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION) return file;
        Sleep(kSharingRetryMs);
    }
}

// Kernel handles fit in 32 bits on 64-bit Windows as well, by the system's own rule.
std::int32_t HandleNumber(HANDLE file) {
    return static_cast<std::int32_t>(HandleToLong(file));
}

HANDLE FileHandle(std::int32_t number) {
    return LongToHandle(number);
}

// The error of the system call that just failed, as the program's error code.
IoResult LastSystemError() {
    return ErrorCodeOf(GetLastError());
}

// The cause of a failed open for reading is its system error; a device or pipe of that name
// has no error of its own.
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

IoResult HostOpenRead(const char* path, std::uint16_t length, std::int32_t* handle,
                      OpenCause* cause) {
    SystemPath system_path;
    const DWORD path_error = MakeSystemPath(path, length, system_path);
    *cause = static_cast<OpenCause>(path_error);
    if (path_error != ERROR_SUCCESS) return ErrorCodeOf(path_error);
    // Shared with readers, writers and an editor that replaces the file: a board program that
    // holds it open does not make it missing. A directory fails here with access denied.
    const HANDLE file =
        OpenFile(system_path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                 OPEN_EXISTING);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        *cause = static_cast<OpenCause>(error);
        return ErrorCodeOf(error);
    }
    // Only a disk file holds a configuration; a device (CON, NUL, COM1) or a pipe is none.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        *cause = static_cast<OpenCause>(kNotADiskFile);
        return kAccessDenied;
    }
    *cause = kNoOpenCause;
    *handle = HandleNumber(file);
    return kIoSuccess;
}

std::uint16_t HostOpenReadCause(OpenCause cause, char* out, std::uint16_t capacity) {
    const auto error = static_cast<DWORD>(cause);
    switch (error) {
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
        nullptr, error, 0, message, sizeof message, nullptr);
    return CopyCause(message, length, out, capacity);
}

IoResult HostRead(std::int32_t handle, std::uint8_t* buffer, std::uint16_t capacity,
                  std::uint16_t* count) {
    DWORD got = 0;
    if (!ReadFile(FileHandle(handle), buffer, capacity, &got, nullptr)) return LastSystemError();
    *count = static_cast<std::uint16_t>(got);
    return kIoSuccess;
}

IoResult HostCreate(const char* path, std::uint16_t length, std::int32_t* handle) {
    SystemPath system_path;
    const DWORD path_error = MakeSystemPath(path, length, system_path);
    if (path_error != ERROR_SUCCESS) return ErrorCodeOf(path_error);
    // Readers and other writers may open it meanwhile, as on Linux: a board node can still
    // show the bulletin, and two runs at the same moment both write it whole.
    const HANDLE file =
        OpenFile(system_path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, CREATE_ALWAYS);
    if (file == INVALID_HANDLE_VALUE) return LastSystemError();
    *handle = HandleNumber(file);
    return kIoSuccess;
}

IoResult HostWrite(std::int32_t handle, const std::uint8_t* bytes, std::uint16_t length) {
    DWORD stored = 0;
    if (!WriteFile(FileHandle(handle), bytes, length, &stored, nullptr)) return LastSystemError();
    return WriteOutcome(stored, length);
}

IoResult HostClose(std::int32_t handle) {
    return CloseHandle(FileHandle(handle)) ? kIoSuccess : LastSystemError();
}

// Ctrl-C and Ctrl-Break are merely recorded by the console. Closing the console window ends
// the run at once and is not held off.
void HostBeginFileWrites() {}
void HostEndFileWrites() {}
