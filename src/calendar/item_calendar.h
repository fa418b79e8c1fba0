#pragma once
#include <cstdint>

#include "core/bounded_text.h"

constexpr std::uint16_t kItemLineLength = 35;
using ItemLine = BoundedText<kItemLineLength>;

struct DailyItem {
    ItemLine lines[3];
};

// One entry: three lines of exactly 35 characters (the extra byte is the literal's NUL).
struct CalendarEntry {
    char lines[3][kItemLineLength + 1];
};

constexpr std::uint16_t kCalendarEntryCount = 366;
// Entries January 1 to December 31 of a leap year, in calendar-position order.
extern const CalendarEntry kItemCalendar[kCalendarEntryCount];

// The calendar position, 1 to 366, of a month and day; 0 when the calendar has no entry.
std::uint16_t CalendarPosition(std::uint16_t month, std::uint16_t day);

// The entry for a month and day, or nullptr when there is none.
const CalendarEntry* LookUpCalendarEntry(std::uint16_t month, std::uint16_t day);
