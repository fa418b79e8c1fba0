#include "host/local_time_oracle.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <sstream>

#include "host/posix/civil_date.h"
#include "host/posix/local_date.h"

namespace oracle {

namespace {

void Set(const char* name, const char* value) {
    if (value == nullptr) {
        unsetenv(name);
    } else {
        setenv(name, value, 1);
    }
}

}  // namespace

void UseTimeZone(const char* tz, const char* tzdir) {
    // A zone file without transitions resets what the C library keeps between zones (its
    // daylight offset of the default rules among them) as a fresh process has it.
    unsetenv("TZDIR");
    setenv("TZ", "UTC", 1);
    tzset();
    Set("TZDIR", tzdir);
    Set("TZ", tz);
    tzset();
}

LocalTime Glibc(std::int64_t t) {
    const time_t moment = static_cast<time_t>(t);
    tm local{};
    if (localtime_r(&moment, &local) == nullptr) return LocalTime{};
    const int seconds = local.tm_sec > 59 ? 59 : local.tm_sec;
    return LocalTime{local.tm_year + 1900,
                     local.tm_mon + 1,
                     local.tm_mday,
                     local.tm_wday,
                     local.tm_hour * 3600 + local.tm_min * 60 + seconds,
                     local.tm_gmtoff};
}

LocalTime Ours(std::int64_t t) {
    const ZoneOffset offset = LocalOffsetAt(environ, t);
    const std::int64_t local = t + offset.utc_offset - offset.leap_seconds;
    // The whole year, where the program's date keeps 16 bits of it.
    const CivilDate date = CivilDateAt(local);
    const auto second_of_day = static_cast<int>(((local % 86400) + 86400) % 86400);
    return LocalTime{date.year,    date.month,    date.day,
                     date.weekday, second_of_day, offset.utc_offset};
}

std::vector<std::int64_t> OffsetChanges(std::int64_t from, std::int64_t to) {
    // A day apart, no two changes of a real zone escape notice: those a day apart or less
    // come in pairs that cancel, which no date depends on.
    std::vector<std::int64_t> changes;
    long before = Glibc(from).utc_offset;
    for (std::int64_t t = from + 86400; t <= to; t += 86400) {
        const long now = Glibc(t).utc_offset;
        if (now == before) continue;
        std::int64_t low = t - 86400;  // offset `before` here
        std::int64_t high = t;         // and `now` here
        while (high - low > 1) {
            const std::int64_t middle = low + (high - low) / 2;
            (Glibc(middle).utc_offset == before ? low : high) = middle;
        }
        changes.push_back(high);
        before = now;
    }
    return changes;
}

std::int64_t UtcMidnight(int year, int month, int day) {
    // Days from 1970-01-01, counting years from March.
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int year_of_era = y - era * 400;
    const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return (std::int64_t{era} * 146097 + day_of_era - 719468) * 86400;
}

std::vector<std::int64_t> ProbeMoments(const std::vector<int>& years) {
    std::vector<std::int64_t> moments;
    for (const int year : years) {
        for (const std::int64_t change :
             OffsetChanges(UtcMidnight(year, 1, 1) - 86400, UtcMidnight(year + 1, 1, 1))) {
            moments.insert(moments.end(), {change - 1, change});
        }
        // The local new year: midnight less the offset it has then.
        const std::int64_t midnight = UtcMidnight(year, 1, 1);
        const std::int64_t local_midnight = midnight - Glibc(midnight).utc_offset;
        moments.insert(moments.end(), {local_midnight - 1, local_midnight});
    }
    // Before any zone's first transition, around the 32-bit limits, and long after the last.
    for (const std::int64_t t :
         {-(std::int64_t{1} << 40), UtcMidnight(1000, 6, 1), UtcMidnight(1800, 3, 1) + 43210,
          -(std::int64_t{1} << 31), std::int64_t{0}, (std::int64_t{1} << 31) - 1,
          std::int64_t{1} << 31, UtcMidnight(2100, 3, 1) - 1, UtcMidnight(2400, 2, 29) + 50000,
          UtcMidnight(9999, 12, 31) + 86399, std::int64_t{1} << 40}) {
        moments.push_back(t);
    }
    return moments;
}

std::string Differences(const std::string& what, const std::vector<std::int64_t>& moments) {
    std::ostringstream out;
    int shown = 0;
    for (const std::int64_t t : moments) {
        const LocalTime want = Glibc(t);
        const LocalTime got = Ours(t);
        if (want.year == got.year && want.month == got.month && want.day == got.day &&
            want.weekday == got.weekday && want.second_of_day == got.second_of_day &&
            want.utc_offset == got.utc_offset) {
            continue;
        }
        if (shown++ == 3) break;
        out << what << " at " << t << ": C library " << want.year << '-' << want.month << '-'
            << want.day << " (weekday " << want.weekday << ") second " << want.second_of_day
            << " offset " << want.utc_offset << ", ours " << got.year << '-' << got.month << '-'
            << got.day << " (weekday " << got.weekday << ") second " << got.second_of_day
            << " offset " << got.utc_offset << "\n";
    }
    return out.str();
}

}  // namespace oracle
