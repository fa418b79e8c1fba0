#pragma once
// Checks shared by the tests that play the credits on a pseudo-terminal, on every platform.
#include <gtest/gtest.h>

#include "bulletin/render.h"
#include "program/terminal_support.h"

namespace terminal_tests {

struct Cursor {
    int column;
    int row;
};
// The credits leave the cursor just after their last line, where Windows and DOS keep it. On
// a POSIX terminal the run then ends that line, so that the shell's prompt starts on its own.
constexpr Cursor kCursorAfterTheCredits = {59, 24};
constexpr Cursor kCursorOnTheLineBelowTheCredits = {1, 25};

// The credits' final picture and nothing else, with the cursor where it is expected.
inline void ExpectFinalCreditsScreen(const support::Screen& screen, Cursor cursor) {
    for (const auto& mismatch : ScreenMismatches(screen, kCreditsPicture)) ADD_FAILURE() << mismatch;
    EXPECT_EQ(screen.cursor_column, cursor.column);
    EXPECT_EQ(screen.cursor_row, cursor.row);
}

// Both bulletin files of the configuration WriteConfiguration writes, complete, for today.
inline void ExpectCompleteBulletins(const support::TempDir& dir) {
    const DailyItem item = render::ItemForToday();
    EXPECT_EQ(support::ReadFile(dir.file("b/TODAY.ANS")),
              render::Ansi(item, render::Footer(kTerminalFooter)));
    EXPECT_EQ(support::ReadFile(dir.file("b/TODAY.ASC")),
              render::Plain(item, render::Footer(kTerminalFooter)));
}

}  // namespace terminal_tests
