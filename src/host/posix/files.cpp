#include "host/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/status_codes.h"
#include "host/posix/error_numbers.h"
#include "host/posix/file_status.h"
#include "host/posix/paths.h"
#include "host/posix/write_all.h"

int HostPath(const char* path, std::uint16_t length, HostPathText& host_path) {
    if (length >= sizeof host_path.bytes) return ENAMETOOLONG;
    for (std::uint16_t i = 0; i < length; ++i) {
        if (path[i] == '\0') return ENOENT;
        host_path.bytes[i] = path[i] == '\\' ? '/' : path[i];
    }
    host_path.bytes[length] = '\0';
    return 0;
}

namespace {

IoResult Failure() {
    return ErrorCodeOf(errno);
}

// The errno of the most recent failed open for reading; 0 after a success. A pipe or device
// of that name has no errno of its own.
int open_read_errno = 0;
constexpr int kNotARegularFile = -1;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names differ in case only in the letters A to Z, as on DOS.
bool SameIgnoringCase(const char* a, const char* b) {
    for (; Lower(*a) == Lower(*b); ++a, ++b) {
        if (*a == '\0') return true;
    }
    return false;
}

// Below, at or above zero as `a` sorts before, with or after `b` in byte order.
int CompareBytes(const char* a, const char* b) {
    for (; *a != '\0' && *a == *b; ++a, ++b) {
    }
    return static_cast<unsigned char>(*a) - static_cast<unsigned char>(*b);
}

bool HasSeparator(const char* name) {
    for (; *name != '\0'; ++name) {
        if (*name == '/') return true;
    }
    return false;
}

void CopyName(char* to, const char* from) {
    while ((*to++ = *from++) != '\0') {
    }
}

// Files copied from DOS media often arrive in lower case. Only when no entry has the exact
// name is a bare name matched regardless of case; of several such entries the first in
// byte order wins, so the choice does not depend on the directory's order. The match, if
// any, takes the name's place.
void MatchCaseInsensitively(HostPathText& name) {
    if (HasSeparator(name.bytes)) return;
    DIR* directory = opendir(".");
    if (directory == nullptr) return;
    // A match differs from the name in case alone, so it is just as long.
    HostPathText match;
    match.bytes[0] = '\0';
    while (const dirent* entry = readdir(directory)) {
        if (!SameIgnoringCase(entry->d_name, name.bytes)) continue;
        // The exact name is there but would not open (a dangling link): no other stands in.
        if (CompareBytes(entry->d_name, name.bytes) == 0) {
            match.bytes[0] = '\0';
            break;
        }
        if (match.bytes[0] == '\0' || CompareBytes(entry->d_name, match.bytes) < 0) {
            CopyName(match.bytes, entry->d_name);
        }
    }
    closedir(directory);
    if (match.bytes[0] != '\0') CopyName(name.bytes, match.bytes);
}

int OpenForReading(const HostPathText& path) {
    // Non-blocking, so a FIFO of that name cannot hang the run before it is turned down.
    return open(path.bytes, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

}  // namespace

IoResult HostOpenRead(const char* path, std::uint16_t length, std::int32_t* handle) {
    HostPathText host_path;
    if (const int error = HostPath(path, length, host_path); error != 0) {
        open_read_errno = error;
        return ErrorCodeOf(error);
    }
    int fd = OpenForReading(host_path);
    if (fd < 0 && errno == ENOENT) {
        MatchCaseInsensitively(host_path);
        fd = OpenForReading(host_path);
    }
    if (fd < 0) {
        open_read_errno = errno;
        return Failure();
    }
    // Only a regular file holds a configuration; a directory, device or pipe is no file.
    struct stat status {};
    if (StatusOfOpenFile(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        open_read_errno = S_ISDIR(status.st_mode) ? EISDIR : kNotARegularFile;
        close(fd);
        return kAccessDenied;
    }
    open_read_errno = 0;
    *handle = fd;
    return kIoSuccess;
}

std::uint16_t HostOpenReadCause(char* out, std::uint16_t capacity) {
    if (open_read_errno == 0 || open_read_errno == ENOENT) return 0;
    const char* cause = open_read_errno == kNotARegularFile ? "Not a regular file"
                                                            : std::strerror(open_read_errno);
    std::uint16_t length = 0;
    while (cause[length] != '\0' && length < capacity) {
        out[length] = cause[length];
        ++length;
    }
    return length;
}

IoResult HostRead(std::int32_t handle, std::uint8_t* buffer, std::uint16_t capacity,
                  std::uint16_t* count) {
    for (;;) {
        const ssize_t got = read(handle, buffer, capacity);
        if (got >= 0) {
            *count = static_cast<std::uint16_t>(got);
            return kIoSuccess;
        }
        if (errno != EINTR) return Failure();
    }
}

IoResult HostCreate(const char* path, std::uint16_t length, std::int32_t* handle) {
    HostPathText host_path;
    if (const int error = HostPath(path, length, host_path); error != 0) {
        return ErrorCodeOf(error);
    }
    // Non-blocking, so a FIFO that nobody reads fails at once (device not ready) instead of
    // hanging a scheduled run; writes then block as usual.
    const int fd = open(host_path.bytes,
                        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) return Failure();
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    *handle = fd;
    return kIoSuccess;
}

IoResult HostWrite(std::int32_t handle, const std::uint8_t* bytes, std::uint16_t length) {
    const int error = WriteAll(handle, bytes, length);
    if (error == 0) return kIoSuccess;
    return error < 0 ? kDiskFull : ErrorCodeOf(error);
}

IoResult HostClose(std::int32_t handle) {
    // After EINTR the descriptor is gone all the same on this system.
    if (close(handle) != 0 && errno != EINTR) return Failure();
    return kIoSuccess;
}
