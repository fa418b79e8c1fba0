#include "calendar/select_daily_item.h"

void SelectDailyItem(std::uint16_t month, const CalendarDate& date, DailyItem& item) {
    const CalendarEntry* entry = LookUpCalendarEntry(month, date.day);
    if (entry == nullptr) return;
    for (int line = 0; line < 3; ++line) {
        AssignText(item.lines[line], entry->lines[line], kItemLineLength);
    }
}
