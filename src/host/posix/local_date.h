#pragma once
#include <cstdint>

#include "host/clock.h"
#include "host/posix/zone_file.h"

// The local offset as the C library's localtime_r finds it: from TZ (a zone file's name or
// path, else a POSIX TZ string), TZDIR and /etc/localtime, looked up in `environment`.
ZoneOffset LocalOffsetAt(const char* const* environment, std::int64_t utc_seconds);

// The date at a count of local seconds since 1970 began.
void LocalDateAt(std::int64_t local_seconds, CalendarDate* date);

// The environment main received, for HostReadToday (in clock.cpp); without it TZ counts as unset.
// Taken from main rather than from getenv, which would be one more symbol to bind at every start.
void KeepEnvironment(char** environment);
