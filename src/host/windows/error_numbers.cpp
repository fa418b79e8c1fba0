#include "host/windows/error_numbers.h"

#include <windows.h>

namespace {

struct ErrorMapping {
    DWORD system_error;
    IoResult code;
};

// The system's low error numbers are the DOS ones and pass through unchanged.
constexpr ErrorMapping kErrorCodes[] = {
    {ERROR_FILE_NOT_FOUND, 2},
    {ERROR_PATH_NOT_FOUND, 3},
    {ERROR_TOO_MANY_OPEN_FILES, 4},
    {ERROR_ACCESS_DENIED, 5},
    {ERROR_INVALID_HANDLE, 6},
    {ERROR_WRITE_PROTECT, 150},
    {ERROR_NOT_READY, 152},
    {ERROR_HANDLE_DISK_FULL, kErrorDiskFull},
    {ERROR_DISK_FULL, kErrorDiskFull},
    {ERROR_SHARING_VIOLATION, 5},
    {ERROR_LOCK_VIOLATION, 5},
    {ERROR_INVALID_NAME, 3},
    {ERROR_BAD_PATHNAME, 3},
    {ERROR_FILENAME_EXCED_RANGE, 3},
};

constexpr IoResult kGeneralFailure = 162;

}  // namespace

IoResult ErrorCodeOf(unsigned long system_error) {
    for (const ErrorMapping& mapping : kErrorCodes) {
        if (mapping.system_error == system_error) return mapping.code;
    }
    return kGeneralFailure;
}
