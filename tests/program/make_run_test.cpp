// `make run` on an 80x25 terminal, with a build and a copy of demo/ of its own: after the
// credits, the whole bulletin from its title row down, and the exit status on the last row
// in the terminal's own colours, with nothing of the build in sight.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/program_run.h"
#include "support/terminal.h"

namespace {

TEST(MakeRun, ShowsTheBulletinFromItsTitleRowAndTheExitStatusBelowIt) {
    support::TempDir dir;
    std::filesystem::copy(CORVATH_SOURCE_DIR "/demo/CORVATH1.CFG", dir.file("CORVATH1.CFG"));
    support::TerminalRunOptions options;
    options.argv = {"make", "-C", CORVATH_SOURCE_DIR, "--no-print-directory", "run",
                    "BUILD=" + dir.file("build"), "DEMO=" + dir.path, "JOBS=4"};
    options.extra_environment = {"TERM=xterm"};
    options.timeout_ms = 180000;
    const auto run = support::RunInTerminal(options);
    ASSERT_TRUE(run.exited) << run.output;
    ASSERT_EQ(run.exit_status, 0) << run.output;

    const support::Screen bulletin =
        support::DecodeScreen(support::Cp437ToUtf8(support::ReadFile(dir.file("bulletins/TODAY.ANS"))));
    ASSERT_NE(bulletin.row_text(1).find("Corvathjester programmed by"), std::string::npos);
    for (int row = 1; row <= 24; ++row) {
        EXPECT_EQ(run.screen.row_text(row), bulletin.row_text(row)) << "row " << row;
    }
    EXPECT_EQ(run.screen.row_text(25), "corvath1 exit status: 0" + std::string(57, ' '));
    for (int column = 1; column <= 23; ++column) {
        EXPECT_EQ(run.screen.at(column, 25).fg, -1) << column;
        EXPECT_EQ(run.screen.at(column, 25).bg, -1) << column;
    }
}

}  // namespace
