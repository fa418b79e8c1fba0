#pragma once
// Both renditions built in memory, statement by statement, as the program writes them.
#include <string>
#include <vector>

#include "calendar/item_calendar.h"
#include "run/configuration.h"

namespace render {

DailyItem Item(const std::string& line1, const std::string& line2, const std::string& line3);
FooterTextValue Footer(const std::string& text);
std::vector<std::string> AnsiStatements(const DailyItem& item, const FooterTextValue& footer);
std::vector<std::string> PlainStatements(const DailyItem& item, const FooterTextValue& footer);
std::string Ansi(const DailyItem& item, const FooterTextValue& footer);
std::string Plain(const DailyItem& item, const FooterTextValue& footer);
// The entry the calendar holds for a date.
DailyItem ItemFor(int month, int day);
// The entry for today's date in the local time zone, as the program reads the clock.
DailyItem ItemForToday();

}  // namespace render
