#pragma once
#include <cstdint>

#include "calendar/item_calendar.h"
#include "host/calendar_date.h"

// Copies the entry for `month` and the day of `date` into `item`; a date without an entry
// leaves `item` as it was.
void SelectDailyItem(std::uint16_t month, const CalendarDate& date, DailyItem& item);
