// The Linux console on a real pseudo-terminal, driven directly.
#include <gtest/gtest.h>

#include <csignal>

#include "program/terminal_support.h"

namespace {

using namespace terminal_tests;

support::TerminalRun Probe(const std::string& mode) {
    support::TempDir dir;
    auto options = Options(dir.path);
    options.argv = {CONSOLE_PROBE, mode};
    return support::RunInTerminal(options);
}

TEST(ConsoleOnTerminal, ColoursAreForegroundsOnlyAndOffScreenMovesAreIgnored) {
    const auto run = Probe("colours");
    ASSERT_EQ(run.exit_status, 0);
    for (int colour = 0; colour < 16; ++colour) {
        const support::Cell& cell = run.screen.at(1 + 2 * colour, 3);
        EXPECT_EQ(cell.ch, U'X') << "colour " << colour;
        EXPECT_EQ(cell.fg, support::PaletteIndexOfPcColour(colour)) << "colour " << colour;
        EXPECT_EQ(cell.bg, -1) << "the terminal's own background stays";
        EXPECT_FALSE(cell.bold);
    }
    EXPECT_EQ(run.screen.at(32, 3).ch, U'Y');
    EXPECT_EQ(run.screen.row_text(5), std::string(80, ' '));
    EXPECT_TRUE(run.screen.row_text(7).starts_with("\u2588\u2502\u2190[31m\u263A "))
        << run.screen.row_text(7);
    EXPECT_TRUE(run.echo_on_after);
}

// The terminal comes back usable whichever fatal signal ends the run, and the program dies
// of that same signal.
TEST(ConsoleOnTerminal, FatalSignalsRestoreTheTerminal) {
    for (const auto& [mode, signal_number] :
         {std::pair{"term", SIGTERM}, {"hup", SIGHUP}, {"abort", SIGABRT}}) {
        const auto run = Probe(mode);
        EXPECT_FALSE(run.exited) << mode;
        EXPECT_EQ(run.term_signal, signal_number) << mode;
        EXPECT_TRUE(run.echo_on_after) << mode;
        EXPECT_EQ(run.screen.row_text(1).substr(0, 5), "drawn") << mode;
    }
}

}  // namespace
