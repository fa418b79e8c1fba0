// Every checked file operation of the real binary made to fail in turn, by strace's fault
// injection. With -P only the calls on that one file count, so "when=N" is the N-th read,
// write or close of that file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bulletin/render.h"
#include "run/configuration.h"
#include "support/failure_message.h"
#include "support/linux_build.h"

namespace {

using support::ReadFile;
using support::WriteFile;

constexpr char kYesterdayAnsi[] = "yesterday's ANSI bulletin\r\n";
constexpr char kYesterdayPlain[] = "yesterday's plain bulletin\r\n";

// errno values as strace names them, and the status each ends the run with.
struct ErrnoStatus {
    const char* name;
    int status;
};

constexpr ErrnoStatus kErrnoStatuses[] = {
    {"ENOSPC", 101}, {"EDQUOT", 101}, {"EFBIG", 101}, {"EIO", 162},
    {"EROFS", 150},  {"ENXIO", 152},  {"EACCES", 5},  {"EBADF", 6},
};

void PrintTo(const ErrnoStatus& e, std::ostream* out) {
    *out << e.name;
}

// The bulletin files are created by name in their folder, which is held open: strace knows
// those opens by the folder's descriptor, the ANSI file's being the first and the plain file's
// the second.
enum class Target { kConfiguration, kAnsi, kPlain, kBulletinFolder };

// One failed call: the file, the call as strace names it, which of that file's such calls.
struct Injection {
    Target file;
    const char* call;
    int when;
    const char* error;
};

// What a bulletin file holds once the run is over.
enum class Held { kYesterday, kWholeStatements, kComplete };

struct Bench {
    Bench() {
        // -P matches an opened path as it is spelled: the configuration names the bulletin
        // directory by its real, absolute path.
        root = std::filesystem::canonical(temp.path).string();
        // Each configuration line fills one piece of the reader's read-ahead, so each of the
        // three values comes from a read of its own. Each value is as long as its bound; the
        // rest of its line is skipped.
        const std::size_t dir_length = 255;
        if (root.size() + 2 > dir_length) throw std::runtime_error("temporary path too long");
        bulletin_dir = root + "/" + std::string(dir_length - root.size() - 1, 'b');
        std::filesystem::create_directory(bulletin_dir);
        footer = "Call 555-0100, night and day";
        footer += std::string(255 - footer.size(), '.');
        std::string configuration;
        for (const std::string& line : {bulletin_dir, std::string("BULLETIN"), footer}) {
            configuration += line + std::string(kConfigPieceBytes - 2 - line.size(), ' ') + "\r\n";
        }
        WriteFile(Path(Target::kConfiguration), configuration);
        WriteFile(Path(Target::kAnsi), kYesterdayAnsi);
        WriteFile(Path(Target::kPlain), kYesterdayPlain);
        item = render::ItemForToday();
    }

    std::string Path(Target file) const {
        switch (file) {
            case Target::kConfiguration:
                return root + "/CORVATH1.CFG";
            case Target::kAnsi:
                return bulletin_dir + "/BULLETIN.ANS";
            case Target::kBulletinFolder:
                return bulletin_dir;
            case Target::kPlain:
                break;
        }
        return bulletin_dir + "/BULLETIN.ASC";
    }

    // `more`: strace's arguments for a further fault (and the path it is made at).
    support::ProgramRun Run(const Injection& injection, std::vector<std::string> argv = {},
                            const std::vector<std::string>& more = {}) const {
        auto options = support::LinuxBuild(CORVATH_BINARY, root);
        if (!argv.empty()) options.argv = argv;
        const std::string fault = std::string("inject=") + injection.call +
                                  ":error=" + injection.error +
                                  ":when=" + std::to_string(injection.when);
        options.prefix = {"strace", "-qq", "-o", "/dev/null",
                          "-e",     fault, "-P", Path(injection.file)};
        options.prefix.insert(options.prefix.end(), more.begin(), more.end());
        return support::RunProgram(options);
    }

    std::vector<std::string> Statements(Target file) const {
        return file == Target::kAnsi ? render::AnsiStatements(item, render::Footer(footer))
                                     : render::PlainStatements(item, render::Footer(footer));
    }

    std::string Expected(Target file, Held held, std::size_t whole_statements) const {
        if (held == Held::kYesterday)
            return file == Target::kAnsi ? kYesterdayAnsi : kYesterdayPlain;
        const auto statements = Statements(file);
        if (held == Held::kComplete) whole_statements = statements.size();
        std::string bytes;
        for (std::size_t n = 0; n < whole_statements; ++n) bytes += statements.at(n);
        return bytes;
    }

    // A run that went past midnight wrote another day's entry; its files prove nothing.
    bool SameDay() const {
        return render::Plain(render::ItemForToday(), render::Footer(footer)) ==
               render::Plain(item, render::Footer(footer));
    }

    // Both files as a run without faults writes them.
    void ExpectCompleteBulletins() const {
        EXPECT_EQ(ReadFile(Path(Target::kAnsi)), Expected(Target::kAnsi, Held::kComplete, 0));
        EXPECT_EQ(ReadFile(Path(Target::kPlain)), Expected(Target::kPlain, Held::kComplete, 0));
    }

    support::TempDir temp;
    std::string root, bulletin_dir, footer;
    DailyItem item;
};

struct SiteCase {
    std::string name;
    CheckSite site;
    Injection injection;
    int status;
    Held ansi, plain;
    std::size_t whole_statements;  // of the file left with whole statements
};

void PrintTo(const SiteCase& c, std::ostream* out) {
    *out << c.name;
}

std::string Numbered(const char* stem, int n) {
    return std::string(stem) + (n < 10 ? "0" : "") + std::to_string(n);
}

// All 72 sites in the order the run meets them. The errors take turns down the table, so the
// status differs from one site to the next.
std::vector<SiteCase> AllSites() {
    std::vector<SiteCase> cases;
    const auto add = [&cases](std::string name, int site, Target file, const char* call, int when,
                              Held ansi, Held plain, std::size_t whole) {
        const ErrnoStatus& error = kErrnoStatuses[cases.size() % std::size(kErrnoStatuses)];
        cases.push_back({std::move(name), static_cast<CheckSite>(site),
                         Injection{file, call, when, error.name}, error.status, ansi, plain,
                         whole});
    };
    // (GCC 10 has no `using enum`.)
    constexpr Held kYesterday = Held::kYesterday, kWholeStatements = Held::kWholeStatements,
                   kComplete = Held::kComplete;
    const char* reads[] = {"read_directory", "read_name", "read_footer"};
    for (int n = 0; n < 3; ++n) {
        add(reads[n], kSiteReadBulletinDir + n, Target::kConfiguration, "read", n + 1, kYesterday,
            kYesterday, 0);
    }
    add("ansi_create", kSiteAnsiCreate, Target::kBulletinFolder, "openat", 1, kYesterday, kYesterday, 0);
    for (int n = 1; n <= kAnsiStatementCount; ++n) {
        add(Numbered("ansi_write_", n), SiteAnsiStatement(static_cast<std::uint8_t>(n)),
            Target::kAnsi, "write", n, kWholeStatements, kYesterday,
            static_cast<std::size_t>(n - 1));
    }
    add("ansi_close", kSiteAnsiClose, Target::kAnsi, "close", 1, kComplete, kYesterday, 0);
    add("plain_create", kSitePlainCreate, Target::kBulletinFolder, "openat", 2, kComplete, kYesterday, 0);
    for (int n = 1; n <= kPlainStatementCount; ++n) {
        add(Numbered("plain_write_", n), SitePlainStatement(static_cast<std::uint8_t>(n)),
            Target::kPlain, "write", n, kComplete, kWholeStatements,
            static_cast<std::size_t>(n - 1));
    }
    add("plain_close", kSitePlainClose, Target::kPlain, "close", 1, kComplete, kComplete, 0);
    return cases;
}

TEST(CheckSiteTable, HoldsEverySiteOnceAndEveryLocationIsDistinct) {
    std::set<int> sites;
    std::set<std::string> locations;
    for (const SiteCase& c : AllSites()) {
        sites.insert(c.site);
        locations.insert(support::FailureMessage(0, c.site));
    }
    EXPECT_EQ(AllSites().size(), 72u);
    EXPECT_EQ(sites.size(), 72u);
    EXPECT_EQ(*sites.rbegin(), kCheckSiteCount - 1);
    EXPECT_EQ(locations.size(), 72u);
}

class CheckSites : public ::testing::TestWithParam<SiteCase> {};

TEST_P(CheckSites, FailureEndsTheRunThereWithItsOwnLocation) {
    const SiteCase& c = GetParam();
    const Bench bench;
    const auto run = bench.Run(c.injection);
    EXPECT_EQ(run.exit_status, c.status);
    EXPECT_EQ(run.standard_output, support::FailureMessage(c.status, c.site));
    EXPECT_EQ(run.standard_error, "");
    if (!bench.SameDay()) GTEST_SKIP() << "the run went past midnight";
    EXPECT_EQ(ReadFile(bench.Path(Target::kAnsi)),
              bench.Expected(Target::kAnsi, c.ansi, c.whole_statements));
    EXPECT_EQ(ReadFile(bench.Path(Target::kPlain)),
              bench.Expected(Target::kPlain, c.plain, c.whole_statements));
}

INSTANTIATE_TEST_SUITE_P(Every, CheckSites, ::testing::ValuesIn(AllSites()),
                         [](const auto& param_info) { return param_info.param.name; });

// The locations as released, written out here and not by the code that formats them: a
// sysop who noted one finds it again. The README's example (a bulletin directory that is
// not there fails the ANSI file's create), and the first and last check of each file.
TEST(CheckSiteLocations, StayAsReleased) {
    const struct {
        const char* site;  // as AllSites names it
        const char* error;
        const char* message;
    } pinned[] = {
        {"ansi_create", "ENOENT", "Runtime error 003 at 01A4:0031.\r\n"},
        {"read_directory", "EIO", "Runtime error 162 at 0012:0031.\r\n"},
        {"read_footer", "EACCES", "Runtime error 005 at 0012:0067.\r\n"},
        {"ansi_close", "EIO", "Runtime error 162 at 01A4:03FD.\r\n"},
        {"plain_create", "EROFS", "Runtime error 150 at 01B9:0031.\r\n"},
        {"plain_close", "ENOSPC", "Runtime error 101 at 01B9:0376.\r\n"},
    };
    const std::vector<SiteCase> sites = AllSites();
    for (const auto& p : pinned) {
        const auto c = std::find_if(sites.begin(), sites.end(),
                                    [&p](const SiteCase& s) { return s.name == p.site; });
        ASSERT_NE(c, sites.end()) << p.site;
        Injection injection = c->injection;
        injection.error = p.error;
        EXPECT_EQ(Bench().Run(injection).standard_output, p.message) << p.site;
    }
}

// The errno of a failed write decides the status; the failure is the third ANSI statement.
class WriteErrors : public ::testing::TestWithParam<ErrnoStatus> {};

TEST_P(WriteErrors, GiveTheirStatus) {
    const Bench bench;
    const auto run = bench.Run({Target::kAnsi, "write", 3, GetParam().name});
    EXPECT_EQ(run.exit_status, GetParam().status);
    EXPECT_EQ(run.standard_output,
              support::FailureMessage(GetParam().status, SiteAnsiStatement(3)));
    EXPECT_EQ(run.standard_error, "");
    if (!bench.SameDay()) GTEST_SKIP() << "the run went past midnight";
    EXPECT_EQ(ReadFile(bench.Path(Target::kAnsi)),
              bench.Expected(Target::kAnsi, Held::kWholeStatements, 2));
    EXPECT_EQ(ReadFile(bench.Path(Target::kPlain)), kYesterdayPlain);
}

INSTANTIATE_TEST_SUITE_P(Errno, WriteErrors, ::testing::ValuesIn(kErrnoStatuses),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// A call interrupted by a signal is no failure: a read or write is made again, and a close
// has let go of the file all the same.
struct Interruption {
    const char* name;
    Injection injection;
};

void PrintTo(const Interruption& i, std::ostream* out) {
    *out << i.name;
}

class Interrupted : public ::testing::TestWithParam<Interruption> {};

TEST_P(Interrupted, CallIsNoFailure) {
    const Bench bench;
    const auto run = bench.Run(GetParam().injection);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_output + run.standard_error, "");
    if (!bench.SameDay()) GTEST_SKIP() << "the run went past midnight";
    bench.ExpectCompleteBulletins();
}

INSTANTIATE_TEST_SUITE_P(
    Eintr, Interrupted,
    ::testing::Values(Interruption{"read_name", {Target::kConfiguration, "read", 2, "EINTR"}},
                      Interruption{"ansi_write_03", {Target::kAnsi, "write", 3, "EINTR"}},
                      Interruption{"plain_close", {Target::kPlain, "close", 1, "EINTR"}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Every open the program makes, interrupted once in turn: it is made again, and the run is
// the uninterrupted one. The opens are counted in a run without faults; those of the loader
// and the sanitizer before the program starts (its first is the terminal's) and the C
// library's own of the time zone are not the program's to make again. A configuration named
// in lower case adds the open of the folder that is searched for it.
TEST(InterruptedOpens, AreMadeAgain) {
    const Bench bench;
    for (const bool lower_case : {false, true}) {
        SCOPED_TRACE(lower_case ? "configuration named in lower case" : "named exactly");
        if (lower_case) {
            std::filesystem::rename(bench.Path(Target::kConfiguration),
                                    bench.root + "/corvath1.cfg");
        }
        const std::string trace = bench.root + "/opens.txt";
        auto options = support::LinuxBuild(CORVATH_BINARY, bench.root);
        options.prefix = {"strace", "-qq", "-e", "trace=openat", "-o", trace};
        ASSERT_EQ(support::RunProgram(options).exit_status, 0);
        std::vector<int> program_opens;
        std::istringstream lines(ReadFile(trace));
        bool started = false;
        int n = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.find("openat(") == std::string::npos) continue;
            ++n;
            started = started || line.find("\"/dev/tty\"") != std::string::npos;
            if (started && line.find("/etc/localtime") == std::string::npos)
                program_opens.push_back(n);
        }
        // The terminal, the configuration twice (and the folder searched for its name), and
        // the bulletin folder and each file twice over.
        ASSERT_GE(program_opens.size(), lower_case ? 9u : 7u) << ReadFile(trace);
        for (const int when : program_opens) {
            SCOPED_TRACE("open " + std::to_string(when));
            WriteFile(bench.Path(Target::kAnsi), kYesterdayAnsi);
            WriteFile(bench.Path(Target::kPlain), kYesterdayPlain);
            options.prefix = {"strace", "-qq", "-o", "/dev/null",
                              "-e", "inject=openat:error=EINTR:when=" + std::to_string(when)};
            const auto run = support::RunProgram(options);
            EXPECT_EQ(run.exit_status, 0);
            EXPECT_EQ(run.standard_output + run.standard_error, "");
            if (!bench.SameDay()) GTEST_SKIP() << "the run went past midnight";
            bench.ExpectCompleteBulletins();
        }
    }
}

// Started with standard input and output closed (as some schedulers and daemons do), the
// files the run opens must not take those numbers: the failure message would land in the
// ANSI file. /dev/null takes them first, and an interrupted open of it is made again.
TEST(ClosedStandardDescriptors, FailureMessageStaysOutOfTheFiles) {
    const struct {
        const char* name;
        const char* closing;
        std::vector<std::string> more;  // strace's arguments for a further fault
    } cases[] = {
        {"input and output closed", "exec 0<&- 1>&-", {}},
        {"the first open of their stand-in interrupted", "exec 0<&- 1>&-",
         {"-e", "inject=openat:error=EINTR:when=1", "-P", "/dev/null"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bench bench;
        const std::string configuration = ReadFile(bench.Path(Target::kConfiguration));
        const auto run = bench.Run({Target::kAnsi, "write", 5, "EIO"},
                                   {"/bin/sh", "-c", std::string(c.closing) + " \"$0\"",
                                    CORVATH_BINARY},
                                   c.more);
        EXPECT_EQ(run.exit_status, 162);
        EXPECT_EQ(run.standard_error, "");
        if (!bench.SameDay()) GTEST_SKIP() << "the run went past midnight";
        EXPECT_EQ(ReadFile(bench.Path(Target::kAnsi)),
                  bench.Expected(Target::kAnsi, Held::kWholeStatements, 4));
        EXPECT_EQ(ReadFile(bench.Path(Target::kPlain)), kYesterdayPlain);
        EXPECT_EQ(ReadFile(bench.Path(Target::kConfiguration)), configuration);
        std::size_t entries = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(bench.root)) {
            entries += entry.is_regular_file() ? 1 : 0;
        }
        EXPECT_EQ(entries, 3u) << "a file of its own was written";
    }
}

}  // namespace
