#include "host/posix/civil_date.h"

namespace {

// Days from 0000-03-01, where each 400-year era of the count begins, to 1970-01-01.
constexpr int kEpochFromMarchOfYearZero = 719468;
constexpr int kDaysPerEra = 146097;

int FloorDivide(int a, int b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

}  // namespace

// Years are counted from March, so that the leap day ends each one. The days fit in 32 bits
// for the 4 million years either way that the callers keep to.
CivilDate CivilDateAt(std::int64_t seconds) {
    const auto days = static_cast<int>(seconds / 86400 - (seconds % 86400 < 0 ? 1 : 0));
    const int from_march = days + kEpochFromMarchOfYearZero;
    const int era = FloorDivide(from_march, kDaysPerEra);
    const int day_of_era = from_march - era * kDaysPerEra;
    const int year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const int day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const int month_from_march = (5 * day_of_year + 2) / 153;
    CivilDate date{};
    date.day = day_of_year - (153 * month_from_march + 2) / 5 + 1;
    date.month = month_from_march < 10 ? month_from_march + 3 : month_from_march - 9;
    date.year = year_of_era + era * 400 + (date.month <= 2 ? 1 : 0);
    // 1970-01-01 was a Thursday.
    date.weekday = days + 4 - FloorDivide(days + 4, 7) * 7;
    return date;
}
