#pragma once
#include "host/calendar_date.h"

// Today's local date as the system clock reports it.
void HostReadToday(CalendarDate* date);
