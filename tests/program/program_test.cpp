// The real binary in temporary directories, without a terminal: what it writes, where, and
// how it ends.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "bulletin/render.h"
#include "run/check_io.h"
#include "support/program_run.h"

namespace {

using support::FileExists;
using support::ReadFile;
using support::WriteFile;

constexpr char kFooter[] = "Call 555-0100, night and day";

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { mkdir(dir_.file("b").c_str(), 0755); }

    support::ProgramRun Run(const std::string& fake_time = "", long file_size_limit = -1) {
        support::ProgramRunOptions options;
        options.argv = {CORVATH_BINARY};
        options.working_directory = dir_.path;
        options.file_size_limit = file_size_limit;
        // The faked clock is preloaded; the sanitizer runtime need not come first then.
        options.extra_environment = {"ASAN_OPTIONS=verify_asan_link_order=0", "TZ=UTC"};
        if (!fake_time.empty()) options.prefix = {"faketime", fake_time};
        return support::RunProgram(options);
    }

    void Configure(const std::string& dir, const std::string& name = "TODAY",
                   const std::string& footer = kFooter, const std::string& file = "CORVATH1.CFG") {
        WriteFile(dir_.file(file), dir + "\r\n" + name + "\r\n" + footer + "\r\n");
    }

    std::string Path(const std::string& name) const { return dir_.file(name); }

    static std::string FailureMessage(int code, CheckSite site) {
        char message[kFailureMessageLength];
        FormatFailureMessage(static_cast<IoResult>(code), site, message);
        return std::string(message, kFailureMessageLength);
    }

    support::TempDir dir_;
};

TEST_F(ProgramTest, WithoutConfigurationNothingIsWrittenAndTheRunEndsAtOnce) {
    const auto run = Run();
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_LT(run.elapsed_ms, 1000) << "a headless run must not wait";
    EXPECT_FALSE(FileExists(Path("b/TODAY.ANS")));
}

TEST_F(ProgramTest, DirectoryOrFifoNamedLikeTheConfigurationIsNoConfiguration) {
    mkdir(Path("CORVATH1.CFG").c_str(), 0755);
    auto run = Run();
    EXPECT_EQ(run.exit_status, 0);
    rmdir(Path("CORVATH1.CFG").c_str());
    ASSERT_EQ(mkfifo(Path("CORVATH1.CFG").c_str(), 0644), 0);
    run = Run();
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_LT(run.elapsed_ms, 2000);
    EXPECT_EQ(run.standard_output, "");
}

TEST_F(ProgramTest, LowerCaseConfigurationNameIsRead) {
    Configure("b", "TODAY", kFooter, "corvath1.cfg");
    const auto run = Run("2024-07-04 10:00:00");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(ReadFile(Path("b/TODAY.ASC")),
              render::Plain(render::ItemFor(7, 4), render::Footer(kFooter)));
}

// February 29 and March 1 each have their own entry, whether or not the year is a leap year.
TEST_F(ProgramTest, TheDateOwnsTheEntry) {
    const struct {
        const char* when;
        int month, day;
    } cases[] = {{"2024-02-29 08:00:00", 2, 29},  {"2023-03-01 08:00:00", 3, 1},
                 {"2024-03-01 08:00:00", 3, 1},   {"2023-02-28 23:59:00", 2, 28},
                 {"2025-12-31 12:00:00", 12, 31}, {"2026-01-01 00:01:00", 1, 1}};
    Configure("b");
    for (const auto& c : cases) {
        const auto run = Run(c.when);
        ASSERT_EQ(run.exit_status, 0) << run.standard_error;
        const DailyItem item = render::ItemFor(c.month, c.day);
        EXPECT_EQ(ReadFile(Path("b/TODAY.ASC")), render::Plain(item, render::Footer(kFooter)))
            << c.when;
        EXPECT_EQ(ReadFile(Path("b/TODAY.ANS")), render::Ansi(item, render::Footer(kFooter)))
            << c.when;
    }
    EXPECT_NE(render::Plain(render::ItemFor(2, 29), render::Footer("")),
              render::Plain(render::ItemFor(3, 1), render::Footer("")));
}

TEST_F(ProgramTest, TwoRunsOnOneDayGiveIdenticalFilesAndPrintNothing) {
    Configure("b");
    const auto first = Run("2024-05-05 01:00:00");
    const std::string ansi = ReadFile(Path("b/TODAY.ANS")), plain = ReadFile(Path("b/TODAY.ASC"));
    const auto second = Run("2024-05-05 23:00:00");
    EXPECT_EQ(first.standard_output + second.standard_output, "");
    EXPECT_EQ(ReadFile(Path("b/TODAY.ANS")), ansi);
    EXPECT_EQ(ReadFile(Path("b/TODAY.ASC")), plain);
}

TEST_F(ProgramTest, BackslashesBecomeSlashesAndTheWholeLongPathIsUsed) {
    const std::string deep = "b/" + std::string(90, 'd');
    mkdir(Path(deep).c_str(), 0755);
    Configure("b\\" + std::string(90, 'd'), "");  // an empty base name gives ".ANS"
    EXPECT_EQ(Run().exit_status, 0);
    EXPECT_TRUE(FileExists(Path(deep + "/.ANS")));
    EXPECT_TRUE(FileExists(Path(deep + "/.ASC")));
    Configure("b\\", "TRAIL");  // a doubled separator
    EXPECT_EQ(Run().exit_status, 0);
    EXPECT_TRUE(FileExists(Path("b/TRAIL.ANS")));
}

TEST_F(ProgramTest, MissingDirectoryFailsAtTheAnsiCreate) {
    Configure("nowhere");
    const auto run = Run();
    EXPECT_EQ(run.exit_status, 3);
    EXPECT_EQ(run.standard_output, FailureMessage(3, kSiteAnsiCreate));
    EXPECT_FALSE(FileExists(Path("nowhere")));
}

TEST_F(ProgramTest, DirectoryNamedLikeTheAnsiFileIsAccessDenied) {
    Configure("b");
    mkdir(Path("b/TODAY.ANS").c_str(), 0755);
    const auto run = Run();
    EXPECT_EQ(run.exit_status, 5);
    EXPECT_EQ(run.standard_output, FailureMessage(5, kSiteAnsiCreate));
    EXPECT_FALSE(FileExists(Path("b/TODAY.ASC")));
}

TEST_F(ProgramTest, FullDiskDuringTheAnsiFileLeavesTheEarlierPlainFile) {
    Configure("b");
    WriteFile(Path("b/TODAY.ASC"), "yesterday");
    ASSERT_EQ(symlink("/dev/full", Path("b/TODAY.ANS").c_str()), 0);
    const auto run = Run();
    EXPECT_EQ(run.exit_status, 101);
    EXPECT_EQ(run.standard_output, FailureMessage(101, SiteAnsiStatement(1)));
    EXPECT_EQ(ReadFile(Path("b/TODAY.ASC")), "yesterday");
}

TEST_F(ProgramTest, FullDiskDuringThePlainFileLeavesTheAnsiFileComplete) {
    Configure("b");
    ASSERT_EQ(symlink("/dev/full", Path("b/TODAY.ASC").c_str()), 0);
    const auto run = Run("2024-10-31 20:00:00");
    EXPECT_EQ(run.exit_status, 101);
    EXPECT_EQ(run.standard_output, FailureMessage(101, SitePlainStatement(1)));
    EXPECT_EQ(ReadFile(Path("b/TODAY.ANS")),
              render::Ansi(render::ItemFor(10, 31), render::Footer(kFooter)));
}

// A file-size limit cuts the ANSI file inside a statement: what reached the disk is exactly
// the statements before it and the part of the failing one that fitted.
TEST_F(ProgramTest, FileSizeLimitLeavesAPrefixOfTheAnsiFile) {
    Configure("b");
    WriteFile(Path("b/TODAY.ASC"), "earlier day");
    const std::string full = render::Ansi(render::ItemFor(6, 1), render::Footer(kFooter));
    const auto statements = render::AnsiStatements(render::ItemFor(6, 1), render::Footer(kFooter));
    const long limit = 1000;
    std::size_t written = 0;
    int failing = 0;
    while (written + statements[static_cast<std::size_t>(failing)].size() <=
           static_cast<std::size_t>(limit)) {
        written += statements[static_cast<std::size_t>(failing++)].size();
    }
    const auto run = Run("2024-06-01 12:00:00", limit);
    EXPECT_EQ(run.term_signal, 0);
    EXPECT_EQ(run.exit_status, 101);
    EXPECT_EQ(run.standard_output,
              FailureMessage(101, SiteAnsiStatement(static_cast<std::uint8_t>(failing + 1))));
    EXPECT_EQ(ReadFile(Path("b/TODAY.ANS")), full.substr(0, static_cast<std::size_t>(limit)));
    EXPECT_EQ(ReadFile(Path("b/TODAY.ASC")), "earlier day");
}

}  // namespace
