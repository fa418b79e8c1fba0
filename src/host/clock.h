#pragma once
#include <cstdint>

struct CalendarDate {
    std::uint16_t year;
    std::uint16_t month;
    std::uint16_t day;
    std::uint16_t day_of_week;  // 0 = Sunday
};

// Today's local date as the system clock reports it.
void HostReadToday(CalendarDate* date);
