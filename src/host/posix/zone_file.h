#pragma once
#include <cstdint>

// Zone files (TZif, versions 1 to 4) read as the C library reads them, through a small buffer:
// the same files are refused, and the same offset is found in those it uses.

// A zone file's bytes, front to back.
struct ZoneBytes {
    // Up to `size` bytes into `into`: how many, 0 at the end, negative on failure.
    long (*read)(void* source, unsigned char* into, unsigned long size);
    // Back to the first byte; false on failure.
    bool (*rewind)(void* source);
    void* source;
    std::int64_t size;  // the file's length, as stat tells it
};

struct ZoneOffset {
    std::int32_t utc_offset;    // seconds east of UTC
    std::int32_t leap_seconds;  // to take off as well, from a table of leap seconds
};

// The offset at a moment from a zone file, as the C library reads it; false for a file it
// refuses: not a zone file, cut short or inconsistent. With `default_offsets`, a TZ string's
// standard and daylight offsets, the file is the default rules file for a string that names
// daylight time but gives no rule: its transitions are moved to those offsets, and it is
// refused too when it has fewer than two types.
bool ReadZoneOffset(ZoneBytes* bytes, std::int64_t utc_seconds, const std::int32_t* default_offsets,
                    ZoneOffset* offset);
