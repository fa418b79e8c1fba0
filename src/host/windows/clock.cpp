#include "host/clock.h"

#include <windows.h>

void HostReadToday(CalendarDate* date) {
    SYSTEMTIME local;
    GetLocalTime(&local);
    date->year = local.wYear;
    date->month = local.wMonth;
    date->day = local.wDay;
    date->day_of_week = local.wDayOfWeek;
}
