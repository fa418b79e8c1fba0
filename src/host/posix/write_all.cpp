#include "host/posix/write_all.h"

#include <unistd.h>

#include <cerrno>

#include "shared/status_codes.h"
#include "host/posix/error_numbers.h"

int WriteAll(int fd, const void* bytes, std::size_t length) {
    const char* next = static_cast<const char*>(bytes);
    std::size_t written = 0;
    while (written < length) {
        const ssize_t stored = write(fd, next + written, length - written);
        if (stored > 0) {
            written += static_cast<std::size_t>(stored);
        } else if (stored == 0) {
            return -1;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

IoResult WriteAllOutcome(int fd, const void* bytes, std::size_t length) {
    const int error = WriteAll(fd, bytes, length);
    if (error == 0) return kIoSuccess;
    return error < 0 ? kDiskFull : ErrorCodeOf(error);
}
