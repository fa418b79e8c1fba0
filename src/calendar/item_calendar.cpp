#include "calendar/item_calendar.h"

#include "calendar/packed_calendar.h"

namespace {

// February counts 29 days in every year, so a date's position never depends on the year.
constexpr std::uint16_t kMonthLength[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::uint16_t kMonthFirstPosition[12] = {1,   32,  61,  92,  122, 153,
                                                   183, 214, 245, 275, 306, 336};

}  // namespace

std::uint16_t CalendarPosition(std::uint16_t month, std::uint16_t day) {
    if (month < 1 || month > 12) return 0;
    if (day < 1 || day > kMonthLength[month - 1]) return 0;
    return static_cast<std::uint16_t>(kMonthFirstPosition[month - 1] + day - 1);
}

void CalendarEntryAt(std::uint16_t position, CalendarEntry& entry) {
    const char* next = kPackedItemCalendar.bytes + kPackedItemCalendar.entry_start[position - 1];
    for (char* line : entry.lines) {
        const auto length = static_cast<std::uint8_t>(*next++);
        std::uint8_t at = 0;
        while (at < length) line[at++] = *next++;
        while (at < kItemLineLength) line[at++] = ' ';
        line[kItemLineLength] = '\0';
    }
}

bool LookUpCalendarEntry(std::uint16_t month, std::uint16_t day, CalendarEntry& entry) {
    const std::uint16_t position = CalendarPosition(month, day);
    if (position == 0) return false;
    CalendarEntryAt(position, entry);
    return true;
}
