#include "host/posix/write_all.h"

#include <unistd.h>

#include <cerrno>

#include "shared/status_codes.h"
#include "host/posix/error_numbers.h"

int WriteAll(int fd, const void* bytes, std::size_t length, std::size_t* written) {
    const char* next = static_cast<const char*>(bytes);
    std::size_t taken = 0;
    int error = 0;
    while (taken < length) {
        const ssize_t stored = write(fd, next + taken, length - taken);
        if (stored > 0) {
            taken += static_cast<std::size_t>(stored);
        } else if (stored == 0) {
            break;
        } else if (errno != EINTR) {
            error = errno;
            break;
        }
    }
    if (written != nullptr) *written = taken;
    return error;
}

IoResult WriteAllOutcome(int fd, const void* bytes, std::size_t length) {
    std::size_t written = 0;
    const int error = WriteAll(fd, bytes, length, &written);
    if (error != 0) return ErrorCodeOf(error);
    return WriteOutcome(static_cast<std::uint32_t>(written), static_cast<std::uint32_t>(length));
}
