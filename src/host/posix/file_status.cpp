#include "host/posix/file_status.h"

#include <fcntl.h>

// The C library's fstat passes the kernel an empty name from its own constants, and that one
// read maps 64 KB of them; with an empty name of ours the call is the same one.
int StatusOfOpenFile(int fd, struct stat* status) {
#ifdef AT_EMPTY_PATH
    static const char kEmptyName[] = "";
    return fstatat(fd, kEmptyName, status, AT_EMPTY_PATH);
#else
    return fstat(fd, status);
#endif
}
