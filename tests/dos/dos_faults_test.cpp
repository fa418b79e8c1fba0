// The DOS build in DOSBox when a write fails: a real FAT floppy image that runs out of space,
// for a bulletin and for the answer to --help, and critical errors raised through int 24h by
// a resident helper of ours, since DOSBox never raises one; the same helper fails a write with
// each DOS error number that the error map has a row for. Each bulletin run ends at the failed
// write statement with its own failure message.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "bulletin/render.h"
#include "dosbox_session.h"
#include "support/failure_message.h"

namespace {

using dos_tests::DosSession;
using dos_tests::Then;

constexpr char kFooter[] = "Call us at 555-0100, 24 hours a day!";
// Today's entry is the one for 1 March.
const std::string kSetDate = "SETDATE 2024 3 1";

std::string Configuration(const std::string& bulletin_dir) {
    return bulletin_dir + "\r\nTODAY\r\n" + kFooter + "\r\n";
}

struct Bulletin {
    std::vector<std::string> ansi;
    std::vector<std::string> plain;
};

Bulletin TodaysBulletin() {
    const DailyItem item = render::ItemFor(3, 1);
    return {render::AnsiStatements(item, render::Footer(kFooter)),
            render::PlainStatements(item, render::Footer(kFooter))};
}

std::string Join(const std::vector<std::string>& statements, std::size_t count) {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) bytes += statements[i];
    return bytes;
}

std::string Join(const std::vector<std::string>& statements) {
    return Join(statements, statements.size());
}

// Where a run stopped and what it left in both files (no plain file: never created).
struct Outcome {
    CheckSite site;
    std::string ansi;
    std::optional<std::string> plain;
};

// ---- A full floppy --------------------------------------------------------------------

std::string Tool(const std::vector<std::string>& argv) {
    support::ProgramRunOptions options;
    options.argv = argv;
    options.extra_environment = {"MTOOLS_SKIP_CHECK=1"};
    const auto run = support::RunProgram(options);
    if (run.exit_status != 0) throw std::runtime_error(argv[0] + " failed: " + run.standard_error);
    return run.standard_output;
}

// mdir ends its listing with "N bytes free", the thousands set apart by blanks.
std::size_t FreeBytes(const std::string& image) {
    const std::string listing = Tool({MDIR_PROGRAM, "-i", image, "::"});
    const auto end = listing.find(" bytes free");
    if (end == std::string::npos) throw std::runtime_error("no free space in: " + listing);
    const auto start = listing.rfind('\n', end) + 1;
    std::size_t bytes = 0;
    for (auto i = start; i < end; ++i) {
        if (listing[i] >= '0' && listing[i] <= '9') {
            bytes = bytes * 10 + static_cast<std::size_t>(listing[i] - '0');
        }
    }
    return bytes;
}

// From the boot sector: bytes per sector times sectors per cluster.
std::size_t ClusterBytes(const std::string& image) {
    const std::string boot = support::ReadFile(image);
    const auto byte = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<std::uint8_t>(boot.at(at)));
    };
    return (byte(11) | byte(12) << 8) * byte(13);
}

std::vector<std::string> Names(const std::string& image) {
    std::vector<std::string> names;
    const std::string listing = Tool({MDIR_PROGRAM, "-b", "-i", image, "::"});
    std::size_t start = 0;
    for (auto end = listing.find('\n'); end != std::string::npos; end = listing.find('\n', start)) {
        if (end > start) names.push_back(listing.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// A fresh 360 KB floppy image in `dir`.
std::string NewFloppy(const support::TempDir& dir) {
    const std::string image = dir.file("A.IMG");
    Tool({MKFS_FAT_PROGRAM, "-C", image, "360"});
    return image;
}

void PutOnImage(const std::string& image, const std::string& name, const std::string& bytes,
                const support::TempDir& scratch) {
    const std::string copy = scratch.file("put-" + name);
    support::WriteFile(copy, bytes);
    Tool({MCOPY_PROGRAM, "-i", image, copy, "::" + name});
}

std::string ReadFromImage(const std::string& image, const std::string& name,
                          const support::TempDir& scratch) {
    const std::string copy = scratch.file("read-" + name);
    Tool({MCOPY_PROGRAM, "-n", "-i", image, "::" + name, copy});
    return support::ReadFile(copy);
}

// The statement (from 1) during which the file's bytes pass `room`.
std::uint8_t StatementThatOverruns(const std::vector<std::string>& statements, std::size_t room) {
    std::size_t end = 0;
    for (std::size_t n = 1; n <= statements.size(); ++n) {
        end += statements[n - 1].size();
        if (end > room) return static_cast<std::uint8_t>(n);
    }
    throw std::logic_error("the file fits");
}

// DOS gives each file whole clusters while there are any; a write that finds none left for
// the rest of its bytes stores what fitted and reports fewer bytes than it was handed.
Outcome OnFullDisk(const Bulletin& bulletin, std::size_t room, std::size_t cluster) {
    const std::string ansi = Join(bulletin.ansi);
    if (ansi.size() > room) {
        return {SiteAnsiStatement(StatementThatOverruns(bulletin.ansi, room)), ansi.substr(0, room),
                std::nullopt};
    }
    room -= (ansi.size() + cluster - 1) / cluster * cluster;
    return {SitePlainStatement(StatementThatOverruns(bulletin.plain, room)), ansi,
            Join(bulletin.plain).substr(0, room)};
}

struct FullDiskCase {
    const char* label;
    std::size_t free_clusters;
    bool ansi_runs_out;
};

void PrintTo(const FullDiskCase& c, std::ostream* out) {
    *out << c.label;
}

class DosFullDisk : public testing::TestWithParam<FullDiskCase> {};

TEST_P(DosFullDisk, EndsWith101AtTheStatementThatRanOutAndLeavesAPrefix) {
    const auto& c = GetParam();
    support::TempDir floppy;
    const std::string image = NewFloppy(floppy);
    const std::size_t cluster = ClusterBytes(image);
    const std::size_t room = c.free_clusters * cluster;
    PutOnImage(image, "FILL.BIN", std::string(FreeBytes(image) - room, '\xF6'), floppy);
    ASSERT_EQ(FreeBytes(image), room);
    const Outcome expected = OnFullDisk(TodaysBulletin(), room, cluster);
    ASSERT_EQ(expected.site <= SiteAnsiStatement(kAnsiStatementCount), c.ansi_runs_out)
        << "the case's premise";

    DosSession dos;
    support::WriteFile(dos.file("CORVATH1.CFG"), Configuration("A:\\"));
    dos.Run(Then({"imgmount a " + image + " -t floppy", kSetDate, "CORVATH1.EXE > OUT.TXT"},
                 DosSession::RecordExitStatus("ST")));
    EXPECT_EQ(dos.ExitStatus("ST"), 101);
    EXPECT_EQ(support::ReadFile(dos.file("OUT.TXT")), support::FailureMessage(101, expected.site));

    std::vector<std::string> names = {"::/FILL.BIN", "::/TODAY.ANS"};
    if (expected.plain) names.push_back("::/TODAY.ASC");
    ASSERT_EQ(Names(image), names);
    EXPECT_EQ(ReadFromImage(image, "TODAY.ANS", floppy), expected.ansi);
    if (expected.plain) {
        EXPECT_EQ(ReadFromImage(image, "TODAY.ASC", floppy), *expected.plain);
    }
}

// No case leaves a file without its first cluster: DOSBox 0.74 then writes that file's first
// bytes over the root directory.
INSTANTIATE_TEST_SUITE_P(Cases, DosFullDisk,
                         testing::Values(FullDiskCase{"AnsiFileRunsOut", 1, true},
                                         FullDiskCase{"PlainFileRunsOut", 3, false}),
                         [](const auto& test) { return std::string(test.param.label); });

// The answer to --help appended to a file whose one cluster is 100 bytes short of full, on a
// floppy with no cluster left: it stores what fits, and the run ends with 101 and says so on
// standard error, which is the screen.
TEST(DosFullDisk, HelpThatDoesNotFitEndsWith101AndSaysSo) {
    support::TempDir floppy;
    const std::string image = NewFloppy(floppy);
    const std::size_t cluster = ClusterBytes(image);
    PutOnImage(image, "FILL.BIN", std::string(FreeBytes(image) - cluster, '\xF6'), floppy);
    const std::string start(cluster - 100, 'x');
    PutOnImage(image, "HELP.TXT", start, floppy);
    ASSERT_EQ(FreeBytes(image), 0u);

    DosSession dos;
    dos.Run(Then(Then({"imgmount a " + image + " -t floppy", "CORVATH1 --help > HELP.TXT",
                       "SCREEN PAINT 07h", "CORVATH1 --help >> A:\\HELP.TXT"},
                      DosSession::RecordExitStatus("ST")),
                 {"SCREEN DUMP"}));
    EXPECT_EQ(dos.ExitStatus("ST"), 101);
    const std::string help = support::ReadFile(dos.file("HELP.TXT"));
    ASSERT_GT(help.size(), 100u) << "the case's premise: the answer does not fit";
    EXPECT_EQ(ReadFromImage(image, "HELP.TXT", floppy), start + help.substr(0, 100));
    const std::string message = "corvath1: write error on standard output";
    const auto screen = dos.ReadScreen();
    EXPECT_EQ(screen.row_text(1), message + std::string(80 - message.size(), ' '));
    EXPECT_EQ(screen.row_text(2), std::string(80, ' '));
    EXPECT_EQ(screen.cursor_row, 2);
}

// ---- Critical errors ------------------------------------------------------------------

// The write statement the given write call (from 1) is, when every statement is one call.
Outcome WhenWriteFails(const Bulletin& bulletin, std::size_t write) {
    if (write <= bulletin.ansi.size()) {
        return {SiteAnsiStatement(static_cast<std::uint8_t>(write)), Join(bulletin.ansi, write - 1),
                std::nullopt};
    }
    const std::size_t plain = write - bulletin.ansi.size();
    return {SitePlainStatement(static_cast<std::uint8_t>(plain)), Join(bulletin.ansi),
            Join(bulletin.plain, plain - 1)};
}

struct CriticalCase {
    const char* label;
    int device_error;  // 0 write-protect, 2 drive not ready
    std::size_t write;
};

void PrintTo(const CriticalCase& c, std::ostream* out) {
    *out << c.label;
}

class DosCriticalError : public testing::TestWithParam<CriticalCase> {};

TEST_P(DosCriticalError, EndsWith150PlusTheDeviceErrorAtThatWrite) {
    const auto& c = GetParam();
    const Bulletin bulletin = TodaysBulletin();
    for (const auto& statements : {bulletin.ansi, bulletin.plain}) {
        for (const auto& statement : statements)
            ASSERT_FALSE(statement.empty()) << "each statement is one write";
    }
    const Outcome expected = WhenWriteFails(bulletin, c.write);

    DosSession dos;
    support::WriteFile(dos.file("CORVATH1.CFG"), Configuration("BBS"));
    std::filesystem::create_directory(dos.file("BBS"));
    dos.Run(
        Then({kSetDate, "DISKERR " + std::to_string(c.device_error) + " " + std::to_string(c.write),
              "CORVATH1.EXE > OUT.TXT"},
             DosSession::RecordExitStatus("ST")));
    const int status = 150 + c.device_error;
    EXPECT_EQ(dos.ExitStatus("ST"), status);
    EXPECT_EQ(support::ReadFile(dos.file("OUT.TXT")),
              support::FailureMessage(status, expected.site));
    // The failed write never reached the file.
    EXPECT_EQ(support::ReadFile(dos.file("BBS/TODAY.ANS")), expected.ansi);
    ASSERT_EQ(support::FileExists(dos.file("BBS/TODAY.ASC")), expected.plain.has_value());
    if (expected.plain) {
        EXPECT_EQ(support::ReadFile(dos.file("BBS/TODAY.ASC")), *expected.plain);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DosCriticalError,
                         testing::Values(CriticalCase{"WriteProtectAtTheFirstWrite", 0, 1},
                                         CriticalCase{"DriveNotReadyInThePlainFile", 2,
                                                      kAnsiStatementCount + 4}),
                         [](const auto& test) { return std::string(test.param.label); });

// ---- The error map ---------------------------------------------------------------------

struct ErrorRow {
    std::string label;
    std::string injected;  // DISKERR's words for the first write's failure
    int status;
};

void PrintTo(const ErrorRow& row, std::ostream* out) {
    *out << row.label;
}

// Every device error number gives 150 plus it, whatever DOS then reports for the call; any
// other failure gives DOS's own error number, and one that names none access denied.
std::vector<ErrorRow> ErrorRows() {
    std::vector<ErrorRow> rows;
    for (int device = 0; device <= 0x0F; ++device) {
        rows.push_back({"DeviceError" + std::to_string(device), std::to_string(device),
                        150 + device});
    }
    for (const auto& [number, status] : {std::pair{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6},
                                         {0x1F, 0x1F}, {83, 83}, {0, 5}}) {
        rows.push_back({"DosError" + std::to_string(number), "/E " + std::to_string(number),
                        status});
    }
    return rows;
}

class DosErrorMap : public testing::TestWithParam<ErrorRow> {};

TEST_P(DosErrorMap, GivesTheStatusOfTheFailedWrite) {
    const ErrorRow& row = GetParam();
    DosSession dos;
    support::WriteFile(dos.file("CORVATH1.CFG"), Configuration("BBS"));
    std::filesystem::create_directory(dos.file("BBS"));
    dos.Run(Then({kSetDate, "DISKERR " + row.injected, "CORVATH1.EXE > OUT.TXT"},
                 DosSession::RecordExitStatus("ST")));
    EXPECT_EQ(dos.ExitStatus("ST"), row.status);
    EXPECT_EQ(support::ReadFile(dos.file("OUT.TXT")),
              support::FailureMessage(row.status, SiteAnsiStatement(1)));
    EXPECT_EQ(support::ReadFile(dos.file("BBS/TODAY.ANS")), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, DosErrorMap, testing::ValuesIn(ErrorRows()),
                         [](const auto& test) { return test.param.label; });

}  // namespace
