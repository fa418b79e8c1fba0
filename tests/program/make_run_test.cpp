// `make run` on an 80x25 terminal, as the README gives it, at the top of a fresh copy of the
// source tree with its default build and demo folders: after the credits, the whole bulletin
// from its title row down, and the exit status on the last row in the terminal's own colours,
// with nothing of the build in sight.
#include <gtest/gtest.h>

#include "support/program_run.h"
#include "support/terminal.h"

namespace {

TEST(MakeRun, ShowsTheBulletinFromItsTitleRowAndTheExitStatusBelowIt) {
    support::TempDir dir;
    const std::string tree = dir.file("tree");
    support::ProgramRunOptions copy;
    copy.argv = {CORVATH_SOURCE_DIR "/tests/support/fresh_copy.sh", CORVATH_SOURCE_DIR, tree};
    const auto copied = support::RunProgram(copy);
    ASSERT_EQ(copied.exit_status, 0) << copied.standard_error;
    support::TerminalRunOptions options;
    // From a shell, not from inside the make that runs the tests.
    options.argv = {"env", "-u", "MAKEFLAGS", "-u", "MFLAGS", "-u", "MAKELEVEL", "make", "run"};
    options.working_directory = tree;
    options.extra_environment = {"TERM=xterm"};
    options.timeout_ms = 180000;
    const auto run = support::RunInTerminal(options);
    ASSERT_TRUE(run.exited) << run.output;
    ASSERT_EQ(run.exit_status, 0) << run.output;

    const std::string ansi = support::ReadFile(tree + "/demo/bulletins/TODAY.ANS");
    const support::Screen bulletin = support::DecodeScreen(support::Cp437ToUtf8(ansi));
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
