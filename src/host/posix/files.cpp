#include "host/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "shared/status_codes.h"
#include "host/posix/error_numbers.h"
#include "host/posix/retry.h"
#include "host/posix/signal_policy.h"
#include "host/posix/write_all.h"

namespace {

// Any path the system can open, with its terminating NUL.
struct HostPathText {
    char bytes[PATH_MAX];
};

// DOS spells paths with backslashes; here every one of them is a "/". The whole path is
// used: a path cut short would name a file the user never asked for, and a NUL byte would
// end it early and name another file. Returns 0, or for a name no file can have the errno
// an open of it would give.
int HostPath(const char* path, std::uint16_t length, HostPathText& host_path) {
    if (length >= sizeof host_path.bytes) return ENAMETOOLONG;
    for (std::uint16_t i = 0; i < length; ++i) {
        if (path[i] == '\0') return ENOENT;
        host_path.bytes[i] = path[i] == '\\' ? '/' : path[i];
    }
    host_path.bytes[length] = '\0';
    return 0;
}

#ifdef AT_EMPTY_PATH
// The name that, with AT_EMPTY_PATH, means the descriptor's own file.
constexpr char kEmptyName[] = "";
#endif

// fstat, asked of the open file itself, so that it is the file that was opened whatever
// happened to its name meanwhile. The C library's fstat passes the kernel an empty name from
// its own constants, and that one read maps 64 KB of them; with an empty name of ours the call
// is the same one.
int StatusOfOpenFile(int fd, struct stat* status) {
#ifdef AT_EMPTY_PATH
    return fstatat(fd, kEmptyName, status, AT_EMPTY_PATH);
#else
    return fstat(fd, status);
#endif
}

// The error of the system call that just failed, as the program's error code.
IoResult LastSystemError() {
    return ErrorCodeOf(errno);
}

// The cause of a failed open for reading is its errno; a pipe or device of that name has no
// errno of its own.
constexpr OpenCause kNotARegularFile = -1;

// Files copied from DOS media often arrive in lower case. Only when no entry has the exact
// name is a bare name matched regardless of case; of several such entries the first in
// byte order wins, so the choice does not depend on the directory's order. The match, if
// any, takes the name's place.
void MatchCaseInsensitively(HostPathText& name) {
    if (std::strchr(name.bytes, '/') != nullptr) return;
    DIR* directory = nullptr;
    do {
        directory = opendir(".");
    } while (directory == nullptr && errno == EINTR);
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
    return Retried([&] { return open(path.bytes, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY); });
}

// Non-blocking, so a FIFO that nobody reads fails at once (device not ready) instead of
// hanging a scheduled run; writes then block as usual.
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// The system's own bound on the links one name may pass through.
#ifdef SYMLOOP_MAX
constexpr int kMostLinks = SYMLOOP_MAX;
#else
constexpr int kMostLinks = 40;
#endif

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

// One entry of a folder as it was looked at. Where the system can open an entry itself
// (Linux's O_PATH), `fd` holds that very inode, so whatever is decided about it is decided about what
// is then used; elsewhere `fd` is -1 and the entry is looked at by name.
struct Entry {
    int fd = -1;
    struct stat status {};
};

// Linux opens the link itself with O_PATH and reads it through that descriptor; other systems
// that name O_PATH do not all promise the same of an empty name.
#if defined(__linux__) && defined(O_PATH) && defined(AT_EMPTY_PATH)

int LookAt(int folder, const char* name, Entry& entry) {
    entry.fd = Retried([&] { return openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC); });
    if (entry.fd < 0) return errno;
    if (StatusOfOpenFile(entry.fd, &entry.status) != 0) {
        const int error = errno;
        close(entry.fd);
        entry.fd = -1;
        return error;
    }
    return 0;
}

// The link's own owner and the folder it was found in: the owner is the effective user, or
// root in a folder of root's.
bool MayFollow(int folder, const Entry& link) {
    if (link.status.st_uid == geteuid()) return true;
    struct stat folder_status {};
    return link.status.st_uid == 0 && StatusOfOpenFile(folder, &folder_status) == 0 &&
           folder_status.st_uid == 0;
}

ssize_t ReadLink(int, const char*, const Entry& link, HostPathText& target) {
    return readlinkat(link.fd, kEmptyName, target.bytes, sizeof target.bytes);
}

// The folder entry itself, already held, becomes the folder to look in.
int EnterFolder(int, const char*, Entry& entry) {
    const int fd = entry.fd;
    entry.fd = -1;
    return fd;
}

#else

// The system cannot tie the look at a link to the reading of it: only the effective user's own
// links are followed, and the link read must still be the one looked at, to the nanosecond of
// its change time (a rename changes it).
const timespec& ChangeTime(const struct stat& status) {
#ifdef __APPLE__
    return status.st_ctimespec;
#else
    return status.st_ctim;
#endif
}

bool SameEntry(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino &&
           one.st_uid == other.st_uid && one.st_mode == other.st_mode &&
           ChangeTime(one).tv_sec == ChangeTime(other).tv_sec &&
           ChangeTime(one).tv_nsec == ChangeTime(other).tv_nsec;
}

int LookAt(int folder, const char* name, Entry& entry) {
    entry.fd = -1;
    return fstatat(folder, name, &entry.status, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

bool MayFollow(int, const Entry& link) {
    return link.status.st_uid == geteuid();
}

ssize_t ReadLink(int folder, const char* name, const Entry& link, HostPathText& target) {
    const ssize_t length = readlinkat(folder, name, target.bytes, sizeof target.bytes);
    if (length < 0) return length;
    struct stat again {};
    if (fstatat(folder, name, &again, AT_SYMLINK_NOFOLLOW) != 0 || !SameEntry(again, link.status)) {
        errno = EACCES;
        return -1;
    }
    return length;
}

// The folder is opened by name without following a link; it must be the entry looked at.
int EnterFolder(int folder, const char* name, Entry& entry) {
    const int fd = Retried([&] {
        return openat(folder, name, kFolderAccess | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    });
    if (fd < 0) return MayBeFinalLink(errno) ? (errno = EAGAIN, -1) : -1;
    struct stat status {};
    if (StatusOfOpenFile(fd, &status) != 0 || status.st_dev != entry.status.st_dev ||
        status.st_ino != entry.status.st_ino) {
        close(fd);
        errno = EAGAIN;
        return -1;
    }
    return fd;
}

#endif

void ReleaseEntry(Entry& entry) {
    if (entry.fd >= 0) close(entry.fd);
    entry.fd = -1;
}

// A path taken apart one name at a time, from a folder held open. A link met on the way is
// followed only when MayFollow allows it, however many there are: its target takes its place in
// what is left of the path, and is taken apart in turn (a relative target from the link's
// folder, as the system reads it).
struct Walk {
    HostPathText rest;  // what is still to be taken apart, from `next` on
    std::size_t next = 0;
    int folder = -1;
    int links_followed = 0;
};

int StartAt(Walk& walk, bool from_root) {
    if (walk.folder >= 0) close(walk.folder);
    const char* const start = from_root ? "/" : ".";
    walk.folder =
        Retried([&] { return open(start, kFolderAccess | O_DIRECTORY | O_CLOEXEC); });
    return walk.folder >= 0 ? 0 : errno;
}

// The link `name` (whose own entry is `link`) replaces itself by its target, in front of what
// follows it in the path. Returns 0 or the errno that ends the walk.
int Follow(Walk& walk, const char* name, const Entry& link) {
    if (++walk.links_followed > kMostLinks) return ELOOP;
    if (!MayFollow(walk.folder, link)) return EACCES;
    HostPathText target;
    const ssize_t length = ReadLink(walk.folder, name, link, target);
    if (length < 0) return errno;
    if (length == 0) return ENOENT;
    const std::size_t rest_length = std::strlen(walk.rest.bytes + walk.next);
    if (static_cast<std::size_t>(length) + rest_length >= sizeof target.bytes) return ENAMETOOLONG;
    std::memcpy(target.bytes + length, walk.rest.bytes + walk.next, rest_length + 1);
    std::memcpy(walk.rest.bytes, target.bytes, static_cast<std::size_t>(length) + rest_length + 1);
    walk.next = 0;
    return target.bytes[0] == '/' ? StartAt(walk, true) : 0;
}

// Takes the next name off the path into `name`; false when none is left.
bool NextName(Walk& walk, HostPathText& name, bool& last) {
    const char* path = walk.rest.bytes;
    while (path[walk.next] == '/') ++walk.next;
    if (path[walk.next] == '\0') return false;
    std::size_t end = walk.next;
    while (path[end] != '/' && path[end] != '\0') ++end;
    std::memcpy(name.bytes, path + walk.next, end - walk.next);
    name.bytes[end - walk.next] = '\0';
    walk.next = end;
    last = path[end] == '\0';
    return true;
}

// Goes into the folder `name`, or follows the link of that name. Returns 0 or an errno.
int PassThrough(Walk& walk, const char* name) {
    Entry entry;
    for (;;) {
        if (const int error = LookAt(walk.folder, name, entry); error != 0) return error;
        if (S_ISLNK(entry.status.st_mode)) {
            const int error = Follow(walk, name, entry);
            ReleaseEntry(entry);
            return error;
        }
        if (!S_ISDIR(entry.status.st_mode)) {
            ReleaseEntry(entry);
            return ENOTDIR;
        }
        const int folder = EnterFolder(walk.folder, name, entry);
        ReleaseEntry(entry);
        if (folder >= 0) {
            close(walk.folder);
            walk.folder = folder;
            return 0;
        }
        // The entry changed between the look and the open: look again, within the bound.
        if (errno != EAGAIN) return errno;
        if (++walk.links_followed > kMostLinks) return ELOOP;
    }
}

// Creates the file at `path`, or cuts it to length 0, without passing through any link that
// MayFollow refuses. Returns the descriptor, or -1 with errno set.
int CreateAlongSafeLinks(const HostPathText& path) {
    Walk walk;
    walk.rest = path;
    int error = StartAt(walk, path.bytes[0] == '/');
    HostPathText name;
    bool last = false;
    int fd = -1;
    while (error == 0 && fd < 0) {
        if (!NextName(walk, name, last)) {
            // The path names a folder (or nothing at all).
            error = walk.rest.bytes[0] == '\0' ? ENOENT : EISDIR;
            break;
        }
        if (!last || std::strcmp(name.bytes, ".") == 0 || std::strcmp(name.bytes, "..") == 0) {
            error = PassThrough(walk, name.bytes);
            continue;
        }
        fd = Retried([&] {
            return openat(walk.folder, name.bytes, kCreateFlags | O_NOFOLLOW, 0666);
        });
        if (fd >= 0) break;
        error = errno;
        if (!MayBeFinalLink(error)) break;
        Entry entry;
        error = LookAt(walk.folder, name.bytes, entry);
        if (error == 0 && S_ISLNK(entry.status.st_mode)) {
            error = Follow(walk, name.bytes, entry);
        } else if (error == 0) {
            // No longer a link: the name is tried again, within the bound.
            walk.next -= std::strlen(name.bytes);
            if (++walk.links_followed > kMostLinks) error = ELOOP;
        }
        ReleaseEntry(entry);
    }
    if (walk.folder >= 0) close(walk.folder);
    errno = error;
    return fd;
}

}  // namespace

IoResult HostOpenRead(const char* path, std::uint16_t length, std::int32_t* handle,
                      OpenCause* cause) {
    HostPathText host_path;
    if (const int error = HostPath(path, length, host_path); error != 0) {
        *cause = error;
        return ErrorCodeOf(error);
    }
    int fd = OpenForReading(host_path);
    if (fd < 0 && errno == ENOENT) {
        MatchCaseInsensitively(host_path);
        fd = OpenForReading(host_path);
    }
    if (fd < 0) {
        *cause = errno;
        return LastSystemError();
    }
    // Only a regular file holds a configuration; a directory, device or pipe is no file.
    struct stat status {};
    if (StatusOfOpenFile(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        *cause = S_ISDIR(status.st_mode) ? EISDIR : kNotARegularFile;
        close(fd);
        return kAccessDenied;
    }
    *cause = kNoOpenCause;
    *handle = fd;
    return kIoSuccess;
}

std::uint16_t HostOpenReadCause(OpenCause cause, char* out, std::uint16_t capacity) {
    if (cause == kNoOpenCause || cause == ENOENT) return 0;
    const char* text = cause == kNotARegularFile ? "Not a regular file" : std::strerror(cause);
    const std::size_t length = strnlen(text, capacity);
    std::memcpy(out, text, length);
    return static_cast<std::uint16_t>(length);
}

IoResult HostRead(std::int32_t handle, std::uint8_t* buffer, std::uint16_t capacity,
                  std::uint16_t* count) {
    const ssize_t got = Retried([&] { return read(handle, buffer, capacity); });
    if (got < 0) return LastSystemError();
    *count = static_cast<std::uint16_t>(got);
    return kIoSuccess;
}

IoResult HostCreate(const char* path, std::uint16_t length, std::int32_t* handle) {
    HostPathText host_path;
    if (const int error = HostPath(path, length, host_path); error != 0) {
        return ErrorCodeOf(error);
    }
    const int fd = CreateAlongSafeLinks(host_path);
    if (fd < 0) return LastSystemError();
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    *handle = fd;
    return kIoSuccess;
}

IoResult HostWrite(std::int32_t handle, const std::uint8_t* bytes, std::uint16_t length) {
    return WriteAllOutcome(handle, bytes, length);
}

IoResult HostClose(std::int32_t handle) {
    // After EINTR the descriptor is gone all the same on this system.
    if (close(handle) != 0 && errno != EINTR) return LastSystemError();
    return kIoSuccess;
}

void HostBeginFileWrites() {
    HoldSignalsThatWait();
}

void HostEndFileWrites() {
    ReleaseSignalsThatWaited();
}
