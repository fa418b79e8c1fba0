#include "calendar/select_daily_item.h"

void SelectDailyItem(std::uint16_t month, const CalendarDate& date, DailyItem& item) {
    CalendarEntry entry;
    if (!LookUpCalendarEntry(month, date.day, entry)) return;
    for (int line = 0; line < 3; ++line) {
        AssignText(item.lines[line], entry.lines[line], kItemLineLength);
    }
}
