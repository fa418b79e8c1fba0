#pragma once
#include <cstdint>

// A day as the system clock gives it and the calendar looks it up.
struct CalendarDate {
    std::uint16_t year;
    std::uint16_t month;
    std::uint16_t day;
    std::uint16_t day_of_week;  // 0 = Sunday
};
