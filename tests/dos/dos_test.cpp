// The DOS build in DOSBox where a run ends within seconds: the failure message, the
// configuration notice and Ctrl-Break. The Linux build of the same core gives the expected
// output; both run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>

#include "dosbox_session.h"
#include "support/linux_build.h"

namespace {

using dos_tests::DosSession;
using dos_tests::Then;
using support::RunLinuxBuild;

constexpr char kConfiguration[] = "BBS\r\nTODAY\r\nCall us at 555-0100, 24 hours a day!\r\n";

TEST(DosBuild, MissingBulletinDirectoryPrintsTheFailureMessageAndExitsWith3) {
    constexpr char kMissing[] = "NOSUCH\r\nTODAY\r\nfooter\r\n";
    support::TempDir linux_dir;
    support::WriteFile(linux_dir.file("CORVATH1.CFG"), kMissing);
    const auto linux_run = RunLinuxBuild(CORVATH_BINARY, linux_dir.path, "2024-02-29 12:00:00");
    ASSERT_EQ(linux_run.exit_status, 3);

    DosSession dos;
    support::WriteFile(dos.file("CORVATH1.CFG"), kMissing);
    const auto before = dos.Listing();
    dos.Run(Then({"SETDATE 2024 2 29", "CORVATH1.EXE > FAILURE.TXT"}, DosSession::RecordExitStatus("ST")));
    EXPECT_EQ(dos.ExitStatus("ST"), 3);
    // Standard output holds the message and nothing else: the console never writes to it.
    EXPECT_EQ(support::ReadFile(dos.file("FAILURE.TXT")), linux_run.standard_output);
    auto expected = before;
    for (const char* added : {"FAILURE.TXT", "RUN.BAT", "ST3"}) expected.push_back(added);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dos.Listing(), expected) << "no bulletin file may appear";
}

// A configuration with LF line ends: the failure line on standard output as on Linux, and the
// Linux build's line about the line ends on standard error, which is the screen.
TEST(DosBuild, LineFeedLineEndsAreNamedOnTheScreen) {
    constexpr char kLineFeeds[] = "DISPLAY\nTODAY\nfooter\n";
    support::TempDir linux_dir;
    std::filesystem::create_directory(linux_dir.file("DISPLAY"));
    support::WriteFile(linux_dir.file("CORVATH1.CFG"), kLineFeeds);
    const auto linux_run = RunLinuxBuild(CORVATH_BINARY, linux_dir.path);
    ASSERT_EQ(linux_run.exit_status, 3);
    ASSERT_FALSE(linux_run.standard_error.empty());

    DosSession dos;
    std::filesystem::create_directory(dos.file("DISPLAY"));
    support::WriteFile(dos.file("CORVATH1.CFG"), kLineFeeds);
    dos.Run(Then(Then({"SCREEN PAINT 07h", "CORVATH1 > FAILURE.TXT"},
                      DosSession::RecordExitStatus("ST")),
                 {"SCREEN DUMP"}));
    EXPECT_EQ(dos.ExitStatus("ST"), 3);
    EXPECT_EQ(support::ReadFile(dos.file("FAILURE.TXT")), linux_run.standard_output);
    const std::string hint = linux_run.standard_error.substr(0, linux_run.standard_error.size() - 1);
    ASSERT_LE(hint.size(), 79u) << "the line wraps on an 80-column screen";
    const auto screen = dos.ReadScreen();
    EXPECT_EQ(screen.row_text(1), hint + std::string(80 - hint.size(), ' '));
    EXPECT_EQ(screen.row_text(2), std::string(80, ' '));
}

// A directory of the configuration file's name is no configuration file either.
class DosNoConfiguration : public testing::TestWithParam<bool> {};

TEST_P(DosNoConfiguration, WritesNothingAndShowsTheNotice) {
    support::TempDir linux_dir;
    DosSession dos;
    if (GetParam()) {
        std::filesystem::create_directory(linux_dir.file("CORVATH1.CFG"));
        std::filesystem::create_directory(dos.file("CORVATH1.CFG"));
    }
    auto linux_run = std::async(std::launch::async, [&] { return dos_tests::RunLinuxBuildOnTerminal(linux_dir.path); });

    const auto before = dos.Listing();
    dos.Run(Then({"CORVATH1.EXE"}, Then(DosSession::RecordExitStatus("ST"), {"SCREEN DUMP"})));
    EXPECT_EQ(dos.ExitStatus("ST"), 0);
    auto expected = before;
    for (const char* added : {"RUN.BAT", "SCREEN.DMP", "ST0"}) expected.push_back(added);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dos.Listing(), expected);

    const auto terminal = linux_run.get();
    ASSERT_EQ(terminal.exit_status, 0);
    ASSERT_EQ(terminal.screen.row_text(12).substr(30, 18), "CONFIGURATION FILE");
    // DOSBox starts with light grey on black, so the notice keeps a black background.
    const auto screen = dos.ReadScreen();
    for (const auto& difference : ScreenDifferences(screen, terminal.screen, 0)) {
        ADD_FAILURE() << difference;
    }
    // Just after the notice, where the terminal had it before the run ended the line.
    EXPECT_EQ(screen.cursor_column, 47);
    EXPECT_EQ(screen.cursor_row, 13);
}

INSTANTIATE_TEST_SUITE_P(Cases, DosNoConfiguration, testing::Bool(),
                         [](const auto& test) { return std::string(test.param ? "DirectoryOfThatName" : "NoFile"); });

// DOSBox never delivers Ctrl-Break itself: the resident helper issues the interrupt the
// keyboard BIOS (1Bh) or DOS (23h) would, from the timer interrupt.
class DosBreak : public testing::TestWithParam<const char*> {};

TEST_P(DosBreak, DuringTheNoticeWaitEndsTheRunWithCaretCAndStatus255) {
    support::TempDir linux_dir;
    auto linux_run = std::async(std::launch::async, [&] {
        return dos_tests::RunLinuxBuildOnTerminal(linux_dir.path, {{1000, "\x03"}});
    });

    DosSession dos;
    // 18 ticks: about one second into the notice's three.
    dos.Run(Then({std::string("BREAKIN ") + GetParam() + " 18", "CORVATH1.EXE"},
                 Then(DosSession::RecordExitStatus("ST"), {"SCREEN DUMP"})));
    EXPECT_EQ(dos.ExitStatus("ST"), 255);

    const auto terminal = linux_run.get();
    ASSERT_EQ(terminal.exit_status, 255);
    ASSERT_EQ(terminal.screen.row_text(13).substr(32, 16), "MISSING OR BAD^C");
    const auto screen = dos.ReadScreen();
    for (const auto& difference : ScreenDifferences(screen, terminal.screen, 0)) {
        ADD_FAILURE() << difference;
    }
    // The line break after "^C" ends the run's line on both.
    EXPECT_EQ(screen.cursor_column, terminal.screen.cursor_column);
    EXPECT_EQ(screen.cursor_row, terminal.screen.cursor_row);
    EXPECT_FALSE(screen.key_waiting) << "the key typed before the break was left for the shell";
}

TEST_P(DosBreak, DuringTheCreditsStopsThemAfterCompleteBulletins) {
    support::TempDir linux_dir;
    support::WriteFile(linux_dir.file("CORVATH1.CFG"), kConfiguration);
    std::filesystem::create_directory(linux_dir.file("BBS"));
    ASSERT_EQ(RunLinuxBuild(CORVATH_BINARY, linux_dir.path, "2025-10-31 12:00:00").exit_status, 0);

    DosSession dos;
    support::WriteFile(dos.file("CORVATH1.CFG"), kConfiguration);
    std::filesystem::create_directory(dos.file("BBS"));
    dos.Run(Then({"SETDATE 2025 10 31", std::string("BREAKIN ") + GetParam() + " 18", "CORVATH1.EXE"},
                 Then(DosSession::RecordExitStatus("ST"), {"SCREEN DUMP"})));
    EXPECT_EQ(dos.ExitStatus("ST"), 255);
    for (const char* name : {"BBS/TODAY.ANS", "BBS/TODAY.ASC"}) {
        EXPECT_EQ(support::ReadFile(dos.file(name)), support::ReadFile(linux_dir.file(name))) << name;
    }

    const auto screen = dos.ReadScreen();
    // "^C" follows the last text drawn, wrapped with it where that ended in column 79, and
    // the line break after it puts the cursor below.
    ASSERT_EQ(screen.cursor_column, 1);
    const std::string drawn = support::TextAboveCursor(screen);
    EXPECT_TRUE(drawn.ends_with("^C")) << drawn.substr(drawn.size() < 160 ? 0 : drawn.size() - 160);
    EXPECT_EQ(screen.row_text(20), std::string(80, ' ')) << "the credits went on after the break";
    EXPECT_FALSE(screen.key_waiting) << "the key typed before the break was left for the shell";
}

INSTANTIATE_TEST_SUITE_P(Vectors, DosBreak, testing::Values("1Bh", "23h"),
                         [](const auto& test) { return std::string("Int") + std::string(test.param).substr(0, 2); });

}  // namespace
