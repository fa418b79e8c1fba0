#include "host/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/posix/error_numbers.h"
#include "host/posix/paths.h"
#include "host/posix/write_all.h"

std::string HostPath(const char* path, std::uint16_t length) {
    std::string host_path(path, length);
    for (char& c : host_path) {
        if (c == '\\') c = '/';
    }
    return host_path;
}

namespace {

IoResult Failure() {
    return ErrorCodeFromErrno(errno);
}

// The errno of the most recent failed open for reading; 0 after a success. A pipe or device
// of that name has no errno of its own.
int open_read_errno = 0;
constexpr int kNotARegularFile = -1;

// A NUL byte would end the path early and name another file: no file can have that name.
bool Nameable(const std::string& path) {
    return path.find('\0') == std::string::npos;
}

// Files copied from DOS media often arrive in lower case. Only when no entry has the exact
// name is a bare name matched regardless of case; of several such entries the first in
// byte order wins, so the choice does not depend on the directory's order.
std::string CaseInsensitiveMatch(const std::string& name) {
    struct stat status;
    if (name.find('/') != std::string::npos || lstat(name.c_str(), &status) == 0) return name;
    DIR* directory = opendir(".");
    if (directory == nullptr) return name;
    std::string match;
    while (const dirent* entry = readdir(directory)) {
        if (strcasecmp(entry->d_name, name.c_str()) != 0) continue;
        if (match.empty() || std::string(entry->d_name) < match) match = entry->d_name;
    }
    closedir(directory);
    return match.empty() ? name : match;
}

int OpenForReading(const std::string& path) {
    // Non-blocking, so a FIFO of that name cannot hang the run before it is turned down.
    return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

}  // namespace

IoResult HostOpenRead(const char* path, std::uint16_t length, std::int32_t* handle) {
    const std::string host_path = HostPath(path, length);
    if (!Nameable(host_path)) {
        open_read_errno = ENOENT;
        return 3;
    }
    int fd = OpenForReading(host_path);
    if (fd < 0 && errno == ENOENT) fd = OpenForReading(CaseInsensitiveMatch(host_path));
    if (fd < 0) {
        open_read_errno = errno;
        return Failure();
    }
    // Only a regular file holds a configuration; a directory, device or pipe is no file.
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        open_read_errno = S_ISDIR(status.st_mode) ? EISDIR : kNotARegularFile;
        close(fd);
        return 5;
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
    const std::string host_path = HostPath(path, length);
    if (!Nameable(host_path)) return 3;
    // Non-blocking, so a FIFO that nobody reads fails at once (device not ready) instead of
    // hanging a scheduled run; writes then block as usual.
    const int fd = open(host_path.c_str(),
                        O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) return Failure();
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    *handle = fd;
    return kIoSuccess;
}

IoResult HostWrite(std::int32_t handle, const std::uint8_t* bytes, std::uint16_t length) {
    const int error = WriteAll(handle, bytes, length);
    if (error == 0) return kIoSuccess;
    return error < 0 ? kErrorDiskFull : ErrorCodeFromErrno(error);
}

IoResult HostClose(std::int32_t handle) {
    // After EINTR the descriptor is gone all the same on this system.
    if (close(handle) != 0 && errno != EINTR) return Failure();
    return kIoSuccess;
}
