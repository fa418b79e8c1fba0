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

struct UnpackedArchive {
    TempDir dir;
    std::string board = dir.file("Board Folder");
    UnpackedArchive() {
        support::UnpackReleaseArchive(CORVATH_SOURCE_DIR "/packaging/windows/build-zip.sh",
                                      WINDOWS_EXE, board);
    }
    // CORVATH1.CMD, started by cmd from somewhere else, with a board's argument. Wine's cmd
    // leaves %cmdcmdline% to the environment: `started_as` is the command line that cmd
    // would have been given on Windows.
    support::ProgramRun RunCommandFile(const std::string& fake_time = "",
                                       const std::string& started_as = "") const {
        TempDir elsewhere;
        support::ProgramRunOptions options;
        options.argv = wine_tests::WineCommand(
            {"cmd", "/c", wine_tests::WindowsPath(board + "/CORVATH1.CMD"), "node1"}, fake_time);
        if (!started_as.empty()) options.extra_environment = {"CMDCMDLINE=" + started_as};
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

struct StartCase {
    const char* name;
    std::string command_line;  // cmd's own, "@" for CORVATH1.CMD's full path
    bool bulletin_folder;
    bool waits;
};

// Explorer starts a double-clicked file as cmd /c ""path" ", and only a failed run started so
// waits for a key (wine has no timeout: a stand-in in the board's folder, found first, notes
// that it ran). Whatever cmd's line holds, the file's own lines stay whole.
const StartCase kStartCases[] = {
    {"DoubleClicked", "C:\\windows\\system32\\cmd.exe /c \"\"@\" \"", false, true},
    {"DoubleClickedInAFolderOfMarks",
     "C:\\windows\\system32\\cmd.exe /c \"\"C:\\A & B's 100% (^BBS!) \"\\CORVATH1.CMD\" \"", false,
     true},
    {"DoubleClickedAndComplete", "C:\\windows\\system32\\cmd.exe /c \"\"@\" \"", true, false},
    {"FileDroppedOnIt", "C:\\windows\\system32\\cmd.exe /c \"\"@\" \"C:\\a b.txt\"\"", false,
     false},
    {"StartedAsAProgram", "C:\\windows\\system32\\cmd.exe /c \"@\"", false, false},
    {"BoardEvent", "cmd /c @ node1", false, false},
    {"BoardEventQuoted", "cmd /c \"@\" \"node 1\"", false, false},
    {"TypedAtAPrompt", "\"C:\\windows\\system32\\cmd.exe\" ", false, false},
    {"SchedulersLine", "cmd /c cd /d \"C:\\BBS\" && CORVATH1.CMD >>corvath1.log 2>&1", false,
     false},
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class CommandFileStart : public testing::TestWithParam<StartCase> {};

// The run's status and failure message come through CORVATH1.CMD, however it was started.
TEST_P(CommandFileStart, PassesTheStatusOnAndWaitsOnlyAfterAFailedDoubleClick) {
    const StartCase& c = GetParam();
    UnpackedArchive archive;
    std::filesystem::copy_file(archive.board + "/SAMPLE.CFG", archive.board + "/CORVATH1.CFG");
    if (c.bulletin_folder) std::filesystem::create_directory(archive.board + "/DISPLAY");
    std::filesystem::copy_file(TIMEOUT_EXE, archive.board + "/timeout.exe");
    std::string started_as = c.command_line;
    if (const auto at = started_as.find('@'); at != std::string::npos) {
        started_as.replace(at, 1, wine_tests::WindowsPath(archive.board + "/CORVATH1.CMD"));
    }
    const auto run = archive.RunCommandFile("", started_as);
    EXPECT_EQ(run.standard_error, "");
    if (c.bulletin_folder) {
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_EQ(run.standard_output, "");
    } else {
        EXPECT_EQ(run.exit_status, 3);
        EXPECT_TRUE(run.standard_output.starts_with("Runtime error 003 at "))
            << run.standard_output;
    }
    const std::string note = archive.board + "/TIMEOUT.RAN";
    ASSERT_EQ(FileExists(note), c.waits) << started_as;
    if (c.waits) {
        EXPECT_EQ(ReadFile(note), "/t 60");
    }
    EXPECT_LT(run.elapsed_ms, 10000);
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandFileStart, testing::ValuesIn(kStartCases),
                         [](const auto& test) { return std::string(test.param.name); });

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
        typed.replace(typed.find(folder), folder.size(), wine_tests::WindowsPath(archive.board));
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
