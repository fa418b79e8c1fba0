#include "host/posix/civil_date.h"

namespace {

int FloorDivide(int a, int b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

}  // namespace

// Counted from March, so that the leap day ends each year; 719468 days from 0000-03-01.
int DaysToMonth(int year, int month) {
    const int y = year - (month <= 2 ? 1 : 0);
    const int from_march = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5;
    return 365 * y + FloorDivide(y, 4) - FloorDivide(y, 100) + FloorDivide(y, 400) + from_march -
           719468;
}

// 1970-01-01 was a Thursday.
int WeekdayOfDay(int days) {
    return days + 4 - FloorDivide(days + 4, 7) * 7;
}

// Years are counted from March, so that the leap day ends each one.
CivilDate CivilDateAt(std::int64_t seconds) {
    const auto days = static_cast<int>(seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0));
    const int from_march = days + 719468;
    const int era = FloorDivide(from_march, 146097);
    const int day_of_era = from_march - era * 146097;
    const int year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const int day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const int month_from_march = (5 * day_of_year + 2) / 153;
    CivilDate date{};
    date.day = day_of_year - (153 * month_from_march + 2) / 5 + 1;
    date.month = month_from_march < 10 ? month_from_march + 3 : month_from_march - 9;
    date.year = year_of_era + era * 400 + (date.month <= 2 ? 1 : 0);
    date.weekday = WeekdayOfDay(days);
    return date;
}
