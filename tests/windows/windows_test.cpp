// corvath1.exe under wine without a terminal, beside the Linux build of the same core: the
// bulletins, the failures, files held by another program or by runs at the same moment,
// device names as the base name, colons in the path, the unattended notice and the command
// line.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <regex>

#include "bulletin/render.h"
#include "corvath_version.h"
#include "support/failure_message.h"
#include "support/linux_build.h"
#include "wine_run.h"

namespace {

using support::FileExists;
using support::ReadFile;
using support::RunLinuxBuild;
using support::TempDir;
using support::WriteFile;
using wine_tests::RunExe;
using wine_tests::RunWindowsProgram;

// The program's own view of a directory: every entry below it, with its content.
std::vector<std::pair<std::string, std::string>> Contents(const std::string& directory) {
    std::vector<std::pair<std::string, std::string>> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        const std::string name = entry.path().lexically_relative(directory).string();
        contents.emplace_back(name, entry.is_regular_file() ? ReadFile(entry.path()) : "<dir>");
    }
    std::sort(contents.begin(), contents.end());
    return contents;
}

// Two directories set up alike, one for each build.
struct SideBySide {
    TempDir exe_dir;
    TempDir linux_dir;
    void Prepare(const std::string& configuration, const std::vector<std::string>& directories) {
        for (const TempDir* dir : {&exe_dir, &linux_dir}) {
            WriteFile(dir->file("CORVATH1.CFG"), configuration);
            for (const auto& directory : directories)
                std::filesystem::create_directories(dir->file(directory));
        }
    }
};

struct BulletinCase {
    const char* name;
    std::string configuration;
    std::vector<std::string> directories;  // made beforehand, spelled the Linux way
    std::string ansi_file;                 // where the bulletin lands, spelled the Linux way
    const char* fake_time;
    int month, day;
    std::string footer;
};

const std::string kLongFooter = std::string(140, '=') + std::string(140, '-');

// A bulletin directory of 255 characters, the most the configuration keeps: with the current
// directory before it the full path passes the 260 characters of a plain Windows path.
std::string LongDirectory(char separator) {
    std::string directory;
    for (char segment = 'a'; segment < 'e'; ++segment)
        directory += std::string(50, segment) + separator;
    return directory + std::string(51, 'e');
}

// clang-format off
const BulletinCase kBulletinCases[] = {
    {"LeapDay", "BBS\r\nTODAY\r\nCall us at 555-0100, 24 hours a day!\r\n", {"BBS"}, "BBS/TODAY",
     "2024-02-29 12:00:00", 2, 29, "Call us at 555-0100, 24 hours a day!"},
    {"NestedBackslashesLowerCaseNameLongFooter", "gfiles\\bull\r\ndaily\r\n" + kLongFooter + "\r\n",
     {"gfiles/bull"}, "gfiles/bull/daily", "2025-01-01 12:00:00", 1, 1, kLongFooter.substr(0, 255)},
    {"ForwardSlashEmptyFooterLastDay", "out/ward\r\nX\r\n\r\n", {"out/ward"}, "out/ward/X",
     "2023-12-31 12:00:00", 12, 31, ""},
    {"NameCutAtEightPcGlyphsInFooter", ".\r\nNODE12345\r\n\xB0\xB1\xB2 caf\x82 \xDB\r\n", {},
     "NODE1234", "2023-03-01 12:00:00", 3, 1, "\xB0\xB1\xB2 caf\x82 \xDB"},
    {"DirectoryOf255Characters", LongDirectory('\\') + "\r\nLONGPATH\r\nfooter\r\n",
     {LongDirectory('/')}, LongDirectory('/') + "/LONGPATH", "2024-10-31 12:00:00", 10, 31, "footer"},
};
// clang-format on

void PrintTo(const BulletinCase& c, std::ostream* out) {
    *out << c.name;
}

class ExeBulletins : public testing::TestWithParam<BulletinCase> {};

// Both builds run under the same faked date; their files must not differ in one byte.
TEST_P(ExeBulletins, AreByteForByteTheLinuxBuilds) {
    const BulletinCase& c = GetParam();
    SideBySide dirs;
    dirs.Prepare(c.configuration, c.directories);
    const auto linux_run = RunLinuxBuild(CORVATH_BINARY, dirs.linux_dir.path, c.fake_time);
    ASSERT_EQ(linux_run.exit_status, 0) << linux_run.standard_output << linux_run.standard_error;
    const auto run = RunExe(dirs.exe_dir.path, {}, c.fake_time);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_EQ(run.standard_error, "");
    for (const char* extension : {".ANS", ".ASC"}) {
        const std::string file = c.ansi_file + extension;
        ASSERT_TRUE(FileExists(dirs.exe_dir.file(file))) << file;
        EXPECT_EQ(ReadFile(dirs.exe_dir.file(file)), ReadFile(dirs.linux_dir.file(file))) << file;
    }
    // The faked date reached the .exe: the day's own entry is in the bulletin.
    EXPECT_EQ(ReadFile(dirs.exe_dir.file(c.ansi_file + ".ASC")),
              render::Plain(render::ItemFor(c.month, c.day), render::Footer(c.footer)));
    EXPECT_EQ(Contents(dirs.exe_dir.path), Contents(dirs.linux_dir.path));
}

INSTANTIATE_TEST_SUITE_P(Configurations, ExeBulletins, testing::ValuesIn(kBulletinCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct FailureCase {
    const char* name;
    std::string configuration;
    std::vector<std::string> directories;
    int status;
};

const FailureCase kFailureCases[] = {
    {"MissingDirectory", "nosuch\r\nTODAY\r\nfooter\r\n", {}, 3},
    {"DirectoryNamedLikeTheAnsiFile", "b\r\nTODAY\r\nfooter\r\n", {"b", "b/TODAY.ANS"}, 5},
    {"DirectoryNamedLikeThePlainFile", "b\r\nTODAY\r\nfooter\r\n", {"b", "b/TODAY.ASC"}, 5},
    {"NulByteInTheDirectory", std::string("b\0c\r\nTODAY\r\nfooter\r\n", 20), {"b"}, 3},
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class ExeFailures : public testing::TestWithParam<FailureCase> {};

// The failure message on standard output, the error code as exit status, and the files as far
// as the run got: all as the Linux build leaves them.
TEST_P(ExeFailures, EndTheRunAsOnLinux) {
    const FailureCase& c = GetParam();
    SideBySide dirs;
    dirs.Prepare(c.configuration, c.directories);
    const auto linux_run = RunLinuxBuild(CORVATH_BINARY, dirs.linux_dir.path);
    ASSERT_EQ(linux_run.exit_status, c.status);
    const auto run = RunExe(dirs.exe_dir.path);
    EXPECT_EQ(run.exit_status, c.status);
    EXPECT_EQ(run.standard_output, linux_run.standard_output);
    EXPECT_EQ(run.standard_error, "");
    EXPECT_EQ(Contents(dirs.exe_dir.path), Contents(dirs.linux_dir.path));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExeFailures, testing::ValuesIn(kFailureCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A directory with a configuration, its bulletin folder and yesterday's two files.
void PrepareBoard(const TempDir& dir) {
    std::filesystem::create_directory(dir.file("b"));
    WriteFile(dir.file("CORVATH1.CFG"), "b\r\nTODAY\r\nOpen all night\r\n");
    WriteFile(dir.file("b/TODAY.ANS"), "yesterday");
    WriteFile(dir.file("b/TODAY.ASC"), "yesterday");
}

constexpr char kHeldMarker[] = "HELD";

// hold_file.exe holds `file` open without sharing it for `hold_ms`, as a board node that
// shows it might; this returns once the file is held.
std::future<support::ProgramRun> HoldFile(const TempDir& dir, const std::string& file,
                                          int hold_ms) {
    auto holder = std::async(std::launch::async, [=, directory = dir.path] {
        return RunWindowsProgram(HOLD_FILE_EXE, directory,
                                 {file, kHeldMarker, std::to_string(hold_ms)});
    });
    while (!FileExists(dir.file(kHeldMarker)) &&
           holder.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    }
    return holder;
}

constexpr char kSharingDay[] = "2024-05-05 12:00:00";

void ExpectTodaysBulletin(const TempDir& dir) {
    const DailyItem item = render::ItemFor(5, 5);
    EXPECT_EQ(ReadFile(dir.file("b/TODAY.ANS")),
              render::Ansi(item, render::Footer("Open all night")));
    EXPECT_EQ(ReadFile(dir.file("b/TODAY.ASC")),
              render::Plain(item, render::Footer("Open all night")));
}

class ExeFileHeldBriefly : public testing::TestWithParam<const char*> {};

// Held for less than the two seconds the program waits for it: the run waits, then writes
// the whole bulletin.
TEST_P(ExeFileHeldBriefly, WaitsAndWritesTheWholeBulletin) {
    TempDir dir;
    PrepareBoard(dir);
    auto holder = HoldFile(dir, GetParam(), 800);
    const auto run = RunExe(dir.path, {}, kSharingDay);
    ASSERT_EQ(holder.get().exit_status, 0) << "the file was not held";
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_output + run.standard_error, "");
    ExpectTodaysBulletin(dir);
}

INSTANTIATE_TEST_SUITE_P(Files, ExeFileHeldBriefly,
                         testing::Values("CORVATH1.CFG", "b\\TODAY.ANS", "b\\TODAY.ASC"),
                         [](const auto& test) {
                             return std::regex_replace(test.param, std::regex("[^A-Z]"), "");
                         });

// Held for longer: after about two seconds the run ends at the create with status 5, and
// neither file is changed.
TEST(ExeFileHeldLonger, EndsTheRunWithStatus5AfterTwoSeconds) {
    TempDir dir;
    PrepareBoard(dir);
    auto holder = HoldFile(dir, "b\\TODAY.ANS", 4000);
    const auto run = RunExe(dir.path, {}, kSharingDay);
    ASSERT_EQ(holder.get().exit_status, 0) << "the file was not held";
    EXPECT_EQ(run.exit_status, 5);
    EXPECT_EQ(run.standard_output, support::FailureMessage(5, kSiteAnsiCreate));
    EXPECT_GE(run.elapsed_ms, 1800) << "the run gave up without waiting";
    EXPECT_EQ(ReadFile(dir.file("b/TODAY.ANS")), "yesterday");
    EXPECT_EQ(ReadFile(dir.file("b/TODAY.ASC")), "yesterday");
}

// Runs at the same moment share the files as they do on Linux: every one ends with status 0,
// and the bulletin is whole.
TEST(ExeConcurrentRuns, AllEndWithStatus0AndLeaveTheWholeBulletin) {
    TempDir dir;
    PrepareBoard(dir);
    std::vector<std::future<support::ProgramRun>> runs;
    for (int i = 0; i < 40; ++i) {
        runs.push_back(
            std::async(std::launch::async, [&] { return RunExe(dir.path, {}, kSharingDay); }));
    }
    for (auto& run : runs) {
        const auto ended = run.get();
        EXPECT_EQ(ended.exit_status, 0) << ended.standard_output;
    }
    ExpectTodaysBulletin(dir);
}

struct DeviceCase {
    const char* name;
    int status;
};

// A device name as the base name names the device, not a file, whatever the extension: no
// bulletin file is written. Run without a console, as here: NUL swallows both renditions;
// the printer port, absent (PRN is LPT1), is not found; CON, the console, is an invalid
// handle (with a console the bulletin would be drawn on it and the run end with 0).
const DeviceCase kDeviceCases[] = {
    {"NUL", 0}, {"nul", 0}, {"PRN", 2}, {"LPT1", 2}, {"CON", 6},
};

void PrintTo(const DeviceCase& c, std::ostream* out) {
    *out << c.name;
}

class ExeDeviceName : public testing::TestWithParam<DeviceCase> {};

TEST_P(ExeDeviceName, WritesNoFileAndEndsWithItsStatus) {
    const DeviceCase& c = GetParam();
    TempDir dir;
    std::filesystem::create_directory(dir.file("b"));
    WriteFile(dir.file("CORVATH1.CFG"), std::string("b\r\n") + c.name + "\r\nfooter\r\n");
    const auto run = RunExe(dir.path);
    EXPECT_EQ(run.exit_status, c.status);
    EXPECT_EQ(run.standard_output,
              c.status == 0 ? "" : support::FailureMessage(c.status, kSiteAnsiCreate));
    EXPECT_EQ(run.standard_error, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("b")));
}

INSTANTIATE_TEST_SUITE_P(Names, ExeDeviceName, testing::ValuesIn(kDeviceCases),
                         [](const auto& test) { return std::string(test.param.name); });

struct ColonCase {
    const char* name;
    std::string directory;  // the configuration's first line; "@" stands for the test's folder
    std::string base_name;
    std::string made;  // a folder made beforehand, spelled the Linux way
    bool written;      // false: refused as an invalid name, with status 3
};

// A colon of a drive letter, at the start or after the long or device form's prefix, is part
// of the folder; any other would name a stream of a file on NTFS ("A:B" the stream "B.ANS" of
// a file "A"), so the run ends at the first create and nothing is written.
const ColonCase kColonCases[] = {
    {"DriveFolder", "@\\b", "TODAY", "b", true},
    {"DriveRelativeFolder", "Z:b", "TODAY", "b", true},
    {"LongFormFolder", "\\\\?\\@\\b", "TODAY", "b", true},
    {"DeviceFormFolder", "\\\\.\\@\\b", "TODAY", "b", true},
    {"InTheBaseName", "b", "A:B", "b", false},
    {"BaseNameEndingInOne", "b", "B:", "b", false},
    {"InAFolderName", "b\\x:y", "TODAY", "b/x:y", false},
    {"InTheBaseNameAfterADrive", "@\\b", "A:B", "b", false},
    {"InTheBaseNameAfterTheLongForm", "\\\\?\\@\\b", "A:B", "b", false},
    {"DriveLetterInsideThePath", "b\\c:", "TODAY", "b/c:", false},
};

void PrintTo(const ColonCase& c, std::ostream* out) {
    *out << c.name;
}

class ExeColonInThePath : public testing::TestWithParam<ColonCase> {};

TEST_P(ExeColonInThePath, IsADrivePrefixOrNothingIsWritten) {
    const ColonCase& c = GetParam();
    TempDir dir;
    std::filesystem::create_directories(dir.file(c.made));
    const std::string directory =
        std::regex_replace(c.directory, std::regex("@"), wine_tests::WindowsPath(dir.path));
    WriteFile(dir.file("CORVATH1.CFG"), directory + "\r\n" + c.base_name + "\r\nfooter\r\n");
    const auto before = Contents(dir.path);
    const auto run = RunExe(dir.path);
    EXPECT_EQ(run.standard_error, "");
    if (c.written) {
        EXPECT_EQ(run.exit_status, 0) << run.standard_output;
        EXPECT_TRUE(FileExists(dir.file(c.made + "/TODAY.ANS")));
        EXPECT_TRUE(FileExists(dir.file(c.made + "/TODAY.ASC")));
    } else {
        EXPECT_EQ(run.exit_status, 3);
        EXPECT_EQ(run.standard_output, support::FailureMessage(3, kSiteAnsiCreate));
        EXPECT_EQ(Contents(dir.path), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, ExeColonInThePath, testing::ValuesIn(kColonCases),
                         [](const auto& test) { return std::string(test.param.name); });

constexpr char kUnattendedNotice[] = "corvath1: CORVATH1.CFG: CONFIGURATION FILE MISSING OR BAD";

// No console: nothing is drawn and nothing waits, and the notice is one line on standard
// error, ended the Windows way.
TEST(ExeUnattended, WithoutConfigurationWritesNothingAndSaysSoOnStandardError) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("b"));
    auto run = RunExe(dir.path);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_EQ(run.standard_error, std::string(kUnattendedNotice) + "\r\n");
    // Wine's start included, which can take a second or two on a loaded machine.
    EXPECT_LT(run.elapsed_ms, 3000) << "the notice's three seconds are for a console only";
    // A directory of that name: the system's reason comes along, on the same line.
    std::filesystem::create_directory(dir.file("CORVATH1.CFG"));
    run = RunExe(dir.path);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_TRUE(std::regex_match(
        run.standard_error,
        std::regex(std::string(kUnattendedNotice) + " \\([A-Z][^.()\r\n]+[^.()\r\n ]\\)\r\n")))
        << run.standard_error;
    EXPECT_EQ(Contents(dir.path).size(), 2u) << "nothing was written";
}

// A configuration with LF line ends fails as on Linux, with the Linux build's line about the
// line ends on standard error, ended the Windows way.
TEST(ExeUnattended, LineFeedLineEndsAreNamedOnStandardError) {
    SideBySide dirs;
    dirs.Prepare("b\nTODAY\nfooter\n", {"b"});
    const auto linux_run = RunLinuxBuild(CORVATH_BINARY, dirs.linux_dir.path);
    ASSERT_EQ(linux_run.exit_status, 3);
    ASSERT_FALSE(linux_run.standard_error.empty());
    const auto run = RunExe(dirs.exe_dir.path);
    EXPECT_EQ(run.exit_status, 3);
    EXPECT_EQ(run.standard_output, linux_run.standard_output);
    EXPECT_EQ(run.standard_error, support::WithCrLf(linux_run.standard_error));
}

TEST(ExeUnattended, CompleteRunDrawsNothingAndEndsAtOnce) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("b"));
    WriteFile(dir.file("CORVATH1.CFG"), "b\r\nTODAY\r\nOpen all night\r\n");
    const auto run = RunExe(dir.path, {}, "2024-07-04 12:00:00");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_output + run.standard_error, "");
    EXPECT_LT(run.elapsed_ms, 3000) << "the credits' waits are for a console only";
    EXPECT_EQ(ReadFile(dir.file("b/TODAY.ANS")),
              render::Ansi(render::ItemFor(7, 4), render::Footer("Open all night")));
}

// --help, /? and --version answer on standard output and touch no file, even with a
// configuration that would write a bulletin.
TEST(ExeCommandLine, HelpAndVersionAnswerWithoutTouchingAFile) {
    TempDir linux_dir;
    const std::string help =
        RunLinuxBuild(CORVATH_BINARY, linux_dir.path, "", {"--help"}).standard_output;
    const std::string version =
        RunLinuxBuild(CORVATH_BINARY, linux_dir.path, "", {"--version"}).standard_output;
    ASSERT_EQ(version, "corvath1 " CORVATH_VERSION "\n");
    // The same text in Windows' words: /? named, and the console in place of the terminal.
    const std::string windows_help = support::WithLineReplaced(
        support::WithLineReplaced(help, "Usage: corvath1 [--help | --version]",
                                  "Usage: corvath1 [/? | --help | --version]"),
        "the credits on the terminal, if there is one. Other arguments are ignored.",
        "the credits in the console, if there is one. Other arguments are ignored.");
    for (const auto& [argument, expected] :
         {std::pair{"--help", windows_help}, {"/?", windows_help}, {"--version", version}}) {
        TempDir dir;
        std::filesystem::create_directory(dir.file("b"));
        WriteFile(dir.file("CORVATH1.CFG"), "b\r\nTODAY\r\nfooter\r\n");
        const auto before = Contents(dir.path);
        const auto run = RunExe(dir.path, {argument, "ignored"});
        EXPECT_EQ(run.exit_status, 0) << argument;
        EXPECT_EQ(run.standard_output, support::WithCrLf(expected)) << argument;
        EXPECT_EQ(run.standard_error, "") << argument;
        EXPECT_EQ(Contents(dir.path), before) << argument;
    }
    // Anything else is the board's own argument and an ordinary run.
    TempDir dir;
    std::filesystem::create_directory(dir.file("b"));
    WriteFile(dir.file("CORVATH1.CFG"), "b\r\nTODAY\r\nfooter\r\n");
    const auto run = RunExe(dir.path, {"/N1"});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_TRUE(FileExists(dir.file("b/TODAY.ASC")));
}

// Into a full disk, or a handle open for reading only, the answer cannot be written: the run
// ends with the error code that such a write of a bulletin gets, and says so on standard
// error.
TEST(ExeCommandLine, AnswerThatCannotBeWrittenEndsWithTheWriteErrorsCode) {
    TempDir dir;
    for (const auto& [redirection, status] : {std::pair{">/dev/full", 101}, {"</dev/null", 6}}) {
        for (const char* argument : {"--help", "--version"}) {
            support::ProgramRunOptions options;
            options.argv = wine_tests::ExeCommand({argument});
            options.prefix = {"/bin/sh", "-c", std::string("exec \"$0\" \"$@\" 1") + redirection};
            options.working_directory = dir.path;
            const auto run = support::RunProgram(options);
            EXPECT_EQ(run.exit_status, status) << argument << redirection;
            EXPECT_EQ(run.standard_error, "corvath1: write error on standard output\r\n")
                << argument << redirection;
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}

}  // namespace
