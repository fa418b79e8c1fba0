// Whole runs with the credits on a real pseudo-terminal. Each takes the credits' eleven
// seconds; they carry the label "slow".
#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>
#include <thread>

#include "bulletin/render.h"
#include "program/terminal_checks.h"

namespace {

using namespace terminal_tests;

TEST(CreditsOnTerminal, CompleteRunLeavesTheFinalPictureAndIgnoresKeys) {
    support::TempDir dir;
    WriteConfiguration(dir);
    auto options = Options(dir.path);
    options.keys = {{2000, "hello\r"}, {5000, "q"}, {7000, " \x1B"}};
    const long long started = NowMs();
    const auto run = support::RunInTerminal(options);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exit_status, 0);
    ExpectFinalCreditsScreen(run.screen, kCursorOnTheLineBelowTheCredits);
    EXPECT_TRUE(run.echo_on_after);
    // The waits alone set the pace: 10.75 s from the first write to the end.
    const int duration = run.last_output_ms - run.first_output_ms;
    EXPECT_GE(duration, 6750) << "the final 4 s wait comes after the last write";
    EXPECT_GE(run.last_output_ms, 10750);
    EXPECT_LE(run.last_output_ms, 12500);
    // Both files were complete before the first byte reached the terminal: the credits'
    // clear is the first thing drawn, and the plain file was last written before it (give or
    // take the coarse file clock and the harness's own start).
    EXPECT_TRUE(run.output.starts_with("\x1B[2J"))
        << "something reached the terminal before the credits";
    ExpectCompleteBulletins(dir);
    EXPECT_LE(ModifiedMs(dir.file("b/TODAY.ASC")), started + run.first_output_ms + 500);
}

TEST(CreditsOnTerminal, CtrlCOneSecondInEndsAtTheNextWrite) {
    support::TempDir dir;
    WriteConfiguration(dir);
    auto options = Options(dir.path);
    options.keys = {{1000, "\x03"}};
    const auto run = support::RunInTerminal(options);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exit_status, 255);
    EXPECT_LT(run.last_output_ms, 2000) << "the run must end at the next write";
    // The terminal's own output processing may add a CR to the line end.
    EXPECT_TRUE(std::regex_search(run.output, std::regex("\\^C\r+\n\x1B\\[0m$")))
        << "nothing is drawn after ^C";
    EXPECT_TRUE(run.echo_on_after);
    EXPECT_EQ(support::ReadFile(dir.file("b/TODAY.ASC")).size(), 1873u + 14u);
}

TEST(CreditsOnTerminal, CtrlCDuringTheLastWaitLetsItFinish) {
    support::TempDir dir;
    WriteConfiguration(dir);
    auto options = Options(dir.path);
    options.keys = {{8500, "\x03"}};
    const auto run = support::RunInTerminal(options);
    EXPECT_EQ(run.exit_status, 255);
    EXPECT_GE(run.last_output_ms, 10500);
    auto expected = kCreditsPicture;
    expected.push_back({59, 24, "^C", 9});
    for (const auto& mismatch : ScreenMismatches(run.screen, expected)) ADD_FAILURE() << mismatch;
    EXPECT_TRUE(run.echo_on_after);
}

TEST(CreditsOnTerminal, ConfigurationRemovedDuringTheCreditsBringsTheNotice) {
    support::TempDir dir;
    WriteConfiguration(dir);
    std::thread remover([&dir] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ::unlink(dir.file("CORVATH1.CFG").c_str());
    });
    const auto run = support::RunInTerminal(Options(dir.path));
    remover.join();
    EXPECT_EQ(run.exit_status, 0);
    for (const auto& mismatch : ScreenMismatches(run.screen, kNotice)) ADD_FAILURE() << mismatch;
    EXPECT_GE(run.last_output_ms, 13700) << "credits, then the notice's three seconds";
    EXPECT_TRUE(support::FileExists(dir.file("b/TODAY.ANS")));
}

}  // namespace
