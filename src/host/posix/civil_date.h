#pragma once
#include <cstdint>

// A day of the proleptic Gregorian calendar, as the C library's broken-down time counts it.
struct CivilDate {
    int year;
    int month;    // 1 to 12
    int day;      // 1 to 31
    int weekday;  // 0 = Sunday
};

// The date at a count of seconds since 1970-01-01 00:00 on the same clock, negative before
// it; within 2^47 seconds either way.
CivilDate CivilDateAt(std::int64_t seconds);
