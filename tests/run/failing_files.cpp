// A file system whose reads fail part-way: the configuration file holds `content`, and the
// read that reaches byte `fail_at` fails with `failure`. Creating any file is reported.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "host/files.h"

namespace failing_files {
std::string content;
std::size_t fail_at = 0;
IoResult failure = 5;
std::size_t position = 0;
}  // namespace failing_files

using namespace failing_files;

IoResult HostOpenRead(const char*, std::uint16_t, std::int32_t* handle) {
    position = 0;
    *handle = 7;
    return kIoSuccess;
}

// Reads come a few bytes at a time, so the failure can strike in any line.
IoResult HostRead(std::int32_t, std::uint8_t* buffer, std::uint16_t capacity,
                  std::uint16_t* count) {
    if (position >= fail_at) return failure;
    const std::size_t n =
        std::min<std::size_t>({capacity, 3, fail_at - position, content.size() - position});
    std::memcpy(buffer, content.data() + position, n);
    position += n;
    *count = static_cast<std::uint16_t>(n);
    return kIoSuccess;
}

IoResult HostCreate(const char*, std::uint16_t, std::int32_t*) {
    static const char kNote[] = "a bulletin file was created\n";
    if (write(STDOUT_FILENO, kNote, sizeof kNote - 1) < 0) return 162;
    return 5;
}

IoResult HostWrite(std::int32_t, const std::uint8_t*, std::uint16_t) {
    return 5;
}
IoResult HostClose(std::int32_t) {
    return kIoSuccess;
}
std::uint16_t HostOpenReadCause(char*, std::uint16_t) {
    return 0;
}
void HostBeginFileWrites() {}
void HostEndFileWrites() {}
