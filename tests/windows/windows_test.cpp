// corvath1.exe under wine without a terminal, beside the Linux build of the same core: the
// bulletins, the failures, the unattended notice and the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "bulletin/render.h"
#include "wine_run.h"

namespace {

using support::FileExists;
using support::ReadFile;
using support::TempDir;
using support::WriteFile;
using wine_tests::RunExe;
using wine_tests::RunLinuxBuild;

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
    const auto linux_run = RunLinuxBuild(dirs.linux_dir.path, {}, c.fake_time);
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
    const auto linux_run = RunLinuxBuild(dirs.linux_dir.path);
    ASSERT_EQ(linux_run.exit_status, c.status);
    const auto run = RunExe(dirs.exe_dir.path);
    EXPECT_EQ(run.exit_status, c.status);
    EXPECT_EQ(run.standard_output, linux_run.standard_output);
    EXPECT_EQ(run.standard_error, "");
    EXPECT_EQ(Contents(dirs.exe_dir.path), Contents(dirs.linux_dir.path));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExeFailures, testing::ValuesIn(kFailureCases),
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
    EXPECT_LT(run.elapsed_ms, 1000) << "the notice's wait is for a console only";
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

TEST(ExeUnattended, CompleteRunDrawsNothingAndEndsAtOnce) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("b"));
    WriteFile(dir.file("CORVATH1.CFG"), "b\r\nTODAY\r\nOpen all night\r\n");
    const auto run = RunExe(dir.path, {}, "2024-07-04 12:00:00");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_output + run.standard_error, "");
    EXPECT_LT(run.elapsed_ms, 1000) << "the credits' waits are for a console only";
    EXPECT_EQ(ReadFile(dir.file("b/TODAY.ANS")),
              render::Ansi(render::ItemFor(7, 4), render::Footer("Open all night")));
}

std::string WithCrLf(const std::string& text) {
    return std::regex_replace(text, std::regex("\n"), "\r\n");
}

// --help, /? and --version answer on standard output and touch no file, even with a
// configuration that would write a bulletin.
TEST(ExeCommandLine, HelpAndVersionAnswerWithoutTouchingAFile) {
    TempDir linux_dir;
    const std::string help = RunLinuxBuild(linux_dir.path, {"--help"}).standard_output;
    const std::string version = RunLinuxBuild(linux_dir.path, {"--version"}).standard_output;
    ASSERT_TRUE(help.starts_with("Usage: corvath1")) << help;
    ASSERT_EQ(version, "corvath1 " CORVATH_VERSION "\n");
    for (const auto& [argument, expected] :
         {std::pair{"--help", help}, {"/?", help}, {"--version", version}}) {
        TempDir dir;
        std::filesystem::create_directory(dir.file("b"));
        WriteFile(dir.file("CORVATH1.CFG"), "b\r\nTODAY\r\nfooter\r\n");
        const auto before = Contents(dir.path);
        const auto run = RunExe(dir.path, {argument, "ignored"});
        EXPECT_EQ(run.exit_status, 0) << argument;
        EXPECT_EQ(run.standard_output, WithCrLf(expected)) << argument;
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

}  // namespace
