// The item calendar's content rules over the whole table, and the daily selection.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "calendar/item_calendar_text.h"
#include "calendar/select_daily_item.h"

namespace {

std::string Line(const CalendarEntry& entry, int line) {
    return std::string(entry.lines[line], LiteralLength(entry.lines[line]));
}

std::string Text(const ItemLine& line) {
    return std::string(line.bytes, line.length);
}

std::string Describe(int position) {
    const CalendarEntry& entry = kItemCalendarText[position - 1];
    return "entry " + std::to_string(position) + ": [" + Line(entry, 0) + "][" + Line(entry, 1) +
           "][" + Line(entry, 2) + "]";
}

bool IsBlank(const std::string& line) {
    return line == std::string(kItemLineLength, ' ');
}

TEST(ItemCalendar, EveryEntryMeetsTheContentRules) {
    std::set<std::string> seen;
    for (int position = 1; position <= kCalendarEntryCount; ++position) {
        const CalendarEntry& entry = kItemCalendarText[position - 1];
        const std::string where = Describe(position);
        std::string whole;
        bool blank_seen = false;
        for (int line = 0; line < 3; ++line) {
            const std::string text = Line(entry, line);
            whole += text + "\n";
            ASSERT_EQ(text.size(), kItemLineLength) << where << " line " << line + 1;
            for (char c : text) {
                EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << where << " has a non-printable byte";
                // Board software expands these as codes inside display files.
                EXPECT_TRUE(c != '@' && c != '|' && c != '%') << where << " has '" << c << "'";
            }
            if (IsBlank(text)) {
                blank_seen = true;
            } else {
                EXPECT_FALSE(blank_seen) << where << ": a text line follows a blank one";
                EXPECT_NE(text[0], ' ') << where << " line " << line + 1 << " is not left-aligned";
            }
        }
        const std::string first = Line(entry, 0);
        EXPECT_TRUE(first[0] >= 'A' && first[0] <= 'Z') << where << " must start with a capital";
        EXPECT_TRUE(seen.insert(whole).second) << where << " repeats an earlier entry";
    }
}

TEST(ItemCalendar, PositionsFollowTheLeapYearCalendar) {
    const struct {
        int month, day, position;
    } cases[] = {{1, 1, 1},    {1, 31, 31},  {2, 1, 32},    {2, 28, 59},  {2, 29, 60},
                 {3, 1, 61},   {4, 30, 121}, {5, 1, 122},   {6, 30, 182}, {7, 1, 183},
                 {8, 31, 244}, {9, 1, 245},  {10, 31, 305}, {11, 1, 306}, {11, 30, 335},
                 {12, 1, 336}, {12, 31, 366}};
    for (const auto& c : cases) {
        EXPECT_EQ(CalendarPosition(static_cast<std::uint16_t>(c.month),
                                   static_cast<std::uint16_t>(c.day)),
                  c.position)
            << c.month << "-" << c.day;
    }
}

TEST(SelectDailyItem, DatesWithoutEntryLeaveTheItemUnchanged) {
    const struct {
        std::uint16_t month, day;
    } no_entry[] = {{0, 1},  {13, 1}, {1, 0},  {1, 32},  {2, 30},    {2, 31},
                    {4, 31}, {6, 31}, {9, 31}, {11, 31}, {65535, 1}, {1, 65535}};
    for (const auto& date : no_entry) {
        DailyItem item{};
        SelectDailyItem(date.month, CalendarDate{0, date.day}, item);
        for (const ItemLine& line : item.lines)
            EXPECT_EQ(line.length, 0) << date.month << "-" << date.day;
        // An item already chosen stays as it was.
        SelectDailyItem(3, CalendarDate{3, 1}, item);
        const std::string before = Text(item.lines[0]);
        SelectDailyItem(date.month, CalendarDate{date.month, date.day}, item);
        EXPECT_EQ(Text(item.lines[0]), before);
    }
}

TEST(SelectDailyItem, CopiesEveryEntryWhole) {
    for (std::uint16_t month = 1; month <= 12; ++month) {
        for (std::uint16_t day = 1; day <= 31; ++day) {
            const std::uint16_t position = CalendarPosition(month, day);
            if (position == 0) continue;
            DailyItem item{};
            SelectDailyItem(month, CalendarDate{month, day}, item);
            for (int line = 0; line < 3; ++line) {
                EXPECT_EQ(Text(item.lines[line]), Line(kItemCalendarText[position - 1], line))
                    << Describe(position);
            }
        }
    }
}

TEST(SelectDailyItem, OneLineEntryGivesTwoLinesOfSpaces) {
    for (int position = 1; position <= kCalendarEntryCount; ++position) {
        if (!IsBlank(Line(kItemCalendarText[position - 1], 1))) continue;
        // Find the date of this position and select it.
        for (std::uint16_t month = 1; month <= 12; ++month) {
            for (std::uint16_t day = 1; day <= 31; ++day) {
                if (CalendarPosition(month, day) != position) continue;
                DailyItem item{};
                SelectDailyItem(month, CalendarDate{month, day}, item);
                EXPECT_EQ(Text(item.lines[1]), std::string(35, ' '));
                EXPECT_EQ(Text(item.lines[2]), std::string(35, ' '));
                return;
            }
        }
    }
    FAIL() << "the calendar has no one-line entry";
}

}  // namespace
