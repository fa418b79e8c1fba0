// The credits against a recording console: every operation in order, and the final screen.
#include "console/credits.h"
#include "console/credits_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/recording_console.h"

namespace {

using recording::Operation;

struct Pair {
    const char* a;
    int a_colour;
    const char* b;
    int b_colour;
    std::string a_eraser, b_eraser;
};

struct Position {
    int column, row;
};

// Where A and B are drawn in step s (1 to 39) of each phase.
Position PhaseOneA(int s) {
    return s == 1 ? Position{1, 1} : s <= 11 ? Position{1, s - 1} : Position{s - 10, 11};
}
Position PhaseOneB(int s) {
    return s == 1 ? Position{59, 2} : s <= 11 ? Position{59, s} : Position{70 - s, 12};
}
Position PhaseTwoA(int s) {
    return s == 1 ? Position{1, 23} : s <= 10 ? Position{1, 25 - s} : Position{s - 9, 14};
}
Position PhaseTwoB(int s) {
    return s == 1 ? Position{63, 24} : s <= 10 ? Position{63, 26 - s} : Position{73 - s, 15};
}

void ExpectDraw(std::vector<Operation>& ops, Position at, int colour, const std::string& text) {
    ops.push_back(recording::Op("move", at.column, at.row));
    ops.push_back(recording::Op("colour", colour));
    ops.push_back(recording::Op("write", 0, 0, text));
}

void ExpectPhase(std::vector<Operation>& ops, const Pair& pair, Position (*a_at)(int),
                 Position (*b_at)(int)) {
    for (int s = 1; s <= 39; ++s) {
        ExpectDraw(ops, a_at(s), pair.a_colour, pair.a);
        ExpectDraw(ops, b_at(s), pair.b_colour, pair.b);
        ops.push_back(recording::Op("wait", 75));
        // Erasers are written without a colour of their own.
        ops.push_back(recording::Op("move", a_at(s).column, a_at(s).row));
        ops.push_back(recording::Op("write", 0, 0, pair.a_eraser));
        ops.push_back(recording::Op("move", b_at(s).column, b_at(s).row));
        ops.push_back(recording::Op("write", 0, 0, pair.b_eraser));
    }
}

const Pair kPhaseOne = {"Corvathjester ver 1.0", 9,
                        "Programmed  18 Feb 95", 11,
                        std::string(21, ' '),    std::string(21, ' ')};
const Pair kPhaseTwo = {"By Dunmore K. Vasel", 2, "a.k.a. \"Quorly\"", 10, std::string(19, ' '),
                        std::string(17, ' ')};

TEST(Credits, OperationsFollowThePathsAndPauses) {
    recording::Reset();
    ShowCredits();
    std::vector<Operation> expected = {recording::Op("clear")};
    ExpectPhase(expected, kPhaseOne, PhaseOneA, PhaseOneB);
    ExpectDraw(expected, {30, 11}, 9, kPhaseOne.a);
    ExpectDraw(expected, {30, 12}, 11, kPhaseOne.b);
    ExpectPhase(expected, kPhaseTwo, PhaseTwoA, PhaseTwoB);
    ExpectDraw(expected, {31, 14}, 2, kPhaseTwo.a);
    ExpectDraw(expected, {33, 15}, 10, kPhaseTwo.b);
    expected.push_back(recording::Op("wait", 900));
    ExpectDraw(expected, {31, 20}, 15, "Special Thanks to");
    ExpectDraw(expected, {21, 22}, 9, "My wife Elswindra for being so patient");
    ExpectDraw(expected, {21, 23}, 9, "My friends Dorvy and Ruk for the ideas");
    ExpectDraw(expected, {21, 24}, 9, "Tavin Marrowby for being so darn funny");
    expected.push_back(recording::Op("wait", 4000));

    const auto& actual = recording::TheConsole().operations;
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(actual[i], expected[i]) << "operation " << i;
    }
    int waited = 0;
    for (const auto& op : actual) waited += op.kind == "wait" ? op.a : 0;
    EXPECT_EQ(waited, 10750);
}

TEST(Credits, FinalPictureAloneRemainsWithTheCursorAfterTheLastLine) {
    recording::Reset();
    ShowCredits();
    const auto& console = recording::TheConsole();
    std::vector<std::string> want(25, std::string(80, ' '));
    for (const ScreenText& line : kCreditsPicture) {
        want[line.row - 1].replace(line.column - 1, line.text.size(), line.text);
        for (std::size_t i = 0; i < line.text.size(); ++i) {
            EXPECT_EQ(console.screen[line.row - 1][line.column - 1 + i].colour, line.pc_colour)
                << line.text;
        }
    }
    for (int row = 0; row < 25; ++row) {
        std::string got;
        for (const auto& cell : console.screen[row]) got += cell.ch;
        EXPECT_EQ(got, want[row]) << "row " << row + 1;
    }
    EXPECT_EQ(console.column, 59);
    EXPECT_EQ(console.row, 24);
    EXPECT_EQ(console.colour, 9);
    EXPECT_FALSE(console.wrapped_or_scrolled) << "a text reached column 80";
}

TEST(Credits, WithoutAConsoleNothingIsDrawnAndNothingWaits) {
    recording::Reset();
    recording::TheConsole().present = false;
    ShowCredits();
    EXPECT_TRUE(recording::TheConsole().operations.empty());
}

}  // namespace
