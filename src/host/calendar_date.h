#pragma once
#include <cstdint>

// Today as the calendar looks it up: the month and the day, as the system clock reports them.
// The clock's year and day of the week are not kept: the item is the same in every year and
// on every day of the week, and nothing else needs them.
struct CalendarDate {
    std::uint16_t month;
    std::uint16_t day;
};
