#pragma once
// Checks shared by the tests that play the credits on a pseudo-terminal, on every platform.
#include <gtest/gtest.h>

#include "bulletin/render.h"
#include "program/terminal_support.h"

namespace terminal_tests {

// The credits' final picture and nothing else, with the cursor just after the last line.
inline void ExpectFinalCreditsScreen(const support::Screen& screen) {
    for (const auto& mismatch : ScreenMismatches(screen, kCreditsPicture)) ADD_FAILURE() << mismatch;
    EXPECT_EQ(screen.cursor_column, 59);
    EXPECT_EQ(screen.cursor_row, 24);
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
