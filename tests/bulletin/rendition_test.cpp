// Both renditions built in memory: fixed bytes, widths, sizes and the edge cases that break
// a bulletin on a caller's screen.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "bulletin/render.h"

namespace {

const std::string kFull = "Your modem has its own phone line a";  // 35 characters
const DailyItem kItem =
    render::Item(kFull, "nd a better credit rating than you. ", std::string(35, ' '));
const std::string kFooter = "Node 1 is open tonight";

std::vector<std::string> Rows(const std::string& bytes) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        rows.push_back(bytes.substr(start, end - start));
    }
    EXPECT_EQ(start, bytes.size()) << "bytes after the last line end";
    return rows;
}

std::size_t Count(const std::string& haystack, const std::string& needle) {
    std::size_t count = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + 1))
        ++count;
    return count;
}

TEST(AnsiRendition, FixedStatementsAreByteExact) {
    const auto s = render::AnsiStatements(kItem, render::Footer(kFooter));
    ASSERT_EQ(s.size(), 35u);
    EXPECT_EQ(s[0],
              "\x1B[40m\x1B[2J\x1B[2C\x1B[0;34m\xDA \x1B[1;30mCorvathjester programmed by Quorly ");
    EXPECT_EQ(s[0].size(), 64u);
    EXPECT_EQ(s[1], "\x1B[0;34m" + std::string(38, '\xC4') + "\xBF\r\n");
    EXPECT_EQ(s[2], "  \xB3\x1B[74C\xB3\r\n");
    EXPECT_EQ(s[3], s[2]);
    for (int slot = 0; slot < 3; ++slot) {
        const std::size_t first = 18 + 3 * static_cast<std::size_t>(slot);
        EXPECT_EQ(s[first].substr(0, 3), "  \xB3");
        EXPECT_TRUE(s[first].ends_with("  \x1B[0;36m")) << "slot prefix " << slot;
        EXPECT_EQ(s[first + 1], std::string(kItem.lines[slot].bytes, kItem.lines[slot].length));
        EXPECT_EQ(s[first + 2], "  \x1B[34m\xB3\r\n");
    }
    EXPECT_TRUE(s[15].ends_with("\x1B[33C\x1B[34;40mIF\x1B[19C\x1B[0;34m\xB3\r\n")) << "row 12";
    EXPECT_TRUE(s[31].starts_with("  "));
    EXPECT_TRUE(s[31].ends_with(" \x1B[0;34m" + std::string(15, '\xC4') +
                                " \x1B[1;30mBased on the comedy of Tavin Marrowby"));
    EXPECT_EQ(s[32], " \x1B[0;34m\xD9\r\n");
    EXPECT_TRUE(s[33].starts_with("\x1B[1;31m"));
    EXPECT_FALSE(std::regex_search(s[33].substr(7), std::regex("\x1B\\[[0-9;]*m")))
        << "row 23 has no further SGR";
    EXPECT_EQ(s[34], std::string(31, ' ') + kFooter + " \x1B[0m\r\n");
}

// The right bar's SGR depends on what the picture leaves in force at the row's end.
TEST(AnsiRendition, RightBarsAndCaptionsCarryTheirSequences) {
    const auto s = render::AnsiStatements(kItem, render::Footer(kFooter));
    const char* after_lettering = "\x1B[34m\xB3\r\n";
    const char* after_figure = "\x1B[0;34m\xB3\r\n";
    for (std::size_t statement : {4u, 5u, 6u, 8u, 10u, 12u}) {
        EXPECT_TRUE(s[statement].ends_with(after_lettering)) << "statement " << statement + 1;
    }
    for (std::size_t statement : {13u, 14u, 16u, 17u, 27u, 28u, 29u, 30u}) {
        EXPECT_TRUE(s[statement].ends_with(after_figure)) << "statement " << statement + 1;
    }
    EXPECT_NE(s[4].find("\x1B[1;34mYOU MIGHT BE A   "), std::string::npos);
    EXPECT_EQ(s[8], after_lettering);
    EXPECT_EQ(s[12], after_lettering);
}

TEST(AnsiRendition, StreamFramingAndFooterBytes) {
    const std::string footer_with_escape = "\x1B[1;33mYELLOW\x1B[0m tonight";
    const std::string ansi = render::Ansi(kItem, render::Footer(footer_with_escape));
    EXPECT_TRUE(ansi.starts_with("\x1B[40m\x1B[2J\x1B[2C\x1B[0;34m\xDA"));
    EXPECT_EQ(Count(ansi, "\x1B[2J"), 1u);
    EXPECT_TRUE(ansi.ends_with(footer_with_escape + " \x1B[0m\r\n"));
    EXPECT_EQ(ansi.find('\x1A'), std::string::npos);
    const std::string plain_ansi = render::Ansi(kItem, render::Footer(kFooter));
    EXPECT_EQ(Count(plain_ansi, "\x1B[0m"), 1u);
    EXPECT_EQ(plain_ansi.substr(plain_ansi.size() - 7), std::string(" \x1B[0m\r\n"));
    const auto rows = Rows(plain_ansi);
    ASSERT_EQ(rows.size(), 24u);
    for (std::size_t row = 0; row < 22; ++row) {
        const char last = rows[row].back();
        EXPECT_TRUE(last == '\xBF' || last == '\xB3' || last == '\xD9') << "row " << row + 1;
    }
}

TEST(PlainRendition, RowsAre78WideAndTheSizeFollowsTheFooter) {
    for (const std::string& footer : {std::string(), kFooter, std::string(255, 'F')}) {
        const std::string plain = render::Plain(kItem, render::Footer(footer));
        EXPECT_EQ(plain.size(), 1873 + footer.size());
        const auto rows = Rows(plain);
        ASSERT_EQ(rows.size(), 24u);
        for (std::size_t row = 0; row < 23; ++row)
            EXPECT_EQ(rows[row].size(), 78u) << "row " << row + 1;
        EXPECT_EQ(rows[23], std::string(31, ' ') + footer);
        EXPECT_EQ(plain.find('\x1B'), std::string::npos);
        EXPECT_EQ(plain.find('\x1A'), std::string::npos);
    }
    const auto rows = Rows(render::Plain(kItem, render::Footer(kFooter)));
    EXPECT_EQ(rows[0],
              "  \xDA Corvathjester programmed by Quorly" + std::string(39, '\xC4') + "\xBF");
    EXPECT_EQ(rows[1], "  \xB3" + std::string(74, ' ') + "\xB3");
    EXPECT_EQ(rows[14].substr(40, 35), kFull);
    EXPECT_EQ(rows[16].substr(38), std::string(39, ' ') + "\xB3")
        << "a blank item line keeps the frame";
    const std::string bottom_border = std::string(15, '\xC4');
    EXPECT_EQ(rows[21].substr(22),
              " " + bottom_border + " Based on the comedy of Tavin Marrowby \xD9");
    EXPECT_EQ(rows[3].substr(52, 17), "YOU MIGHT BE A   ");
    EXPECT_EQ(rows[11].substr(56), "IF" + std::string(19, ' ') + "\xB3");
}

TEST(Renditions, EmptyDailyItemShortensTheSlotRows) {
    const DailyItem empty{};
    const std::string plain = render::Plain(empty, render::Footer(kFooter));
    EXPECT_EQ(plain.size(), 1873 + kFooter.size() - 105);
    const auto rows = Rows(plain);
    for (std::size_t row = 14; row < 17; ++row) {
        EXPECT_EQ(rows[row].size(), 43u);
        EXPECT_TRUE(rows[row].ends_with("    \xB3"));
    }
    const auto ansi = render::AnsiStatements(empty, render::Footer(kFooter));
    EXPECT_EQ(ansi[19], "");
    EXPECT_EQ(ansi[20], "  \x1B[34m\xB3\r\n");
}

// A one-line item: the two slots below it hold 35 blanks each, and the frame stays whole.
TEST(Renditions, OneLineItemKeepsItsBlankSlots) {
    const std::string blank(35, ' ');
    const DailyItem one_line = render::Item("Your goldfish is named Baud.       ", blank, blank);
    const auto ansi = render::AnsiStatements(one_line, render::Footer(kFooter));
    EXPECT_EQ(ansi[22], blank);
    EXPECT_EQ(ansi[25], blank);
    EXPECT_EQ(ansi[21].substr(ansi[21].size() - 9), "  \x1B[0;36m");
    const auto rows = Rows(render::Plain(one_line, render::Footer(kFooter)));
    for (std::size_t row : {15u, 16u}) {
        EXPECT_EQ(rows[row].size(), 78u);
        EXPECT_EQ(rows[row].substr(38), std::string(39, ' ') + "\xB3") << "row " << row + 1;
    }
}

// A single statement must hold the longest row: no byte may be lost to the buffer's bound.
TEST(Renditions, LongestFooterIsWrittenWhole) {
    const std::string footer(255, 'Z');
    const auto ansi = render::AnsiStatements(kItem, render::Footer(footer));
    EXPECT_EQ(ansi[34], std::string(31, ' ') + footer + " \x1B[0m\r\n");
    const auto plain = render::PlainStatements(kItem, render::Footer(footer));
    EXPECT_EQ(plain[29], std::string(31, ' ') + footer + "\r\n");
}

}  // namespace
