#include "host/clock.h"

#include <ctime>

void HostReadToday(CalendarDate* date) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    date->year = static_cast<std::uint16_t>(local.tm_year + 1900);
    date->month = static_cast<std::uint16_t>(local.tm_mon + 1);
    date->day = static_cast<std::uint16_t>(local.tm_mday);
    date->day_of_week = static_cast<std::uint16_t>(local.tm_wday);
}
