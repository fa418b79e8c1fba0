#include <algorithm>
#include <cstring>

#include "host/files.h"
#include "support/memory_host.h"
#include "support/require.h"

namespace memory_host {
namespace detail {
Record record;
}  // namespace detail

namespace {

using detail::record;

Script script;
bool open = false;
bool end_reported = false;
std::size_t delivered = 0;
std::uint32_t size_state = 0;
constexpr std::int32_t kHandle = 5;

// A small linear congruential generator: the sizes only need to vary, not to be random.
std::uint16_t NextSize() {
    size_state = size_state * 1103515245u + 12345u;
    return static_cast<std::uint16_t>(1 + (size_state >> 16) % script.largest_read);
}

}  // namespace

void Start(const Script& next) {
    script = next;
    record = Record{};
    open = false;
    end_reported = false;
    delivered = 0;
    size_state = next.size_seed;
}

const Record& Recorded() {
    return record;
}

}  // namespace memory_host

using namespace memory_host;

IoResult HostOpenRead(const char* path, std::uint16_t length, std::int32_t* handle,
                      OpenCause* cause) {
    *cause = kNoOpenCause;
    ++record.opens;
    record.opened_path.assign(path, length);
    if (script.open_fails) return script.failure;
    open = true;
    record.handle = kHandle;
    *handle = kHandle;
    return kIoSuccess;
}

std::uint16_t HostOpenReadCause(OpenCause, char*, std::uint16_t) {
    return 0;
}

IoResult HostRead(std::int32_t handle, std::uint8_t* buffer, std::uint16_t capacity,
                  std::uint16_t* count) {
    Require(open && handle == kHandle, "a read of a file that is not open");
    Require(capacity > 0, "a read of no bytes, which would look like the end");
    // Told the end once, the reader has all there is; asking again would read the end twice.
    Require(!end_reported, "a read after the end of the file was reported");
    Require(!record.failed, "a read after a failed read");
    record.reads.push_back(delivered);
    if (record.reads.size() == script.failing_read) {
        record.failed = true;
        record.failed_at = delivered;
        return script.failure;
    }
    std::size_t size = capacity;
    if (script.largest_read != 0) size = std::min<std::size_t>(size, NextSize());
    size = std::min(size, script.content.size() - delivered);
    std::memcpy(buffer, script.content.data() + delivered, size);
    delivered += size;
    end_reported = size == 0;
    *count = static_cast<std::uint16_t>(size);
    return kIoSuccess;
}

IoResult HostCreate(const char*, std::uint16_t, std::int32_t*) {
    Require(false, "the configuration reader created a file");
    return kIoSuccess;
}

IoResult HostWrite(std::int32_t, const std::uint8_t*, std::uint16_t) {
    Require(false, "the configuration reader wrote to a file");
    return kIoSuccess;
}

IoResult HostClose(std::int32_t) {
    Require(false, "the configuration reader closed a file");
    return kIoSuccess;
}

void HostBeginFileWrites() {
    Require(false, "the configuration reader began the bulletin writes");
}

void HostEndFileWrites() {
    Require(false, "the configuration reader ended the bulletin writes");
}
