#include "host/posix/tz_rule.h"

#include <climits>

#include "host/posix/civil_date.h"

namespace {

constexpr std::int32_t kSecondsPerHour = 3600;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A number as scanf's "%hu" reads it: blanks skipped, a sign allowed, the digits converted as
// strtoul converts them (at most ULONG_MAX, a minus negating). Returns the characters used,
// 0 if there is no number.
int ScanNumber(const char* text, unsigned long* value) {
    int used = 0;
    while (text[used] == ' ' || (text[used] >= '\t' && text[used] <= '\r')) ++used;
    const bool negative = text[used] == '-';
    if (negative || text[used] == '+') ++used;
    if (!IsDigit(text[used])) return 0;
    unsigned long number = 0;
    bool too_large = false;
    for (; IsDigit(text[used]); ++used) {
        const auto digit = static_cast<unsigned long>(text[used] - '0');
        too_large = too_large || number > (ULONG_MAX - digit) / 10;
        number = number * 10 + digit;
    }
    *value = too_large ? ULONG_MAX : negative ? 0UL - number : number;
    return used;
}

// scanf's "%hu%n:%hu%n:%hu%n": each field read keeps its low 16 bits, the rest stay as they
// were; `used` ends after the last field read. Returns how many were read.
int ScanClock(const char* text, std::uint16_t fields[3], int* used) {
    int count = 0;
    int at = 0;
    for (; count < 3 && (count == 0 || text[at++] == ':'); ++count) {
        unsigned long value = 0;
        const int length = ScanNumber(text + at, &value);
        if (length == 0) break;
        fields[count] = static_cast<std::uint16_t>(value);
        at += length;
        *used = at;
    }
    return count;
}

// A name of three or more letters, or of three or more letters, digits and signs in <>.
bool ParseName(const char** text) {
    const char* p = *text;
    while (IsLetter(*p)) ++p;
    if (p - *text < 3) {
        p = *text;
        if (*p++ != '<') return false;
        const char* start = p;
        while (IsLetter(*p) || IsDigit(*p) || *p == '+' || *p == '-') ++p;
        if (*p != '>' || p - start < 3) return false;
        ++p;
    }
    *text = p;
    return true;
}

// Hours, minutes and seconds west of UTC, each held to its range. Daylight time without an
// offset of its own is an hour ahead of standard time.
bool ParseOffset(const char** text, TzChange* change, const TzChange* standard) {
    const char* p = *text;
    if (standard == nullptr && *p != '+' && *p != '-' && !IsDigit(*p)) return false;
    std::int32_t sign = -1;
    if (*p == '-' || *p == '+') sign = *p++ == '-' ? 1 : -1;
    *text = p;
    std::uint16_t clock[3] = {0, 0, 0};
    int used = 0;
    if (ScanClock(p, clock, &used) > 0) {
        const std::int32_t hours = clock[0] > 24 ? 24 : clock[0];
        const std::int32_t minutes = clock[1] > 59 ? 59 : clock[1];
        const std::int32_t seconds = clock[2] > 59 ? 59 : clock[2];
        change->offset = sign * (hours * kSecondsPerHour + minutes * 60 + seconds);
    } else if (standard == nullptr) {
        change->offset = 0;
        return false;
    } else {
        change->offset = standard->offset + kSecondsPerHour;
    }
    *text = p + used;
    return true;
}

// ",date[/time]": "Jn", "n" or "Mm.w.d". Each field of "Mm.w.d" is kept as it is read, even
// when a later one fails. A missing date is the United States' rule: the second Sunday of
// March and the first of November, at 2:00.
bool ParseRule(const char** text, TzChange* change, bool is_standard) {
    const char* p = *text;
    if (*p == ',') ++p;
    unsigned long number = 0;
    if (*p == 'J' || IsDigit(*p)) {
        change->kind = *p == 'J' ? TzChange::kDayFromOne : TzChange::kDayFromZero;
        if (*p == 'J' && !IsDigit(*++p)) return false;
        p += ScanNumber(p, &number);
        if (number > 365 || (change->kind == TzChange::kDayFromOne && number == 0)) return false;
        change->day = static_cast<std::uint16_t>(number);
    } else if (*p == 'M') {
        change->kind = TzChange::kWeekdayOfMonth;
        std::uint16_t* fields[3] = {&change->month, &change->week, &change->day};
        for (int i = 0; i < 3; ++i) {
            if (*p++ != (i == 0 ? 'M' : '.')) return false;
            const int length = ScanNumber(p, &number);
            if (length == 0) return false;
            *fields[i] = static_cast<std::uint16_t>(number);
            p += length;
        }
        if (change->month < 1 || change->month > 12 || change->week < 1 || change->week > 5 ||
            change->day > 6) {
            return false;
        }
    } else if (*p == '\0') {
        change->kind = TzChange::kWeekdayOfMonth;
        change->month = is_standard ? 3 : 11;
        change->week = is_standard ? 2 : 1;
        change->day = 0;
    } else {
        return false;
    }
    if (*p != '\0' && *p != '/' && *p != ',') return false;
    if (*p == '/') {
        if (*++p == '\0') return false;
        const bool negative = *p == '-';
        if (negative) ++p;
        std::uint16_t clock[3] = {2, 0, 0};
        int used = 0;
        ScanClock(p, clock, &used);
        p += used;
        const std::int32_t seconds = clock[0] * kSecondsPerHour + clock[1] * 60 + clock[2];
        change->time_of_day = negative ? -seconds : seconds;
    } else {
        change->time_of_day = 2 * kSecondsPerHour;
    }
    change->parsed = true;
    *text = p;
    return true;
}

// The moment a change falls in a year. Years up to 1970 all start from 1970-01-01, and a
// rule that broke off stays at 0 in year 0: the C library does both. Two of its ways are
// undefined: a month out of range, left by a rule that broke off, is the first day of the
// year here; and before year 1, where its weekday formula fails, the weekday is the true one.
std::int64_t ChangeIn(const TzChange& change, int year) {
    if (!change.parsed && year == 0) return 0;
    const int new_year = DaysToMonth(year, 1);
    int day = change.day;
    if (change.kind == TzChange::kDayFromOne) {
        // Day 60 and later skip February 29.
        day += change.day >= 60 ? DaysToMonth(year, 3) - new_year - 60 : -1;
    } else if (change.kind == TzChange::kWeekdayOfMonth) {
        day = 0;
        if (change.month >= 1 && change.month <= 12) {
            const int first = DaysToMonth(year, change.month);
            const int length = DaysToMonth(year, change.month + 1) - first;
            int in_month = change.day - WeekdayOfDay(first);
            if (in_month < 0) in_month += 7;
            for (unsigned week = 1; week < change.week && in_month + 7 < length; ++week) {
                in_month += 7;
            }
            day = first - new_year + in_month;
        }
    }
    if (year > 1970) day += new_year;
    return std::int64_t{day} * 86400 - change.offset + change.time_of_day;
}

}  // namespace

void ParseTzRules(const char* text, TzRules* rules, bool default_rules_taken) {
    *rules = TzRules{};
    if (!ParseName(&text) || !ParseOffset(&text, &rules->standard, nullptr)) return;
    if (*text == '\0') {
        rules->daylight.offset = rules->standard.offset;
        return;
    }
    if (ParseName(&text)) {
        ParseOffset(&text, &rules->daylight, &rules->standard);
        rules->wants_default_rules = *text == '\0' || (text[0] == ',' && text[1] == '\0');
        if (rules->wants_default_rules && default_rules_taken) return;
    }
    if (ParseRule(&text, &rules->standard, true)) ParseRule(&text, &rules->daylight, false);
}

// The changes are taken in the year of the UTC date; when daylight time ends earlier in the
// year than it begins, it spans the new year.
std::int32_t TzRulesOffsetAt(const TzRules& rules, std::int64_t utc_seconds) {
    const int year = CivilDateAt(utc_seconds).year;
    const std::int64_t begins = ChangeIn(rules.standard, year);
    const std::int64_t ends = ChangeIn(rules.daylight, year);
    const bool daylight = begins > ends ? utc_seconds < ends || utc_seconds >= begins
                                        : utc_seconds >= begins && utc_seconds < ends;
    return daylight ? rules.daylight.offset : rules.standard.offset;
}
