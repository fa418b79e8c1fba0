// A whole run of corvath1.exe under wine on a pseudo-terminal, with the credits' eleven
// seconds; it carries the label "slow".
#include <gtest/gtest.h>

#include <chrono>

#include "bulletin/render.h"
#include "program/terminal_checks.h"
#include "wine_run.h"

namespace {

using namespace terminal_tests;

TEST(ExeCreditsOnTerminal, CompleteRunLeavesTheFinalPictureAndTypedKeysDoNotShow) {
    support::TempDir dir;
    WriteConfiguration(dir);
    auto options = wine_tests::ExeOnTerminal(dir.path);
    // Typed during the credits, however long wine took to start.
    options.keys = {{2000, "hello\r", "Corvathjester"},
                    {5000, "q", "Corvathjester"},
                    {7000, "zap ", "Corvathjester"}};
    const auto start = std::chrono::steady_clock::now();
    const auto run = support::RunInTerminal(options);
    const auto elapsed_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count();
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exit_status, 0);
    // Any key that showed would be a cell of its own on this otherwise exact picture.
    ExpectFinalCreditsScreen(run.screen, kCursorAfterTheCredits);
    EXPECT_TRUE(run.echo_on_after);
    // The waits set the pace: 10.75 s from the first drawing to the end, however long wine
    // took to start. On a loaded machine the drawing between them takes seconds more, but no
    // wait lasts twice its time.
    EXPECT_GE(elapsed_ms - run.first_output_ms, 10750);
    EXPECT_LT(elapsed_ms - run.first_output_ms, 2 * 10750);
    ExpectCompleteBulletins(dir);
}

}  // namespace
