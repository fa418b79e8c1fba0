#include "host/clock.h"

#include <windows.h>

void HostReadToday(CalendarDate* date) {
    SYSTEMTIME local;
    GetLocalTime(&local);
    date->month = local.wMonth;
    date->day = local.wDay;
}
