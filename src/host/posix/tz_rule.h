#pragma once
#include <cstdint>

// A POSIX TZ string ("CET-1CEST,M3.5.0,M10.5.0/3") read as the C library reads it, quirks and
// all, so that the offset found here is the one localtime_r would find.

// One of the string's two offsets, and a yearly moment reckoned in it. What parsing did not
// reach keeps the C library's cleared values: the first day of the year at midnight.
struct TzChange {
    enum Kind : std::uint8_t {
        kDayFromZero,     // "n": 0 to 365, leap days counted
        kDayFromOne,      // "Jn": 1 to 365, February 29 never counted
        kWeekdayOfMonth,  // "Mm.w.d"
    };
    Kind kind;
    bool parsed;  // false where the string broke off before this rule was complete
    std::uint16_t month;
    std::uint16_t week;
    std::uint16_t day;         // the day of "n" and "Jn", the weekday of "Mm.w.d"
    std::int32_t time_of_day;  // local seconds after midnight, negative allowed
    std::int32_t offset;       // seconds east of UTC
};

struct TzRules {
    TzChange standard;  // standard time, and when daylight time begins
    TzChange daylight;  // daylight time, and when it ends
    // A daylight name without a rule: the C library moves the transitions of its default
    // rules file ("posixrules") to these offsets, and only without that file uses the rules.
    bool wants_default_rules;
};

// With `default_rules_taken` a string that wants the default rules file stops there, as
// the C library stops once it has that file.
void ParseTzRules(const char* text, TzRules* rules, bool default_rules_taken = false);

// Seconds east of UTC at a moment.
std::int32_t TzRulesOffsetAt(const TzRules& rules, std::int64_t utc_seconds);
