// corvath1.exe under wine on a pseudo-terminal. Wine draws its console buffer onto the
// terminal with sequences of its own, so the screens are compared as libvterm reads them
// back, never as bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "bulletin/render.h"
#include "program/terminal_checks.h"
#include "support/linux_build.h"
#include "wine_run.h"

namespace {

using namespace terminal_tests;
using wine_tests::ExeOnTerminal;

struct TimedRun {
    support::TerminalRun run;
    int elapsed_ms;
};

// Wine writes nothing when the last wait ends, so the length of a run is taken outside.
TimedRun RunTimed(const support::TerminalRunOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    TimedRun timed{support::RunInTerminal(options), 0};
    timed.elapsed_ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now() - start)
                                            .count());
    return timed;
}

void ExpectScreen(const support::Screen& screen, const std::vector<Text>& texts) {
    for (const auto& mismatch : ScreenMismatches(screen, texts)) ADD_FAILURE() << mismatch;
}

TEST(ExeOnTerminal, NoticeShowsInLightRedForThreeSecondsAndWritesNothing) {
    support::TempDir dir;
    std::filesystem::create_directory(dir.file("b"));
    const auto [run, elapsed_ms] = RunTimed(ExeOnTerminal(dir.path));
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exit_status, 0);
    ExpectScreen(run.screen, kNotice);
    EXPECT_EQ(run.screen.cursor_column, 47);
    EXPECT_EQ(run.screen.cursor_row, 13);
    // Measured from the first drawing: wine may take seconds to start on a loaded machine.
    EXPECT_GE(elapsed_ms - run.first_output_ms, 2950) << "the notice must stay three seconds";
    EXPECT_LT(elapsed_ms - run.first_output_ms, 2 * 3000) << "but not twice that";
    EXPECT_TRUE(run.echo_on_after);
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("b")));
}

// The console and standard output are one here: the failure message arrives as the system
// writes it, its CR LF a line break, and nothing else is drawn.
TEST(ExeOnTerminal, FailureMessageEndsItsLineAndNothingElseIsDrawn) {
    support::TempDir dir;
    support::WriteFile(dir.file("CORVATH1.CFG"), "nosuch\r\nTODAY\r\nfooter\r\n");
    const auto run = support::RunInTerminal(ExeOnTerminal(dir.path));
    EXPECT_EQ(run.exit_status, 3);
    const auto linux_run = support::RunLinuxBuild(CORVATH_BINARY, dir.path);
    ASSERT_EQ(linux_run.exit_status, 3);
    const std::string message =
        linux_run.standard_output.substr(0, linux_run.standard_output.size() - 2);
    EXPECT_EQ(run.screen.row_text(1), message + std::string(80 - message.size(), ' '));
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(run.screen.row_text(row), std::string(80, ' '));
    EXPECT_EQ(run.screen.cursor_column, 1);
    EXPECT_EQ(run.screen.cursor_row, 2);
}

// A Ctrl-C never shortens a wait: "^C" follows once the notice's three seconds are over. The
// key comes a second after the notice shows, however long wine took to start.
TEST(ExeOnTerminal, CtrlCDuringTheNoticeEndsTheRunWithStatus255AfterTheWait) {
    support::TempDir dir;
    auto options = ExeOnTerminal(dir.path);
    options.keys = {{1000, "\x03", "MISSING OR BAD"}};
    const auto [run, elapsed_ms] = RunTimed(options);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exit_status, 255);
    auto expected = kNotice;
    expected.push_back({47, 13, "^C", 12});
    ExpectScreen(run.screen, expected);
    EXPECT_EQ(run.screen.cursor_column, 1);
    EXPECT_EQ(run.screen.cursor_row, 14);
    EXPECT_GE(elapsed_ms - run.first_output_ms, 2950);
    EXPECT_TRUE(run.echo_on_after);
}

// Ctrl-C one second into the credits: "^C" right after the last text drawn, nothing drawn
// after it, and both bulletin files complete.
TEST(ExeOnTerminal, CtrlCDuringTheCreditsEndsThemAtTheNextWrite) {
    support::TempDir dir;
    WriteConfiguration(dir);
    auto options = ExeOnTerminal(dir.path);
    options.keys = {{1000, "\x03", "Corvathjester"}};
    const auto [run, elapsed_ms] = RunTimed(options);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exit_status, 255);
    ASSERT_GE(run.typed_ms.at(0), 0) << "the credits never showed";
    EXPECT_LT(elapsed_ms - run.typed_ms[0], 2000) << "the run must end at the next write";
    ASSERT_EQ(run.screen.cursor_column, 1) << "a line break follows the ^C";
    // A text drawn up to column 79 leaves the cursor in column 80, and the "C" wraps.
    const std::string drawn = support::TextAboveCursor(run.screen);
    EXPECT_TRUE(drawn.ends_with("^C")) << drawn.substr(drawn.size() < 160 ? 0 : drawn.size() - 160);
    EXPECT_EQ(run.screen.row_text(20), std::string(80, ' ')) << "the credits went on";
    EXPECT_TRUE(run.echo_on_after);
    ExpectCompleteBulletins(dir);
}

}  // namespace
