#pragma once
#include <climits>
#include <cstdint>

// Any path the system can open, with its terminating NUL.
struct HostPathText {
    char bytes[PATH_MAX];
};

// DOS spells paths with backslashes; here every one of them is a "/". The whole path is
// used: a path cut short would name a file the user never asked for, and a NUL byte would
// end it early and name another file. Returns 0, or for a name no file can have the errno
// an open of it would give.
int HostPath(const char* path, std::uint16_t length, HostPathText& host_path);
