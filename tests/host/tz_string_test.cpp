// TZ values of every kind, well formed or not, read by us and by the C library: POSIX TZ
// strings, zone names and paths, and the odd values the C library gives a meaning to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/local_time_oracle.h"

namespace {

const char* const kTimeZones[] = {
    // Offsets alone, in hours, minutes and seconds, within range and beyond it.
    "UTC0", "UTC+14", "UTC-14", "XYZ3:25:45", "<+0545>-5:45", "<-03>3", "HST10", "EST+ 5", "UTC+25",
    "UTC5:75:99", "EST+-5", "EST99999999999999999999", "EST4294967296", "UTC+",
    // Daylight time by "Mm.w.d", northern and southern, with times of day of all forms.
    "EST5EDT,M3.2.0,M11.1.0", "CET-1CEST,M3.5.0,M10.5.0/3", "NZST-12NZDT,M9.5.0,M4.1.0/3",
    "AEST-10AEDT,M10.1.0,M4.1.0/3", "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1",
    "EST5EDT4,M3.2.0/2:30:15,M11.1.0/01:00", "MST7MDT,M4.1.0/167,M10.5.0/-167",
    "IST-1GMT0,M10.5.0,M3.5.0/1", "AAA3BBB,M 3. 2. 0,M11.+1.0", "AAA3BBB,M2.5.6,M12.5.0/23",
    // Days of the year, counting leap days ("n") or not ("Jn").
    "AAA-2BBB-3,J60/0,J300/25", "AAA2BBB,59/3,300", "AAA-14BBB-15,0,365", "AAA5BBB,J1,J365",
    // No rule: the default rules file's transitions, moved to these offsets.
    "AEST-10AEDT", "GMT0BST", "AAA5BBB4", "AAA5BBB,", "NZST-12NZDT-13",
    // Broken rules: the C library keeps what it had parsed so far.
    "EST5ED", "EST5EDT,M3.2", "EST5EDT,M3.6.0", "EST5EDT,M3.2.7,M11.1.0", "EST5EDT,J0,J100",
    "EST5EDT,366,J100", "EST5EDT,M3.2.0/", "EST5EDT,M3.2.0/x,M11.1.0", "EST5EDT,M3.2.0/2x,M11.1.0",
    "EST5EDT,M3.2.0,M11.1.0,junk", "EST5EDT,,M11.1.0", "EST5EDT,J", "EST5EDT,Q", "EST 5EDT", "ab5",
    "<ab>5", "<abc5", "<+03>", "A-B-C",
    // Zone files by name and path, with and without the colon; missing ones; other files.
    "", ":", "::UTC", "UTC", "Universal", "EST5EDT", "Europe/Paris", ":Europe/Paris",
    ":/usr/share/zoneinfo/Asia/Kathmandu", "right/Europe/London", "Foo/Bar", "Europe/Pariss",
    "/etc/passwd", "/usr/share/zoneinfo", "/nonexistent", "../zoneinfo/Europe/Oslo"};

// The rules' years 1965 to 1975 take in the C library's "every year up to 1970 is 1970".
const std::vector<int> kYears = {1965, 1969, 1970, 1971, 1975, 2000,
                                 2024, 2025, 2026, 2037, 2038, 2100};

TEST(TzString, EveryKindOfTzValueGivesTheCLibrarysLocalTime) {
    for (const char* tz : kTimeZones) {
        oracle::UseTimeZone(tz);
        std::vector<std::int64_t> moments = oracle::ProbeMoments(kYears);
        // Before year 1 the C library's weekday formula for "Mm.w.d" fails; not compared.
        std::erase_if(moments, [](std::int64_t t) { return t < oracle::UtcMidnight(1, 1, 1); });
        // Year 0 tells whether a broken rule is left as the C library leaves it.
        if (std::string(tz).find('M') == std::string::npos) {
            moments.push_back(oracle::UtcMidnight(0, 7, 1));
        }
        std::string differences;
        for (const std::int64_t t : moments) {
            // Each moment as the first after TZ is read, as in the program.
            oracle::UseTimeZone(tz);
            differences += oracle::Differences(std::string("TZ=\"") + tz + "\"", {t});
            if (differences.size() > 1000) break;
        }
        EXPECT_EQ(differences, "");
    }
    oracle::UseTimeZone(nullptr);
}

TEST(TzString, UnsetTzIsTheSystemZone) {
    oracle::UseTimeZone(nullptr);
    EXPECT_EQ(oracle::Differences("TZ unset", oracle::ProbeMoments({2025, 2026})), "");
}

}  // namespace
