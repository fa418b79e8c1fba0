// The configuration notice on a real pseudo-terminal, and Ctrl-C during it.
#include <gtest/gtest.h>

#include <csignal>
#include <regex>

#include "program/terminal_support.h"

namespace {

using namespace terminal_tests;

// The run then ends the notice's line, so that the shell's prompt starts on the row below.
TEST(NoticeOnTerminal, ShowsTwoLinesInLightRedForThreeSeconds) {
    support::TempDir dir;
    const auto run = support::RunInTerminal(Options(dir.path));
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exit_status, 0);
    for (const auto& mismatch : ScreenMismatches(run.screen, kNotice)) ADD_FAILURE() << mismatch;
    EXPECT_EQ(run.screen.cursor_column, 1);
    EXPECT_EQ(run.screen.cursor_row, 14);
    EXPECT_GE(run.last_output_ms, 2900) << "the notice must stay three seconds";
    EXPECT_LE(run.last_output_ms - run.first_output_ms, 3800);
    EXPECT_TRUE(run.echo_on_after);
}

// Ctrl-C never shortens a wait: "^C" follows once the notice's three seconds are over.
TEST(NoticeOnTerminal, CtrlCEndsTheRunWithStatus255AfterTheWait) {
    support::TempDir dir;
    auto options = Options(dir.path);
    options.keys = {{1000, "\x03"}};
    const auto run = support::RunInTerminal(options);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exit_status, 255);
    auto expected = kNotice;
    expected.push_back({47, 13, "^C", 12});
    for (const auto& mismatch : ScreenMismatches(run.screen, expected)) ADD_FAILURE() << mismatch;
    // One line break after "^C", and no second one for the end of the run.
    EXPECT_EQ(run.screen.cursor_column, 1);
    EXPECT_EQ(run.screen.cursor_row, 14);
    EXPECT_GE(run.last_output_ms, 2900);
    EXPECT_TRUE(run.echo_on_after) << "the terminal must be restored";
}

// Ctrl-\ kills the program with SIGQUIT; the terminal must still come back usable.
TEST(NoticeOnTerminal, FatalSignalRestoresTheTerminalAndKillsWithThatSignal) {
    support::TempDir dir;
    auto options = Options(dir.path);
    options.keys = {{800, "\x1C"}};
    const auto run = support::RunInTerminal(options);
    EXPECT_FALSE(run.exited);
    EXPECT_EQ(run.term_signal, SIGQUIT);
    EXPECT_LT(run.last_output_ms, 2500);
    EXPECT_TRUE(run.echo_on_after);
}

// The console draws on the terminal itself: standard output, redirected, stays empty.
TEST(NoticeOnTerminal, DrawsOnTheTerminalNotOnStandardOutput) {
    support::TempDir dir;
    auto options = Options(dir.path);
    options.argv = {"/bin/sh", "-c", "exec " + ProgramBinary() + " > stdout.txt"};
    const auto run = support::RunInTerminal(options);
    EXPECT_EQ(run.exit_status, 0);
    for (const auto& mismatch : ScreenMismatches(run.screen, kNotice)) ADD_FAILURE() << mismatch;
    EXPECT_EQ(support::ReadFile(dir.file("stdout.txt")), "");
}

// A failed run on a terminal: the message arrives through standard output alone, and the
// terminal, quieted at start, is given back.
TEST(NoticeOnTerminal, FailureDrawsNothingAndRestoresTheTerminal) {
    support::TempDir dir;
    support::WriteFile(dir.file("CORVATH1.CFG"), "missing\r\nTODAY\r\nfooter\r\n");
    const auto run = support::RunInTerminal(Options(dir.path));
    EXPECT_EQ(run.exit_status, 3);
    EXPECT_TRUE(std::regex_match(
        run.output, std::regex("Runtime error 003 at [0-9A-F]{4}:[0-9A-F]{4}\\.\r+\n")))
        << run.output;
    EXPECT_TRUE(run.echo_on_after);
}

// A program started in a process group of its own (as with "&" in an interactive shell)
// must not touch the terminal, which would stop it.
TEST(NoticeOnTerminal, BackgroundRunDrawsNothingAndDoesNotWait) {
    support::TempDir dir;
    WriteConfiguration(dir);
    auto options = Options(dir.path);
    // The session leader cannot leave its group, so a child of it does.
    options.argv = {
        "perl", "-e",
        "if (my $pid = fork) { waitpid($pid, 0); exit($? >> 8) } setpgrp(0, 0); exec @ARGV",
        ProgramBinary()};
    const auto run = support::RunInTerminal(options);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.output, "");
    EXPECT_TRUE(support::FileExists(dir.file("b/TODAY.ASC")));
}

}  // namespace
