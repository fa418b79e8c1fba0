#include "host/clock.h"

#include <time.h>

// The clock is read with clock_gettime, which faked clocks intercept; the C library finds
// the local date from TZ, its zone files and /etc/localtime.
void HostReadToday(CalendarDate* date) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    date->month = static_cast<std::uint16_t>(local.tm_mon + 1);
    date->day = static_cast<std::uint16_t>(local.tm_mday);
}
