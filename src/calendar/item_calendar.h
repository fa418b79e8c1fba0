#pragma once
#include <cstdint>

#include "shared/bounded_text.h"

constexpr std::uint16_t kItemLineLength = 35;
using ItemLine = BoundedText<kItemLineLength>;

struct DailyItem {
    ItemLine lines[3];
};

// One entry: three lines of exactly 35 characters (the extra byte is a NUL, as in a literal).
struct CalendarEntry {
    char lines[3][kItemLineLength + 1];
};

constexpr std::uint16_t kCalendarEntryCount = 366;

// The calendar position, 1 to 366, of a month and day; 0 when the calendar has no entry.
// Positions run January 1 to December 31 of a leap year.
std::uint16_t CalendarPosition(std::uint16_t month, std::uint16_t day);

// The entry at a calendar position, each line its 35 characters.
void CalendarEntryAt(std::uint16_t position, CalendarEntry& entry);

// The entry for a month and day; false, and `entry` untouched, when there is none.
bool LookUpCalendarEntry(std::uint16_t month, std::uint16_t day, CalendarEntry& entry);
