#include "host/posix/error_numbers.h"

#include <cerrno>

#include "shared/status_codes.h"

IoResult ErrorCodeOf(int error_number) {
    switch (error_number) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return kPathNotFound;
        case EMFILE:
        case ENFILE:
            return kTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EISDIR:
        case ETXTBSY:
            return kAccessDenied;
        case EBADF:
            return kInvalidHandle;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kDiskFull;
        case EROFS:
            return kWriteProtected;
        case ENXIO:
        case ENODEV:
            return kDriveNotReady;
        default:
            return kGeneralFailure;
    }
}
