// The two rules that encode the picture: blank runs and SGR changes.
#include <gtest/gtest.h>

#include <string>

#include "bulletin/ansi_encoding.h"

namespace {

std::string Bytes(const Statement& statement) {
    return std::string(statement.bytes, statement.length);
}

constexpr Attributes kBlue = {kSgrBlue, kSgrBlack, false};
constexpr Attributes kBrightRed = {kSgrRed, kSgrBlack, true};
constexpr Attributes kRed = {kSgrRed, kSgrBlack, false};
constexpr Attributes kBrightWhite = {kSgrWhite, kSgrBlack, true};
constexpr Attributes kRedOnRed = {kSgrRed, kSgrRed, false};
constexpr Attributes kBrightWhiteOnBlue = {kSgrWhite, kSgrBlue, true};
constexpr Attributes kBrightBlue = {kSgrBlue, kSgrBlack, true};
constexpr Attributes kCyan = {kSgrCyan, kSgrBlack, false};
constexpr Attributes kBlackOnBlack = {kSgrBlack, kSgrBlack, false};

TEST(SgrChangeRule, StatesOnlyWhatChanges) {
    const struct {
        const char* name;
        Attributes from, to;
        const char* expected;
    } cases[] = {
        {"blue to bright red", kBlue, kBrightRed, "\x1B[1;31m"},
        {"bright red to red", kBrightRed, kRed, "\x1B[0;31m"},
        {"bright red to bright white", kBrightRed, kBrightWhite, "\x1B[37m"},
        {"red to red background", kRed, kRedOnRed, "\x1B[41m"},
        {"red background back to black", kRedOnRed, kRed, "\x1B[40m"},
        {"blue to bright white on blue", kBlue, kBrightWhiteOnBlue, "\x1B[1;37;44m"},
        {"bright white on blue to bright blue", kBrightWhiteOnBlue, kBrightBlue, "\x1B[34;40m"},
        {"bright red to frame blue", kBrightRed, kBlue, "\x1B[0;34m"},
        {"bright white on blue to frame blue", kBrightWhiteOnBlue, kBlue, "\x1B[0;34m"},
        {"red to frame blue", kRed, kBlue, "\x1B[34m"},
        {"cyan to frame blue", kCyan, kBlue, "\x1B[34m"},
        {"bright red to black on black", kBrightRed, kBlackOnBlack, "\x1B[0;30m"},
        {"bold off onto a red background", kBrightRed, kRedOnRed, "\x1B[0;31;41m"},
        {"no change", kRed, kRed, ""},
        // Before the stream's first setting anything may be in force: all of `to` is stated.
        {"anything to frame blue", kAnythingInForce, kBlue, "\x1B[0;34m"},
        {"anything to bright red", kAnythingInForce, kBrightRed, "\x1B[0;1;31m"},
        {"anything to bright white on blue", kAnythingInForce, kBrightWhiteOnBlue,
         "\x1B[0;1;37;44m"},
        {"only the clear's black background known, to white",
         {kSgrUnknown, kSgrBlack, true},
         kResetAttributes,
         "\x1B[0;37m"},
    };
    for (const auto& c : cases) {
        Statement statement{};
        AppendSgrChange(statement, c.from, c.to);
        EXPECT_EQ(Bytes(statement), c.expected) << c.name;
    }
}

TEST(BlankRunRule, ShortRunsAreSpacesLongRunsSkipAndColouredRunsAlwaysSkip) {
    const Attributes on_black = kBrightRed;
    const Attributes on_blue = kBrightWhiteOnBlue;
    const Attributes on_unknown = kAnythingInForce;
    const struct {
        const Attributes* in_force;
        std::uint16_t count;
        const char* expected;
    } cases[] = {
        {&on_black, 0, ""},        {&on_black, 1, " "},         {&on_black, 4, "    "},
        {&on_black, 5, "\x1B[5C"}, {&on_black, 74, "\x1B[74C"}, {&on_blue, 1, "\x1B[1C"},
        {&on_blue, 2, "\x1B[2C"},  {&on_blue, 33, "\x1B[33C"},  {&on_unknown, 1, "\x1B[1C"},
    };
    for (const auto& c : cases) {
        Statement statement{};
        AppendBlankRun(statement, *c.in_force, c.count);
        EXPECT_EQ(Bytes(statement), c.expected) << c.count;
    }
}

TEST(AnsiLiteral, SgrInsideALiteralUpdatesWhatIsInForce) {
    Attributes in_force = kBrightRed;
    Statement statement{};
    AppendAnsiLiteral(statement, in_force, "  \x1B[0;36m");
    EXPECT_TRUE(SameAttributes(in_force, kCyan));
    AppendAnsiLiteral(statement, in_force, "\x1B[40m\x1B[2J\x1B[2C\x1B[1;30m");
    EXPECT_TRUE(SameAttributes(in_force, (Attributes{kSgrBlack, kSgrBlack, true})));
    AppendAnsiLiteral(statement, in_force, " \x1B[0m");
    EXPECT_TRUE(SameAttributes(in_force, (Attributes{kSgrWhite, kSgrBlack, false})));
    EXPECT_EQ(Bytes(statement), "  \x1B[0;36m\x1B[40m\x1B[2J\x1B[2C\x1B[1;30m \x1B[0m");
}

}  // namespace
