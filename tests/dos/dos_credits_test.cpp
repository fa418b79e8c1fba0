// Complete runs of the DOS build in DOSBox, each with the credits' eleven seconds: the
// bulletin files against the Linux build's, byte for byte, and the credits' final screen.
#include <gtest/gtest.h>

#include <cstdio>

#include <filesystem>
#include <future>

#include "dosbox_session.h"
#include "support/linux_build.h"

namespace {

using dos_tests::DosSession;
using dos_tests::Then;
using support::RunLinuxBuild;

struct BulletinCase {
    const char* label;
    int year, month, day;
    std::string configuration;
    std::vector<std::string> directories;  // to create first, as DOS spells them
    std::vector<std::string> files;        // that the run must write
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const BulletinCase& c, std::ostream* out) { *out << c.label; }

std::string HostPath(std::string dos_path) {
    for (char& c : dos_path) {
        if (c == '\\') c = '/';
    }
    return dos_path;
}

std::string DateText(const BulletinCase& c) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
    return text;
}

// Writes the bulletin with both builds on the case's date and compares every file.
void ExpectSameBulletins(const BulletinCase& c) {
    support::TempDir linux_dir;
    DosSession dos;
    for (const std::string& root : {linux_dir.path, dos.file("")}) {
        support::WriteFile(root + "/CORVATH1.CFG", c.configuration);
        for (const auto& directory : c.directories) {
            std::filesystem::create_directories(root + "/" + HostPath(directory));
        }
    }
    const auto linux_run = RunLinuxBuild(CORVATH_BINARY, linux_dir.path, DateText(c) + " 12:00:00");
    ASSERT_EQ(linux_run.exit_status, 0) << linux_run.standard_output;

    dos.Run(Then({"SETDATE " + std::to_string(c.year) + " " + std::to_string(c.month) + " " +
                      std::to_string(c.day),
                  "CORVATH1.EXE > OUT.TXT"},
                 DosSession::RecordExitStatus("ST")));
    EXPECT_EQ(dos.ExitStatus("ST"), 0);
    EXPECT_EQ(support::ReadFile(dos.file("OUT.TXT")), "");
    for (const auto& name : c.files) {
        const std::string path = HostPath(name);
        ASSERT_TRUE(support::FileExists(dos.file(path))) << name;
        EXPECT_EQ(support::ReadFile(dos.file(path)), support::ReadFile(linux_dir.file(path))) << name;
    }
}

class DosBulletins : public testing::TestWithParam<BulletinCase> {};

TEST_P(DosBulletins, MatchTheLinuxBuildByteForByte) { ExpectSameBulletins(GetParam()); }

const std::string kLongFooter = "\x1B[1;33m" + std::string(300, '*');

INSTANTIATE_TEST_SUITE_P(
    Cases, DosBulletins,
    testing::Values(
        BulletinCase{"LeapDay", 2024, 2, 29, "BBS\r\nTODAY\r\nCall us at 555-0100, 24 hours a day!\r\n",
                     {"BBS"}, {"BBS\\TODAY.ANS", "BBS\\TODAY.ASC"}},
        // Nested directories in DOS spelling, an eight-letter name, CR-only line ends and a
        // footer that is cut at 255 characters, escape sequence included.
        BulletinCase{"NewYearNestedLongFooter", 2025, 1, 1, "BBS\\DISPLAY\rBULLETIN\r" + kLongFooter + "\r",
                     {"BBS\\DISPLAY"}, {"BBS\\DISPLAY\\BULLETIN.ANS", "BBS\\DISPLAY\\BULLETIN.ASC"}},
        // An empty footer and an end-of-file byte right after the name.
        BulletinCase{"YearEndNoFooter", 2023, 12, 31, "OUT\r\nNEWS\x1A" "ignored\r\n",
                     {"OUT"}, {"OUT\\NEWS.ANS", "OUT\\NEWS.ASC"}}),
    [](const auto& test) { return std::string(test.param.label); });

// Only 79 characters of a path reach DOS: here that leaves out the extension, so both
// renditions go to one file and the plain one, written last, is what stays.
TEST(DosPaths, AreCutAt79Characters) {
    const std::string directory = "DIR00001\\DIR00002\\DIR00003\\DIR00004\\DIR00005\\DIR00006\\DIR00007\\DIR0008";
    ASSERT_EQ(directory.size() + 1 + 8, 79u);
    support::TempDir linux_dir;
    DosSession dos;
    for (const std::string& root : {linux_dir.path, dos.file("")}) {
        support::WriteFile(root + "/CORVATH1.CFG", directory + "\r\nTODAYXYZ\r\nfooter\r\n");
        std::filesystem::create_directories(root + "/" + HostPath(directory));
    }
    ASSERT_EQ(RunLinuxBuild(CORVATH_BINARY, linux_dir.path, "2024-07-04 12:00:00").exit_status, 0);
    dos.Run(Then({"SETDATE 2024 7 4", "CORVATH1.EXE"}, DosSession::RecordExitStatus("ST")));
    EXPECT_EQ(dos.ExitStatus("ST"), 0);
    const std::string folder = "/" + HostPath(directory) + "/";
    EXPECT_EQ(support::ReadFile(dos.file(folder + "TODAYXYZ")), support::ReadFile(linux_dir.file(folder + "TODAYXYZ.ASC")));
    EXPECT_FALSE(support::FileExists(dos.file(folder + "TODAYXYZ.ANS")));
}

// The screen is painted blinking yellow on blue first: the credits must take that background
// for every cell, without the blink, and end as the Linux build's do on a terminal.
TEST(DosCredits, LeaveTheFinalPictureInTheStartingBackground) {
    constexpr char kConfiguration[] = "BBS\r\nTODAY\r\nfooter\r\n";
    support::TempDir linux_dir;
    support::WriteFile(linux_dir.file("CORVATH1.CFG"), kConfiguration);
    std::filesystem::create_directory(linux_dir.file("BBS"));
    auto linux_run = std::async(std::launch::async, [&] { return dos_tests::RunLinuxBuildOnTerminal(linux_dir.path); });

    DosSession dos;
    support::WriteFile(dos.file("CORVATH1.CFG"), kConfiguration);
    std::filesystem::create_directory(dos.file("BBS"));
    dos.Run(Then({"SCREEN PAINT 9Eh", "CORVATH1.EXE"}, Then(DosSession::RecordExitStatus("ST"), {"SCREEN DUMP"})));
    EXPECT_EQ(dos.ExitStatus("ST"), 0);

    const auto terminal = linux_run.get();
    ASSERT_EQ(terminal.exit_status, 0);
    const auto screen = dos.ReadScreen();
    for (const auto& difference : ScreenDifferences(screen, terminal.screen, 1)) {
        ADD_FAILURE() << difference;
    }
    // Just after the last line, where the terminal had it before the run ended that line.
    EXPECT_EQ(screen.cursor_column, 59);
    EXPECT_EQ(screen.cursor_row, 24);
}

}  // namespace
