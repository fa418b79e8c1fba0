#include "host/windows/error_numbers.h"

#include <windows.h>

#include "shared/status_codes.h"

namespace {

struct ErrorMapping {
    DWORD system_error;
    IoResult code;
};

// The system's low error numbers are the DOS ones and keep their values; the others take
// the DOS code that means the same.
constexpr ErrorMapping kErrorCodes[] = {
    {ERROR_FILE_NOT_FOUND, kFileNotFound},
    {ERROR_PATH_NOT_FOUND, kPathNotFound},
    {ERROR_TOO_MANY_OPEN_FILES, kTooManyOpenFiles},
    {ERROR_ACCESS_DENIED, kAccessDenied},
    {ERROR_INVALID_HANDLE, kInvalidHandle},
    {ERROR_WRITE_PROTECT, kWriteProtected},
    {ERROR_NOT_READY, kDriveNotReady},
    {ERROR_HANDLE_DISK_FULL, kDiskFull},
    {ERROR_DISK_FULL, kDiskFull},
    {ERROR_SHARING_VIOLATION, kAccessDenied},
    {ERROR_LOCK_VIOLATION, kAccessDenied},
    {ERROR_INVALID_NAME, kPathNotFound},
    {ERROR_BAD_PATHNAME, kPathNotFound},
    {ERROR_FILENAME_EXCED_RANGE, kPathNotFound},
};

}  // namespace

IoResult ErrorCodeOf(unsigned long system_error) {
    for (const ErrorMapping& mapping : kErrorCodes) {
        if (mapping.system_error == system_error) return mapping.code;
    }
    return kGeneralFailure;
}
