// The Windows archive as a sysop meets it: unpacked into a folder that is not C:\BBS (with a
// space in its name), the README's first steps run there by cmd, and CORVATH1.CMD started
// from another folder, as a scheduler starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "support/linux_build.h"
#include "support/readme_blocks.h"
#include "support/release_archive.h"
#include "wine_run.h"

namespace {

using support::FileExists;
using support::ReadFile;
using support::TempDir;

constexpr char kFakeTime[] = "2024-02-29 12:00:00";

// The folder as wine's drive Z shows it.
std::string WindowsPath(std::string path) {
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    return "Z:" + path;
}

struct UnpackedArchive {
    TempDir dir;
    std::string board = dir.file("Board Folder");
    UnpackedArchive() {
        support::UnpackReleaseArchive(CORVATH_SOURCE_DIR "/packaging/windows/build-zip.sh",
                                      WINDOWS_EXE, board);
    }
    // CORVATH1.CMD, started by cmd from somewhere else, with a board's argument.
    support::ProgramRun RunCommandFile(const std::string& fake_time = "") const {
        TempDir elsewhere;
        support::ProgramRunOptions options;
        options.argv = wine_tests::WineCommand(
            {"cmd", "/c", WindowsPath(board + "/CORVATH1.CMD"), "node1"}, fake_time);
        options.working_directory = elsewhere.path;
        options.timeout_ms = 30000;
        return support::RunProgram(options);
    }
};

TEST(WindowsArchive, HoldsNoConfigurationSoTheFirstRunOnlyShowsTheNotice) {
    UnpackedArchive archive;
    EXPECT_TRUE(FileExists(archive.board + "/SAMPLE.CFG"));
    EXPECT_FALSE(FileExists(archive.board + "/CORVATH1.CFG"))
        << "unpacking a release over the board's folder would overwrite the sysop's own";
    const auto run = archive.RunCommandFile();
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_EQ(run.standard_error, "corvath1: CORVATH1.CFG: CONFIGURATION FILE MISSING OR BAD\r\n");
}

// The README's steps in the unpacked folder (all but the editor's), then the scheduled run.
TEST(WindowsArchive, TheReadmesFirstStepsWriteTheBulletinsOfTheLinuxBuild) {
    UnpackedArchive archive;
    std::string steps = "@echo off\r\n";
    for (const auto& line : support::ReadmeBlock(CORVATH_SOURCE_DIR "/README.md",
                                                 "## The first configuration", "### Windows")) {
        if (!line.starts_with("notepad ")) steps += line + "\r\n";
    }
    support::WriteFile(archive.board + "/STEPS.CMD", steps);
    support::ProgramRunOptions options;
    options.argv = wine_tests::WineCommand({"cmd", "/c", "STEPS.CMD"}, kFakeTime);
    options.working_directory = archive.board;
    options.timeout_ms = 30000;
    const auto first = support::RunProgram(options);
    ASSERT_EQ(first.exit_status, 0) << steps << first.standard_output << first.standard_error;

    TempDir linux_dir;
    std::filesystem::copy_file(archive.board + "/SAMPLE.CFG", linux_dir.file("CORVATH1.CFG"));
    std::filesystem::create_directory(linux_dir.file("DISPLAY"));
    ASSERT_EQ(support::RunLinuxBuild(CORVATH_BINARY, linux_dir.path, kFakeTime).exit_status, 0);
    for (const char* name : {"DISPLAY/TODAY.ANS", "DISPLAY/TODAY.ASC"}) {
        ASSERT_TRUE(FileExists(archive.board + "/" + name)) << name;
        EXPECT_EQ(ReadFile(archive.board + "/" + name), ReadFile(linux_dir.file(name))) << name;
        std::filesystem::remove(archive.board + "/" + name);
    }

    // The nightly run: from another folder, with the board's argument.
    const auto nightly = archive.RunCommandFile(kFakeTime);
    EXPECT_EQ(nightly.exit_status, 0) << nightly.standard_output << nightly.standard_error;
    EXPECT_EQ(nightly.standard_output, "");
    EXPECT_EQ(ReadFile(archive.board + "/DISPLAY/TODAY.ANS"), ReadFile(linux_dir.file("DISPLAY/TODAY.ANS")));
}

// Without the bulletin folder: the failure message and its status come through CORVATH1.CMD,
// and a run that no one double-clicked does not wait.
TEST(WindowsArchive, CommandFilePassesTheFailureOnAndDoesNotWait) {
    UnpackedArchive archive;
    std::filesystem::copy_file(archive.board + "/SAMPLE.CFG", archive.board + "/CORVATH1.CFG");
    const auto run = archive.RunCommandFile();
    EXPECT_EQ(run.exit_status, 3);
    EXPECT_TRUE(run.standard_output.starts_with("Runtime error 003 at ")) << run.standard_output;
    EXPECT_LT(run.elapsed_ms, 10000);
}

// The README's Task Scheduler command, typed at a command prompt in another folder, with the
// board's folder (a space in its name) in place of C:\BBS. The prompt parses it first; then
// schtasks reads /TR and runs it as the task runs at 00:05, from the system folder. Wine's
// own schtasks lacks /TR and wine has no Task Scheduler, so a stand-in does that
// (task_scheduler.cpp). The run must happen in the board's folder, and what it printed must
// be in corvath1.log there. README.TXT gives the same lines.
TEST(WindowsArchive, TheReadmesTaskSchedulerLineRunsInTheBoardsFolderAndKeepsTheLog) {
    const std::string readme_txt = ReadFile(CORVATH_SOURCE_DIR "/packaging/windows/README.TXT");
    std::string lines;
    for (const auto& line : support::ReadmeBlock(CORVATH_SOURCE_DIR "/README.md", "## Every night",
                                                 "### Windows: the Task Scheduler")) {
        EXPECT_NE(readme_txt.find(line + "\n"), std::string::npos) << "README.TXT lacks " << line;
        lines += line + "\r\n";
    }
    const std::string folder = "C:\\BBS";
    ASSERT_NE(lines.find(folder), std::string::npos);
    for (const bool bulletin_folder : {true, false}) {
        SCOPED_TRACE(bulletin_folder ? "a complete run" : "no bulletin folder");
        UnpackedArchive archive;
        std::filesystem::copy_file(archive.board + "/SAMPLE.CFG", archive.board + "/CORVATH1.CFG");
        if (bulletin_folder) std::filesystem::create_directory(archive.board + "/DISPLAY");
        TempDir prompt;
        std::filesystem::copy_file(TASK_SCHEDULER_EXE, prompt.file("schtasks.exe"));
        std::string typed = lines;
        typed.replace(typed.find(folder), folder.size(), WindowsPath(archive.board));
        support::WriteFile(prompt.file("TYPED.CMD"), "@echo off\r\n" + typed);
        support::ProgramRunOptions options;
        options.argv = wine_tests::WineCommand({"cmd", "/c", "TYPED.CMD"}, kFakeTime);
        options.working_directory = prompt.path;
        options.timeout_ms = 30000;
        const auto run = support::RunProgram(options);
        EXPECT_EQ(run.exit_status, bulletin_folder ? 0 : 3) << typed << run.standard_error;
        EXPECT_EQ(run.standard_output, "");
        ASSERT_TRUE(FileExists(archive.board + "/corvath1.log"));
        const std::string log = ReadFile(archive.board + "/corvath1.log");
        if (bulletin_folder) {
            EXPECT_EQ(log, "");
            EXPECT_TRUE(FileExists(archive.board + "/DISPLAY/TODAY.ANS"));
            EXPECT_TRUE(FileExists(archive.board + "/DISPLAY/TODAY.ASC"));
        } else {
            EXPECT_TRUE(std::regex_match(
                log, std::regex("Runtime error 003 at [0-9A-F]{4}:[0-9A-F]{4}\\.\r\n")))
                << log;
        }
    }
}

}  // namespace
