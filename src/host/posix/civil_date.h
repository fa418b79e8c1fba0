#pragma once
#include <cstdint>

// Days of the proleptic Gregorian calendar, as the C library's broken-down time counts them,
// within 2^47 seconds of 1970 either way.

struct CivilDate {
    int year;
    int month;    // 1 to 12
    int day;      // 1 to 31
    int weekday;  // 0 = Sunday
};

// Days from 1970-01-01 to the first day of a month; month 13 is January of the next year.
int DaysToMonth(int year, int month);

// The weekday, 0 = Sunday, of a day counted from 1970-01-01, negative before.
int WeekdayOfDay(int days);

// The date at a count of seconds since 1970-01-01 00:00 on the same clock, negative before.
CivilDate CivilDateAt(std::int64_t seconds);
