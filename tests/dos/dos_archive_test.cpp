// The DOS archive as a sysop meets it: unpacked into a directory that is not C:\BBS, and the
// README's first steps run there; the first run plays the credits and writes both bulletins.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "dosbox_session.h"
#include "support/linux_build.h"
#include "support/readme_blocks.h"
#include "support/release_archive.h"

namespace {

using dos_tests::DosSession;
using dos_tests::Then;

TEST(DosArchive, TheReadmesFirstStepsWriteTheBulletinsOfTheLinuxBuild) {
    DosSession dos;
    support::UnpackReleaseArchive(CORVATH_SOURCE_DIR "/packaging/dos/build-zip.sh",
                                  DOS_PROGRAMS_DIR "/CORVATH1.EXE", dos.file("BOARD"));
    ASSERT_TRUE(support::FileExists(dos.file("BOARD/SAMPLE.CFG")));
    ASSERT_FALSE(support::FileExists(dos.file("BOARD/CORVATH1.CFG")))
        << "unpacking a release over the board's directory would overwrite the sysop's own";

    std::vector<std::string> steps = {"SETDATE 2024 2 29", "CD \\BOARD"};
    for (const auto& line : support::ReadmeBlock(CORVATH_SOURCE_DIR "/README.md",
                                                 "## The first configuration", "### MS-DOS")) {
        if (!line.starts_with("EDIT ")) steps.push_back(line);
    }
    dos.Run(Then(steps, {"CD \\"}));

    support::TempDir linux_dir;
    std::filesystem::copy_file(dos.file("BOARD/SAMPLE.CFG"), linux_dir.file("CORVATH1.CFG"));
    std::filesystem::create_directory(linux_dir.file("DISPLAY"));
    const auto linux_run =
        support::RunLinuxBuild(CORVATH_BINARY, linux_dir.path, "2024-02-29 12:00:00");
    ASSERT_EQ(linux_run.exit_status, 0);
    for (const char* name : {"DISPLAY/TODAY.ANS", "DISPLAY/TODAY.ASC"}) {
        ASSERT_TRUE(support::FileExists(dos.file(std::string("BOARD/") + name))) << name;
        EXPECT_EQ(support::ReadFile(dos.file(std::string("BOARD/") + name)),
                  support::ReadFile(linux_dir.file(name)))
            << name;
    }
}

// The README's nightly batch lines (README.TXT gives the same), with the board's directory
// in place of C:\BBS, on a night without the bulletin directory: the failure's line must be
// in CORVATH1.LOG, and IF ERRORLEVEL after them must see its status.
TEST(DosArchive, TheReadmesNightlyLinesKeepTheFailureInTheLog) {
    DosSession dos;
    support::UnpackReleaseArchive(CORVATH_SOURCE_DIR "/packaging/dos/build-zip.sh",
                                  DOS_PROGRAMS_DIR "/CORVATH1.EXE", dos.file("BOARD"));
    std::filesystem::copy_file(dos.file("BOARD/SAMPLE.CFG"), dos.file("BOARD/CORVATH1.CFG"));
    const std::string readme_txt =
        support::ReadFile(CORVATH_SOURCE_DIR "/packaging/dos/README.TXT");
    std::vector<std::string> night;
    for (const auto& line : support::ReadmeBlock(CORVATH_SOURCE_DIR "/README.md", "## Every night",
                                                 "### MS-DOS: a batch file")) {
        EXPECT_NE(readme_txt.find("     " + line + "\n"), std::string::npos)
            << "README.TXT lacks " << line;
        night.push_back(line == "CD \\BBS" ? "CD \\BOARD" : line);
    }
    dos.Run(Then(Then(night, {"CD \\"}), DosSession::RecordExitStatus("NITE")));
    EXPECT_EQ(dos.ExitStatus("NITE"), 3);
    ASSERT_TRUE(support::FileExists(dos.file("BOARD/CORVATH1.LOG")));
    const std::string log = support::ReadFile(dos.file("BOARD/CORVATH1.LOG"));
    EXPECT_TRUE(
        std::regex_match(log, std::regex("Runtime error 003 at [0-9A-F]{4}:[0-9A-F]{4}\\.\r\n")))
        << log;
}

}  // namespace
