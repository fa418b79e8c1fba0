#include "host/posix/error_numbers.h"

#include <cerrno>

std::uint8_t ErrorCodeFromErrno(int error_number) {
    switch (error_number) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return 3;  // path not found
        case EMFILE:
        case ENFILE:
            return 4;  // too many open files
        case EACCES:
        case EPERM:
        case EISDIR:
        case ETXTBSY:
            return 5;  // access denied
        case EBADF:
            return 6;  // invalid handle
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kErrorDiskFull;
        case EROFS:
            return 150;  // write-protected
        case ENXIO:
        case ENODEV:
            return 152;  // drive not ready
        default:
            return 162;  // general failure
    }
}
