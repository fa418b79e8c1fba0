// The C library's localtime_r as the oracle for our own local time: the same moment, read
// both ways, under the TZ (and TZDIR) of this process.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace oracle {

struct LocalTime {
    int year;
    int month;
    int day;
    int weekday;
    int second_of_day;  // a leap second counts as the second before it
    long utc_offset;    // of the zone, before leap seconds
};

// Sets TZ (unset for null) and TZDIR (unset for null) for both readings. The C library is
// first put in the state of a fresh process: its cached zone and rules are replaced.
void UseTimeZone(const char* tz, const char* tzdir = nullptr);

LocalTime Glibc(std::int64_t t);
LocalTime Ours(std::int64_t t);

// The moments from `from` to `to` at which the C library's offset changes, to the second.
std::vector<std::int64_t> OffsetChanges(std::int64_t from, std::int64_t to);

// UTC seconds at the start of a proleptic Gregorian date.
std::int64_t UtcMidnight(int year, int month, int day);

// The moments worth comparing for a zone: each change of offset in the given years and
// the seconds around it, the local new year, and fixed moments far in the past and future.
std::vector<std::int64_t> ProbeMoments(const std::vector<int>& years);

// Compares both readings at each moment; returns a description of the first few
// differences, empty when there are none.
std::string Differences(const std::string& what, const std::vector<std::int64_t>& moments);

}  // namespace oracle
