#include "host/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "shared/status_codes.h"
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

// Files copied from DOS media often arrive in lower case. Only when no entry has the exact
// name is a bare name matched regardless of case; of several such entries the first in
// byte order wins, so the choice does not depend on the directory's order. The match, if
// any, takes the name's place.
void MatchCaseInsensitively(HostPathText& name) {
    if (std::strchr(name.bytes, '/') != nullptr) return;
    DIR* directory = opendir(".");
    if (directory == nullptr) return;
    // A match differs from the name in case alone, so it is just as long.
    HostPathText match;
    match.bytes[0] = '\0';
    while (const dirent* entry = readdir(directory)) {
        // In the C locale, which the program never leaves, case means A to Z only, as on DOS.
        if (strcasecmp(entry->d_name, name.bytes) != 0) continue;
        // The exact name is there but would not open (a dangling link): no other stands in.
        if (std::strcmp(entry->d_name, name.bytes) == 0) {
            match.bytes[0] = '\0';
            break;
        }
        if (match.bytes[0] == '\0' || std::strcmp(entry->d_name, match.bytes) < 0) {
            std::strcpy(match.bytes, entry->d_name);
        }
    }
    closedir(directory);
    if (match.bytes[0] != '\0') std::strcpy(name.bytes, match.bytes);
}

int OpenForReading(const HostPathText& path) {
    // Non-blocking, so a FIFO of that name cannot hang the run before it is turned down.
    return open(path.bytes, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

// Non-blocking, so a FIFO that nobody reads fails at once (device not ready) instead of
// hanging a scheduled run; writes then block as usual.
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// What an open with O_NOFOLLOW reports when the last component is a symbolic link: ELOOP,
// but EMLINK on FreeBSD and EFTYPE on NetBSD. Whether it was a link is asked afterwards.
bool MayBeFinalLink(int error) {
#ifdef EFTYPE
    if (error == EFTYPE) return true;
#endif
    return error == ELOOP || error == EMLINK;
}

// A folder opened only to look up names in it, where the system has a way to say so; a folder
// that may be searched but not read still opens then.
#if defined(O_SEARCH)
constexpr int kFolderAccess = O_SEARCH;
#elif defined(O_PATH)
constexpr int kFolderAccess = O_PATH;
#else
constexpr int kFolderAccess = O_RDONLY;
#endif

// The folder that holds the path's last component, which `name` is left pointing at. The path
// is cut at its last '/'.
int OpenHoldingFolder(HostPathText& path, const char*& name) {
    char* const slash = std::strrchr(path.bytes, '/');
    const char* folder = ".";
    name = path.bytes;
    if (slash != nullptr) {
        folder = slash == path.bytes ? "/" : path.bytes;
        *slash = '\0';
        name = slash + 1;
    }
    return open(folder, kFolderAccess | O_DIRECTORY | O_CLOEXEC);
}

constexpr int kNotALink = -1;

// The target of the link `name` in `folder` when the link may be followed: when it belongs to
// the effective user, or to root in a folder of root's. That is the kernel's rule for sticky
// world-writable folders (the link's owner is the follower or the folder's), kept here in every
// folder, with the folder's owner trusted only when that is root: a run as root in a folder
// of another account's must not write through that account's links into a file of root's,
// nor a run as one account through another's. The target is read between two
// looks at the link, which must find the very same link: one swapped in meanwhile, or renamed
// away and back (its change time then moves), is refused. Returns 0, kNotALink, or the errno
// that ends the create.
int FollowableLinkTarget(int folder, const char* name, HostPathText& target) {
    struct stat folder_status {};
    struct stat link_status {};
    if (StatusOfOpenFile(folder, &folder_status) != 0 ||
        fstatat(folder, name, &link_status, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno;
    }
    if (!S_ISLNK(link_status.st_mode)) return kNotALink;
    const bool roots_link_in_roots_folder = link_status.st_uid == 0 && folder_status.st_uid == 0;
    if (link_status.st_uid != geteuid() && !roots_link_in_roots_folder) return EACCES;
    const ssize_t length = readlinkat(folder, name, target.bytes, sizeof target.bytes);
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) == sizeof target.bytes) return ENAMETOOLONG;
    target.bytes[length] = '\0';
    struct stat again {};
    if (fstatat(folder, name, &again, AT_SYMLINK_NOFOLLOW) != 0 ||
        again.st_dev != link_status.st_dev || again.st_ino != link_status.st_ino ||
        again.st_uid != link_status.st_uid || again.st_ctime != link_status.st_ctime) {
        return EACCES;
    }
    return 0;
}

// Creates the file at `path`, which the open without following refused: follows its last
// component as the system would (a relative target from the link's folder), if that is a
// link that may be followed. Returns the descriptor, or -1 with errno set.
int CreateThroughLink(HostPathText& path) {
    const int refused = errno;
    const char* name = nullptr;
    const int folder = OpenHoldingFolder(path, name);
    if (folder < 0) return -1;
    HostPathText target;
    int error = FollowableLinkTarget(folder, name, target);
    int fd = -1;
    if (error == 0) {
        fd = openat(folder, target.bytes, kCreateFlags, 0666);
        error = errno;
    }
    close(folder);
    errno = error == kNotALink ? refused : error;
    return fd;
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
    const char* cause =
        open_read_errno == kNotARegularFile ? "Not a regular file" : std::strerror(open_read_errno);
    const std::size_t length = strnlen(cause, capacity);
    std::memcpy(out, cause, length);
    return static_cast<std::uint16_t>(length);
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
    int fd = open(host_path.bytes, kCreateFlags | O_NOFOLLOW, 0666);
    if (fd < 0 && MayBeFinalLink(errno)) fd = CreateThroughLink(host_path);
    if (fd < 0) return Failure();
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    *handle = fd;
    return kIoSuccess;
}

IoResult HostWrite(std::int32_t handle, const std::uint8_t* bytes, std::uint16_t length) {
    return WriteAllOutcome(handle, bytes, length);
}

IoResult HostClose(std::int32_t handle) {
    // After EINTR the descriptor is gone all the same on this system.
    if (close(handle) != 0 && errno != EINTR) return Failure();
    return kIoSuccess;
}
