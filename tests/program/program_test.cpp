// The real binary in temporary directories, without a terminal: what it writes, where, and
// how it ends.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "bulletin/render.h"
#include "calendar/item_calendar_text.h"
#include "support/failure_message.h"
#include "program/program_binary.h"
#include "support/linux_build.h"

namespace {

using support::FileExists;
using support::ReadFile;
using support::WriteFile;

constexpr char kFooter[] = "Call 555-0100, night and day";

// The accounts the runs as root hand folders, files and links to, and what a file of the
// runner's holds that the run must not write.
constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = 65534;
constexpr uid_t kThirdAccount = 4242;
constexpr char kOwnersFile[] = "the target's own content\n";

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { mkdir(dir_.file("b").c_str(), 0755); }

    support::ProgramRun Run(const std::string& fake_time = "", long file_size_limit = -1) {
        auto options = support::LinuxBuild(ProgramBinary(), dir_.path, fake_time);
        options.file_size_limit = file_size_limit;
        return support::RunProgram(options);
    }

    void Configure(const std::string& dir, const std::string& name = "TODAY",
                   const std::string& footer = kFooter, const std::string& file = "CORVATH1.CFG") {
        WriteFile(dir_.file(file), dir + "\r\n" + name + "\r\n" + footer + "\r\n");
    }

    std::string Path(const std::string& name) const { return dir_.file(name); }

    // The link tests' run on March 9th, as root in place or as another account from its copy.
    support::ProgramRun RunOnTheLinkTestsDate(uid_t runner,
                                              const support::OtherAccountBuild& other_account) {
        constexpr char kDate[] = "2024-03-09 12:00:00";
        return support::RunProgram(runner == kRoot
                                       ? support::LinuxBuild(ProgramBinary(), dir_.path, kDate)
                                       : other_account.Options(runner, dir_.path, kDate));
    }
    // What those runs write on that date.
    const DailyItem link_tests_item_ = render::ItemFor(3, 9);

    support::TempDir dir_;
};

TEST_F(ProgramTest, WithoutConfigurationNothingIsWrittenAndTheRunEndsAtOnce) {
    const auto run = Run();
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_LT(run.elapsed_ms, 1000) << "a headless run must not wait";
    EXPECT_FALSE(FileExists(Path("b/TODAY.ANS")));
}

constexpr char kUnattendedNotice[] = "corvath1: CORVATH1.CFG: CONFIGURATION FILE MISSING OR BAD";

// Unattended, nobody sees the notice: it goes to standard error as one line, with the
// cause when the file is there but will not open.
TEST_F(ProgramTest, DirectoryOrFifoNamedLikeTheConfigurationIsNoConfiguration) {
    mkdir(Path("CORVATH1.CFG").c_str(), 0755);
    auto run = Run();
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_error, std::string(kUnattendedNotice) + " (Is a directory)\n");
    rmdir(Path("CORVATH1.CFG").c_str());
    ASSERT_EQ(mkfifo(Path("CORVATH1.CFG").c_str(), 0644), 0);
    run = Run();
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_LT(run.elapsed_ms, 2000);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_EQ(run.standard_error, std::string(kUnattendedNotice) + " (Not a regular file)\n");
}

TEST_F(ProgramTest, UnattendedRunWithoutConfigurationSaysSoOnStandardError) {
    auto run = Run();
    EXPECT_EQ(run.standard_error, std::string(kUnattendedNotice) + "\n");
    // A name that is there but will not open: the cause comes along.
    ASSERT_EQ(symlink("CORVATH1.CFG", Path("CORVATH1.CFG").c_str()), 0);
    run = Run();
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_EQ(run.standard_error,
              std::string(kUnattendedNotice) + " (Too many levels of symbolic links)\n");
    // A good run says nothing at all.
    unlink(Path("CORVATH1.CFG").c_str());
    Configure("b");
    run = Run();
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_output + run.standard_error, "");
}

// Root reads anything, so there the run is made as nobody.
TEST_F(ProgramTest, UnreadableConfigurationGivesThePermissionCause) {
    Configure("b");
    ASSERT_EQ(chmod(Path("CORVATH1.CFG").c_str(), 0), 0);
    ASSERT_EQ(chmod(dir_.path.c_str(), 0755), 0);
    auto options = support::LinuxBuild(ProgramBinary(), dir_.path);
    std::optional<support::OtherAccountBuild> as_nobody;
    if (geteuid() == 0) {
        as_nobody.emplace(ProgramBinary());
        options = as_nobody->Options(kNobody, dir_.path);
    }
    const auto run = support::RunProgram(options);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_output, "");
    EXPECT_EQ(run.standard_error, std::string(kUnattendedNotice) + " (Permission denied)\n");
    EXPECT_FALSE(FileExists(Path("b/TODAY.ANS")));
}

TEST_F(ProgramTest, LowerCaseConfigurationNameIsRead) {
    Configure("b", "TODAY", kFooter, "corvath1.cfg");
    const auto run = Run("2024-07-04 10:00:00");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(ReadFile(Path("b/TODAY.ASC")),
              render::Plain(render::ItemFor(7, 4), render::Footer(kFooter)));
}

// February 29 and March 1 each have their own entry, whether or not the year is a leap year.
// The entry at a calendar position, straight from the table.
DailyItem EntryAt(int position) {
    const CalendarEntry& entry = kItemCalendarText[position - 1];
    return render::Item(entry.lines[0], entry.lines[1], entry.lines[2]);
}

// February 29 and March 1 each have their own entry, whether or not the year is a leap year.
TEST_F(ProgramTest, TheDateOwnsTheEntry) {
    const struct {
        const char* when;
        int position;
    } cases[] = {{"2024-02-29 08:00:00", 60},  {"2023-03-01 08:00:00", 61},
                 {"2024-03-01 08:00:00", 61},  {"2023-02-28 23:59:00", 59},
                 {"2025-12-31 12:00:00", 366}, {"2026-01-01 00:01:00", 1}};
    Configure("b");
    for (const auto& c : cases) {
        const auto run = Run(c.when);
        ASSERT_EQ(run.exit_status, 0) << run.standard_error;
        const DailyItem item = EntryAt(c.position);
        EXPECT_EQ(ReadFile(Path("b/TODAY.ASC")), render::Plain(item, render::Footer(kFooter)))
            << c.when;
        EXPECT_EQ(ReadFile(Path("b/TODAY.ANS")), render::Ansi(item, render::Footer(kFooter)))
            << c.when;
    }
}

// The date is the local one: at half past eleven at night UTC on New Year's Eve, Berlin is
// already in the new year and New York still in the old one.
TEST_F(ProgramTest, TheDateFollowsTheTimeZoneAcrossMidnight) {
    const struct {
        const char* zone;
        int month;
        int day;
    } cases[] = {{"Europe/Berlin", 1, 1},
                 {"America/New_York", 12, 31},
                 {"UTC", 12, 31},
                 {"<+14>-14", 1, 1}};
    Configure("b");
    for (const auto& c : cases) {
        // 2024-12-31 23:30:00 UTC
        auto options = support::LinuxBuild(ProgramBinary(), dir_.path, "@1735687800");
        options.extra_environment.push_back(std::string("TZ=") + c.zone);
        const auto run = support::RunProgram(options);
        ASSERT_EQ(run.exit_status, 0) << run.standard_error;
        EXPECT_EQ(ReadFile(Path("b/TODAY.ASC")),
                  render::Plain(render::ItemFor(c.month, c.day), render::Footer(kFooter)))
            << "TZ=" << c.zone;
    }
}

TEST_F(ProgramTest, TwoRunsOnOneDayGiveIdenticalFilesAndPrintNothing) {
    Configure("b");
    const auto first = Run("2024-05-05 01:00:00");
    const std::string ansi = ReadFile(Path("b/TODAY.ANS")), plain = ReadFile(Path("b/TODAY.ASC"));
    const auto second = Run("2024-05-05 23:00:00");
    EXPECT_EQ(first.standard_output + second.standard_output, "");
    // Without a terminal nothing waits: a scheduled run is over in milliseconds.
    EXPECT_LT(second.elapsed_ms, 1500);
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
    EXPECT_EQ(run.standard_output, support::FailureMessage(3, kSiteAnsiCreate));
    EXPECT_FALSE(FileExists(Path("nowhere")));
}

constexpr char kLineEndHint[] =
    "corvath1: CORVATH1.CFG: lines must end in CR LF, not LF: unix2dos CORVATH1.CFG\n";

// An LF that ends no line gets one line on standard error; the failure line, where the run
// fails, stays as it was. Every LF the reading meets counts, and only those.
TEST_F(ProgramTest, LoneLineFeedInTheConfigurationIsNamedOnStandardError) {
    mkdir(Path("display").c_str(), 0755);
    const struct {
        const char* name;
        std::string bytes;
        int status;
        bool hint;
    } cases[] = {
        {"LF line ends", "display\nTODAY\nfooter\n", 3, true},
        {"CR LF line ends", "b\r\nTODAY\r\nfooter\r\n", 0, false},
        {"CR line ends", "b\rTODAY\rfooter\r", 0, false},
        {"LF inside the footer", "b\r\nTODAY\r\nfoo\nter\r\n", 0, true},
        {"LF in the cut rest of the name", "b\r\nTODAYTODAY\nX\r\nfooter", 0, true},
        {"LF behind the third line", "b\r\nTODAY\r\nfooter\r\n\n", 0, false},
        {"LF behind an end-of-file byte", "b\r\nTODAY\r\nfooter\x1A\n", 0, false},
    };
    for (const auto& c : cases) {
        WriteFile(Path("CORVATH1.CFG"), c.bytes);
        const auto run = Run();
        EXPECT_EQ(run.exit_status, c.status) << c.name;
        EXPECT_EQ(run.standard_output,
                  c.status == 0 ? "" : support::FailureMessage(c.status, kSiteAnsiCreate))
            << c.name;
        EXPECT_EQ(run.standard_error, c.hint ? kLineEndHint : "") << c.name;
    }
}

// The README, the manual page and the archives' READMEs show the line as the program writes it.
TEST_F(ProgramTest, TheDocsShowTheLineEndHintAsItIs) {
    WriteFile(Path("CORVATH1.CFG"), "display\nTODAY\nfooter\n");
    const std::string hint = Run().standard_error;
    ASSERT_FALSE(hint.empty());
    for (const char* doc : {"README.md", "doc/corvath1.1", "packaging/dos/README.TXT",
                            "packaging/windows/README.TXT"}) {
        EXPECT_NE(ReadFile(std::string(CORVATH_SOURCE_DIR "/") + doc).find(hint), std::string::npos)
            << doc;
    }
}

// The mend the hint names, run as it stands, makes the file one the program reads.
TEST_F(ProgramTest, TheMendTheLineEndHintNamesWorks) {
    mkdir(Path("display").c_str(), 0755);
    WriteFile(Path("CORVATH1.CFG"), "display\nTODAY\nfooter\n");
    support::ProgramRunOptions mend;
    mend.argv = {"unix2dos", "-q", "CORVATH1.CFG"};
    mend.working_directory = dir_.path;
    ASSERT_EQ(support::RunProgram(mend).exit_status, 0);
    const auto run = Run();
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_error, "");
    EXPECT_TRUE(FileExists(Path("display/TODAY.ANS")));
}

TEST_F(ProgramTest, DirectoryNamedLikeTheAnsiFileIsAccessDenied) {
    Configure("b");
    mkdir(Path("b/TODAY.ANS").c_str(), 0755);
    const auto run = Run();
    EXPECT_EQ(run.exit_status, 5);
    EXPECT_EQ(run.standard_output, support::FailureMessage(5, kSiteAnsiCreate));
    EXPECT_FALSE(FileExists(Path("b/TODAY.ASC")));
}

TEST_F(ProgramTest, FullDiskDuringTheAnsiFileLeavesTheEarlierPlainFile) {
    Configure("b");
    WriteFile(Path("b/TODAY.ASC"), "yesterday");
    ASSERT_EQ(symlink("/dev/full", Path("b/TODAY.ANS").c_str()), 0);
    const auto run = Run();
    EXPECT_EQ(run.exit_status, 101);
    EXPECT_EQ(run.standard_output, support::FailureMessage(101, SiteAnsiStatement(1)));
    EXPECT_EQ(ReadFile(Path("b/TODAY.ASC")), "yesterday");
}

TEST_F(ProgramTest, FullDiskDuringThePlainFileLeavesTheAnsiFileComplete) {
    Configure("b");
    ASSERT_EQ(symlink("/dev/full", Path("b/TODAY.ASC").c_str()), 0);
    const auto run = Run("2024-10-31 20:00:00");
    EXPECT_EQ(run.exit_status, 101);
    EXPECT_EQ(run.standard_output, support::FailureMessage(101, SitePlainStatement(1)));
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
              support::FailureMessage(101,
                                      SiteAnsiStatement(static_cast<std::uint8_t>(failing + 1))));
    EXPECT_EQ(ReadFile(Path("b/TODAY.ANS")), full.substr(0, static_cast<std::size_t>(limit)));
    EXPECT_EQ(ReadFile(Path("b/TODAY.ASC")), "earlier day");
}

// A FIFO nobody reads in place of a bulletin file must not hang a scheduled run.
TEST_F(ProgramTest, FifoInPlaceOfTheAnsiFileFailsAtOnce) {
    Configure("b");
    ASSERT_EQ(mkfifo(Path("b/TODAY.ANS").c_str(), 0644), 0);
    const auto run = Run();
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_status, 152);
    EXPECT_EQ(run.standard_output, support::FailureMessage(152, kSiteAnsiCreate));
    EXPECT_FALSE(FileExists(Path("b/TODAY.ASC")));
}

// A bulletin file that is a symbolic link is followed only when the link belongs to the
// account the run is made as, or to root in a folder of root's; otherwise the run ends at that
// create with status 5 and changes nothing. Links and folders are given to nobody and to a
// third account: a link she planted, in a folder of hers or not, must not carry the writes of
// a run as root (or as another account) into a file that is not hers.
TEST_F(ProgramTest, BulletinLinksAreFollowedOnlyWhenTheRunOrRootOwnsThem) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give links to other accounts";
    const struct {
        const char* name;
        uid_t runner, folder_owner, link_owner;
        const char* linked;  // the bulletin file that is the link
        bool dangling;       // its target does not exist yet
        bool followed;
    } cases[] = {
        {"her link to the ANSI file in root's folder", kRoot, kRoot, kNobody, "TODAY.ANS", false,
         false},
        {"her link to the plain file in root's folder", kRoot, kRoot, kNobody, "TODAY.ASC", false,
         false},
        {"her dangling link in root's folder", kRoot, kRoot, kNobody, "TODAY.ANS", true, false},
        // The folder is hers, the file it points at root's.
        {"her link in her folder", kRoot, kNobody, kNobody, "TODAY.ANS", false, false},
        {"a third account's link in its folder, run as nobody", kNobody, kThirdAccount,
         kThirdAccount, "TODAY.ASC", false, false},
        {"root's link in her folder", kRoot, kNobody, kRoot, "TODAY.ASC", false, true},
        {"root's dangling link in root's folder", kRoot, kRoot, kRoot, "TODAY.ANS", true, true},
        {"her own link, run as her", kNobody, kThirdAccount, kNobody, "TODAY.ANS", false, true},
        {"root's link in root's folder, run as nobody", kNobody, kRoot, kRoot, "TODAY.ASC", false,
         true},
    };
    // A run as nobody must reach the configuration.
    ASSERT_EQ(chmod(dir_.path.c_str(), 0755), 0);
    const support::OtherAccountBuild other_account(ProgramBinary());
    const std::string ansi = render::Ansi(link_tests_item_, render::Footer(kFooter));
    const std::string plain = render::Plain(link_tests_item_, render::Footer(kFooter));
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = "links" + std::to_string(n++);
        ASSERT_EQ(mkdir(Path(folder).c_str(), 0777), 0);
        ASSERT_EQ(chmod(Path(folder).c_str(), 0777), 0);
        ASSERT_EQ(chown(Path(folder).c_str(), c.folder_owner, c.folder_owner), 0);
        // The target belongs to the runner, so that only the rule can keep the run out of it.
        const std::string target = Path(folder + ".target");
        if (!c.dangling) {
            WriteFile(target, kOwnersFile);
            ASSERT_EQ(chmod(target.c_str(), 0600), 0);
            ASSERT_EQ(chown(target.c_str(), c.runner, c.runner), 0);
        }
        const bool ansi_linked = std::string(c.linked) == "TODAY.ANS";
        const std::string link = Path(folder + "/" + c.linked);
        const std::string other = Path(folder + (ansi_linked ? "/TODAY.ASC" : "/TODAY.ANS"));
        // Relative, as the system reads it: from the folder that holds the link.
        ASSERT_EQ(symlink(("../" + folder + ".target").c_str(), link.c_str()), 0);
        ASSERT_EQ(lchown(link.c_str(), c.link_owner, c.link_owner), 0);
        Configure(folder);

        const auto run = RunOnTheLinkTestsDate(c.runner, other_account);
        if (c.followed) {
            EXPECT_EQ(run.exit_status, 0) << run.standard_error;
            EXPECT_EQ(run.standard_output, "");
            EXPECT_EQ(ReadFile(target), ansi_linked ? ansi : plain);
            EXPECT_EQ(ReadFile(other), ansi_linked ? plain : ansi);
        } else {
            EXPECT_EQ(run.exit_status, 5) << run.standard_error;
            EXPECT_EQ(run.standard_output,
                      support::FailureMessage(5, ansi_linked ? kSiteAnsiCreate : kSitePlainCreate));
            if (c.dangling)
                EXPECT_FALSE(FileExists(target));
            else
                EXPECT_EQ(ReadFile(target), kOwnersFile);
            // The ANSI file is complete before the plain file is created.
            if (ansi_linked)
                EXPECT_FALSE(FileExists(other));
            else
                EXPECT_EQ(ReadFile(other), ansi);
        }
        struct stat status {};
        ASSERT_EQ(lstat(link.c_str(), &status), 0);
        EXPECT_TRUE(S_ISLNK(status.st_mode)) << "the link itself was replaced";
    }
}

// The same rule holds at every hop: for each folder on the way to the bulletin files (the
// bulletin folder itself included) and for each link a link's target leads to. One link that
// may not be followed ends the run at the ANSI file's create with status 5, and nothing is
// created, cut or written; a loop of links ends it as a path that leads nowhere. Each case has
// a folder of its own, in which "vault/target" is the runner's own private file; "@" in a
// target stands for that folder's absolute path.
TEST_F(ProgramTest, EveryLinkOnTheWayIsJudgedByTheSameRule) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give links to other accounts";
    struct Folder {
        const char* path;
        mode_t mode;
        uid_t owner;
    };
    struct Link {
        const char* path;
        const char* target;
        uid_t owner;
    };
    const struct {
        const char* name;
        uid_t runner;
        std::vector<Folder> folders;
        std::vector<Link> links;
        const char* bulletin_dir;
        int status;  // 0: TODAY.ANS leads to vault/target
    } cases[] = {
        {"her link behind root's, in root's sticky folder", kRoot, {{"st", 01777, kRoot}},
         {{"st/TODAY.ANS", "TODAY.REAL", kRoot}, {"st/TODAY.REAL", "../vault/target", kNobody}},
         "st", 5},
        {"her link in her folder, behind root's", kRoot,
         {{"disp", 0755, kRoot}, {"art", 0755, kNobody}},
         {{"disp/TODAY.ANS", "../art/TODAY.ANS", kRoot},
          {"art/TODAY.ANS", "../vault/target", kNobody}},
         "disp", 5},
        {"the same between two ordinary accounts", kNobody,
         {{"disp", 0755, kNobody}, {"art", 0755, kThirdAccount}},
         {{"disp/TODAY.ANS", "../art/TODAY.ANS", kNobody},
          {"art/TODAY.ANS", "../vault/target", kThirdAccount}},
         "disp", 5},
        {"the bulletin folder her link", kRoot, {}, {{"display", "vault", kNobody}}, "display",
         5},
        {"her link to a folder on the way", kRoot, {}, {{"via", ".", kNobody}}, "via/vault", 5},
        {"root's links through root's folders, one absolute", kRoot, {{"disp", 0755, kRoot}},
         {{"display", "disp", kRoot},
          {"disp/TODAY.ANS", "../hop", kRoot},
          {"hop", "@/vault/target", kRoot}},
         "display", 0},
        {"her own links through a third account's folder, run as her", kNobody,
         {{"art", 0777, kThirdAccount}},
         {{"mine", "art", kNobody}, {"art/TODAY.ANS", "../vault/target", kNobody}}, "mine", 0},
        {"a loop of root's links", kRoot, {{"disp", 0755, kRoot}},
         {{"disp/TODAY.ANS", "TODAY.LOOP", kRoot}, {"disp/TODAY.LOOP", "TODAY.ANS", kRoot}},
         "disp", 3},
    };
    ASSERT_EQ(chmod(dir_.path.c_str(), 0755), 0);
    const support::OtherAccountBuild other_account(ProgramBinary());
    const std::string ansi = render::Ansi(link_tests_item_, render::Footer(kFooter));
    const std::string plain = render::Plain(link_tests_item_, render::Footer(kFooter));
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string here = "hops" + std::to_string(n++);
        const std::string root = Path(here);
        ASSERT_EQ(mkdir(root.c_str(), 0755), 0);
        const std::string vault = root + "/vault";
        ASSERT_EQ(mkdir(vault.c_str(), 0700), 0);
        ASSERT_EQ(chown(vault.c_str(), c.runner, c.runner), 0);
        WriteFile(vault + "/target", kOwnersFile);
        ASSERT_EQ(chmod((vault + "/target").c_str(), 0600), 0);
        ASSERT_EQ(chown((vault + "/target").c_str(), c.runner, c.runner), 0);
        for (const Folder& folder : c.folders) {
            const std::string path = root + "/" + folder.path;
            ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
            ASSERT_EQ(chmod(path.c_str(), folder.mode), 0);
            ASSERT_EQ(chown(path.c_str(), folder.owner, folder.owner), 0);
        }
        for (const Link& link : c.links) {
            std::string target = link.target;
            if (target[0] == '@') target = root + target.substr(1);
            const std::string path = root + "/" + link.path;
            ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0) << path;
            ASSERT_EQ(lchown(path.c_str(), link.owner, link.owner), 0);
        }
        Configure(here + "/" + c.bulletin_dir);

        const auto run = RunOnTheLinkTestsDate(c.runner, other_account);
        EXPECT_EQ(run.exit_status, c.status) << run.standard_error;
        if (c.status == 0) {
            EXPECT_EQ(run.standard_output, "");
            EXPECT_EQ(ReadFile(vault + "/target"), ansi);
            EXPECT_EQ(ReadFile(root + "/" + c.bulletin_dir + "/TODAY.ASC"), plain);
            continue;
        }
        EXPECT_EQ(run.standard_output, support::FailureMessage(c.status, kSiteAnsiCreate));
        EXPECT_TRUE(ReadFile(vault + "/target") == kOwnersFile) << "the target was written";
        // Nothing new anywhere: no file but the target, and every link still a link.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_symlink()) continue;
            EXPECT_TRUE(entry.is_directory() || entry.path() == vault + "/target")
                << entry.path() << " was created";
        }
        for (const Link& link : c.links) {
            struct stat status {};
            ASSERT_EQ(lstat((root + "/" + link.path).c_str(), &status), 0);
            EXPECT_TRUE(S_ISLNK(status.st_mode)) << link.path << " was replaced";
        }
    }
}

// No file can be named with a NUL byte; cutting the name there would write elsewhere.
TEST_F(ProgramTest, NulByteInTheNameIsNoPath) {
    WriteFile(Path("CORVATH1.CFG"), std::string("b\r\nTO\0DAY\r\nfooter\r\n", 20));
    const auto run = Run();
    EXPECT_EQ(run.exit_status, 3);
    EXPECT_EQ(run.standard_output, support::FailureMessage(3, kSiteAnsiCreate));
    EXPECT_FALSE(FileExists(Path("b/TO.ANS")));
    EXPECT_FALSE(FileExists(Path("b/TO")));
}

TEST_F(ProgramTest, ExactNameWinsOverCaseVariantsAndLinksCount) {
    mkdir(Path("exact").c_str(), 0755);
    mkdir(Path("lower").c_str(), 0755);
    mkdir(Path("mixed").c_str(), 0755);
    Configure("lower", "TODAY", kFooter, "corvath1.cfg");
    Configure("mixed", "TODAY", kFooter, "Corvath1.Cfg");
    // Of two case variants the first in byte order is taken, whatever the directory order.
    EXPECT_EQ(Run().exit_status, 0);
    EXPECT_TRUE(FileExists(Path("mixed/TODAY.ANS")));
    EXPECT_FALSE(FileExists(Path("lower/TODAY.ANS")));
    // A link with the exact name, to a regular file, is that file.
    WriteFile(Path("real.cfg"), "exact\r\nTODAY\r\nfooter\r\n");
    ASSERT_EQ(symlink("real.cfg", Path("CORVATH1.CFG").c_str()), 0);
    EXPECT_EQ(Run().exit_status, 0);
    EXPECT_TRUE(FileExists(Path("exact/TODAY.ANS")));
    // A dangling link with the exact name is no file, and no variant stands in for it.
    unlink(Path("real.cfg").c_str());
    unlink(Path("mixed/TODAY.ANS").c_str());
    EXPECT_EQ(Run().exit_status, 0);
    EXPECT_FALSE(FileExists(Path("mixed/TODAY.ANS")));
}

// The rest of a long line is skipped in pieces of a page or more: a 4 MB footer line costs at
// most a thousand reads, not 32,768. Behind qemu-user the tracer sees the emulator, which
// passes each read on as one of its own.
TEST_F(ProgramTest, LongLineIsReadInPiecesOfAPageOrMore) {
    const std::string footer_line = kFooter + std::string(4 << 20, '.');
    Configure("b", "TODAY", footer_line);
    const std::size_t file_size = ReadFile(Path("CORVATH1.CFG")).size();
    auto options = support::LinuxBuild(ProgramBinary(), dir_.path, "2024-05-17 12:00:00");
    options.prefix.insert(options.prefix.begin(), {"strace", "-f", "-qq", "-s", "0", "-e",
                                                   "trace=openat,read", "-o", Path("trace.txt")});
    ASSERT_EQ(support::RunProgram(options).exit_status, 0);
    EXPECT_EQ(ReadFile(Path("b/TODAY.ASC")),
              render::Plain(render::ItemFor(5, 17), render::Footer(footer_line.substr(0, 255))));

    const std::string trace = ReadFile(Path("trace.txt"));
    std::smatch opened;
    ASSERT_TRUE(std::regex_search(trace, opened, std::regex("CORVATH1\\.CFG\".*= (\\d+)")));
    const std::regex call("read\\(" + opened[1].str() + ", .*, (\\d+)\\) += (\\d+)");
    std::size_t reads = 0, bytes = 0, smallest_asked = SIZE_MAX;
    for (auto it = std::sregex_iterator(opened[0].second, trace.cend(), call);
         it != std::sregex_iterator(); ++it) {
        ++reads;
        smallest_asked = std::min<std::size_t>(smallest_asked, std::stoul((*it)[1]));
        bytes += std::stoul((*it)[2]);
    }
    EXPECT_GE(smallest_asked, 4096u);
    EXPECT_LE(reads, file_size / 4096 + 2);
    EXPECT_EQ(bytes, file_size) << "the file is read once, whole";
}

// A failure message sent to a reader that is gone still ends the run with the error code.
TEST_F(ProgramTest, FailureStatusSurvivesAClosedPipe) {
    Configure("nowhere");
    support::ProgramRunOptions options;
    options.argv = {"/bin/bash", "-c",
                    "(sleep 0.3; exec " + ProgramBinary() + ") | true; echo \"${PIPESTATUS[0]}\""};
    options.working_directory = dir_.path;
    const auto run = support::RunProgram(options);
    EXPECT_EQ(run.standard_output, "3\n");
}

// Each write statement reaches the system as one write call of exactly its bytes, so a
// failure leaves the statements before it whole on disk. Behind qemu-user the tracer sees the
// emulator, which passes each of the program's writes on as one write of its own.
TEST_F(ProgramTest, EveryStatementIsOneWriteCall) {
    Configure("b");
    auto options = support::LinuxBuild(ProgramBinary(), dir_.path);
    options.prefix = {
        "strace", "-qq", "-e", "trace=openat,write,close", "-o", dir_.file("trace.txt")};
    ASSERT_EQ(support::RunProgram(options).exit_status, 0);
    const std::string trace = ReadFile(Path("trace.txt"));
    const DailyItem item = render::ItemForToday();
    for (const auto& [name, statements] :
         {std::pair{"TODAY.ANS", render::AnsiStatements(item, render::Footer(kFooter))},
          {"TODAY.ASC", render::PlainStatements(item, render::Footer(kFooter))}}) {
        std::smatch opened;
        ASSERT_TRUE(std::regex_search(trace, opened,
                                      std::regex(std::string("\"") + name + "\".*= (\\d+)")))
            << name;
        const std::string fd = opened[1];
        std::vector<std::size_t> sizes;
        const std::regex call("(write|close)\\(" + fd + "[,)](?:.*, (\\d+)\\))?");
        for (auto it = std::sregex_iterator(opened[0].second, trace.cend(), call);
             it != std::sregex_iterator(); ++it) {
            if ((*it)[1] == "close") break;
            sizes.push_back(std::stoul((*it)[2]));
        }
        ASSERT_EQ(sizes.size(), statements.size()) << name;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            EXPECT_EQ(sizes[i], statements[i].size()) << name << " statement " << i + 1;
    }
}

}  // namespace
