// The nightly command lines that the README, the boards' pages and the macOS and BSD page
// give, taken from them as they stand and run as their schedulers run them, from a folder
// other than the board's: a board's event on a pseudo-terminal (as a board's own scheduler
// starts it), the cron lines without one and with cron's PATH, the conversion of a footer
// typed in UTF-8, and the macOS and BSD page's lines that write and mend the configuration.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "program/program_binary.h"
#include "support/program_run.h"
#include "support/readme_blocks.h"
#include "support/terminal.h"

namespace {

using support::FileExists;
using support::ReadFile;
using support::TempDir;

constexpr char kReadme[] = CORVATH_SOURCE_DIR "/README.md";
constexpr char kEnigmaPage[] = CORVATH_SOURCE_DIR "/doc/boards/enigma.md";
constexpr char kAnyBoardPage[] = CORVATH_SOURCE_DIR "/doc/boards/other.md";
constexpr char kSynchronetPage[] = CORVATH_SOURCE_DIR "/doc/boards/synchronet.md";
constexpr char kWwivPage[] = CORVATH_SOURCE_DIR "/doc/boards/wwiv.md";
constexpr char kMacosAndBsd[] = CORVATH_SOURCE_DIR "/doc/macos-and-bsd.md";
constexpr char kPicturePage[] = CORVATH_SOURCE_DIR "/doc/picture.md";
constexpr char kFailureLine[] = "Runtime error 003 at [0-9A-F]{4}:[0-9A-F]{4}\\.\r\n";
constexpr char kNoticeLine[] = "corvath1: CORVATH1.CFG: CONFIGURATION FILE MISSING OR BAD\n";
const std::string kFooter = "Node 1: open all night";

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string Trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    return first == std::string::npos ? "" : line.substr(first);
}

// The docs' paths (Linux's, and those of the macOS and BSD page) for this board folder and
// the program under test.
std::string ForBoard(const std::string& text, const std::string& board) {
    std::string for_board = text;
    for (const char* folder : {"/srv/bbs", "/usr/local/bbs", "/var/bbs"})
        for_board = ReplaceAll(for_board, folder, board);
    for (const char* program : {"/usr/bin/corvath1", "/usr/local/bin/corvath1"})
        for_board = ReplaceAll(for_board, program, ProgramBinary());
    return for_board;
}

// A board folder with the configuration (or without it) and the bulletin folder (or without).
struct Board {
    TempDir dir;
    Board(bool configured, bool bulletin_folder) {
        if (configured)
            support::WriteFile(dir.file("CORVATH1.CFG"), "display\r\nTODAY\r\n" + kFooter + "\r\n");
        if (bulletin_folder) std::filesystem::create_directory(dir.file("display"));
    }
    std::string Log() const {
        return FileExists(dir.file("corvath1.log")) ? ReadFile(dir.file("corvath1.log"))
                                                    : "(no log)";
    }
    bool HasBulletins() const {
        return FileExists(dir.file("display/TODAY.ANS")) &&
               FileExists(dir.file("display/TODAY.ASC")) &&
               ReadFile(dir.file("display/TODAY.ASC")).size() == 1873 + kFooter.size();
    }
};

struct Night {
    const char* name;
    bool configured;
    bool bulletin_folder;
    int status;
    const char* log;  // a pattern for the whole log
};

const Night kNights[] = {
    {"a complete run", true, true, 0, ""},
    {"no bulletin folder", true, false, 3, kFailureLine},
    {"no configuration", false, false, 0, kNoticeLine},
};

// The ENiGMA recipe's program and arguments ("action: @execute:PROGRAM", "args: [ ... ]").
std::vector<std::string> EnigmaEvent() {
    std::vector<std::string> command;
    std::vector<std::string> arguments;
    for (const auto& line : support::ReadmeBlock(kEnigmaPage, "# ENiGMA½", "## The nightly event")) {
        const std::string item = Trimmed(line);
        if (item.starts_with("action: @execute:")) command.push_back(item.substr(17));
        if (!item.starts_with("args: [")) continue;
        const std::regex quoted("\"([^\"\\\\]*)\"");
        for (std::sregex_iterator it(item.begin(), item.end(), quoted), end; it != end; ++it) {
            arguments.push_back((*it)[1]);
        }
    }
    if (command.size() != 1 || arguments.empty())
        throw std::runtime_error("no ENiGMA event in its page");
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

// The Linux command of the table of boards' event schedulers, run by a shell.
std::vector<std::string> EventTableCommand() {
    std::ifstream page(kAnyBoardPage);
    const std::regex row("\\| Linux \\| `/srv/bbs` \\| `(.*)` \\|");
    std::smatch match;
    for (std::string line; std::getline(page, line);) {
        if (std::regex_match(line, match, row)) return {"/bin/sh", "-c", match[1]};
    }
    throw std::runtime_error("no Linux row in the table of board events");
}

// The value of `key` in the ini block under `heading` of `page` ("key=value" or
// "KEY = value").
std::string IniValue(const char* page, const std::string& heading, const std::string& key) {
    const std::regex setting(key + " ?= ?(.*)");
    std::smatch match;
    for (const auto& line : support::ReadmeBlock(page, heading, "## The nightly event")) {
        if (std::regex_match(line, match, setting)) return match[1];
    }
    throw std::runtime_error(std::string(page) + ": no " + key + " in the nightly event");
}

std::string SynchronetCommand() { return IniValue(kSynchronetPage, "# Synchronet", "cmd"); }
std::string WwivCommand() { return IniValue(kWwivPage, "# WWIV", "BEGINDAY_CMD"); }

// What each board reads of its event's line: Synchronet cuts it at 100 characters without a
// word; WWIV's ini reader cuts it at a `;`, and WWIV replaces its `%` codes.
TEST(NightlyRecipes, BoardEventLinesKeepWithinWhatTheirBoardsRead) {
    EXPECT_LE(SynchronetCommand().size(), 100u) << SynchronetCommand();
    EXPECT_EQ(WwivCommand().find_first_of(";%"), std::string::npos) << WwivCommand();
}

// The one line of a board's event on the macOS and BSD page, for the system of `heading`.
std::vector<std::string> PageEventCommand(const char* heading) {
    const auto block = support::ReadmeBlock(kMacosAndBsd, heading, "### A board's event");
    if (block.size() != 1) throw std::runtime_error(std::string("no one event line for ") + heading);
    return {"/bin/sh", "-c", block[0]};
}

// A board's scheduler starts the event on a pseudo-terminal of its own (a board started from
// a shell gives it that terminal), in a folder of the board's choosing. The run must draw
// nothing there, end at once (the credits take eleven seconds, the notice three), work in the
// board's folder and leave what it says in the log.
TEST(NightlyRecipes, BoardEventRunsWithoutTheTerminalInTheBoardsFolderAndLogsWhatItSays) {
    const struct {
        const char* source;
        std::vector<std::string> command;
        std::string folder;  // where the board starts it; empty: a folder of its own
    } events[] = {
        {"the ENiGMA event", EnigmaEvent(), ""},
        {"the table's command", EventTableCommand(), ""},
        // Synchronet runs it with sh, in the event's Start-up Directory.
        {"the Synchronet event", {"/bin/sh", "-c", SynchronetCommand()},
         IniValue(kSynchronetPage, "# Synchronet", "startup_dir")},
        // WWIV's `bbs -e` runs it with bash, in the board's own folder.
        {"the WWIV BeginDay command", {"/bin/bash", "-c", WwivCommand()}, ""},
        // The macOS and BSD page's lines (those systems have no setsid command),
        // with this machine's sh.
        {"the macOS event", PageEventCommand("## macOS"), ""},
        {"the FreeBSD event", PageEventCommand("## FreeBSD"), ""},
    };
    for (const auto& event : events) {
        for (const Night& night : kNights) {
            SCOPED_TRACE(std::string(event.source) + ", " + night.name);
            Board board(night.configured, night.bulletin_folder);
            TempDir elsewhere;
            support::TerminalRunOptions options;
            for (const auto& word : event.command)
                options.argv.push_back(ForBoard(word, board.dir.path));
            options.working_directory =
                event.folder.empty() ? elsewhere.path : ForBoard(event.folder, board.dir.path);
            const auto start = std::chrono::steady_clock::now();
            const auto run = support::RunInTerminal(options);
            const auto elapsed = std::chrono::steady_clock::now() - start;
            EXPECT_TRUE(run.exited);
            EXPECT_EQ(run.exit_status, night.status);
            EXPECT_EQ(run.output, "") << "drawn on the board's terminal";
            EXPECT_LT(elapsed, std::chrono::milliseconds(2500));
            EXPECT_TRUE(std::regex_match(board.Log(), std::regex(night.log))) << board.Log();
            EXPECT_EQ(board.HasBulletins(), night.status == 0 && night.configured);
        }
    }
}

// The PNG's width and height, from its header.
std::pair<int, int> PictureSize(const std::string& png) {
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    const auto number = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value * 256 + static_cast<unsigned char>(png[i]);
        return value;
    };
    return {number(16), number(20)};
}

// A crontab line's command, without its five time fields.
std::string CronCommand(const std::string& heading, const std::string& page = kReadme,
                        const std::string& section = "## Every night") {
    const auto block = support::ReadmeBlock(page, section, heading);
    std::smatch match;
    const std::regex line("(\\S+\\s+){5}(.*)");
    if (block.size() != 1 || !std::regex_match(block[0], match, line)) {
        throw std::runtime_error("no crontab line under " + heading);
    }
    return match[2];
}

// cron runs a line with sh, without a terminal, from the account's home and with a PATH of
// its own. The picture for the web page is drawn from the bulletin that run wrote, and only
// then.
TEST(NightlyRecipes, CronLinesRunInTheBoardsFolderAndKeepTheirOutput) {
    const struct {
        const char* heading;
        bool picture;
        std::string command;
    } lines[] = {{"### Linux: cron", false, CronCommand("### Linux: cron")},
                 {"the web page's picture", true,
                  CronCommand("## For the board's web page", kPicturePage,
                              "# Pictures of the bulletin")},
                 {"FreeBSD's cron", false,
                  CronCommand("### Every night: cron", kMacosAndBsd, "## FreeBSD")}};
    for (const auto& line : lines) {
        for (const Night& night : kNights) {
            // Without a configuration the run ends with 0 and ansilove goes on to draw
            // whatever TODAY.ANS the folder holds: nothing that the program says.
            if (line.picture && !night.configured) continue;
            SCOPED_TRACE(std::string(line.heading) + ", " + night.name);
            Board board(night.configured, night.bulletin_folder);
            std::filesystem::create_directory(board.dir.file("www"));
            TempDir home;
            support::ProgramRunOptions options;
            options.argv = {"/bin/sh", "-c", ForBoard(line.command, board.dir.path)};
            options.working_directory = home.path;
            options.extra_environment = {"PATH=/usr/bin:/bin"};
            const auto run = support::RunProgram(options);
            EXPECT_EQ(run.exit_status, night.status) << run.standard_error;
            EXPECT_EQ(run.standard_output + run.standard_error, "") << "cron would mail it";
            EXPECT_TRUE(std::regex_match(board.Log(), std::regex(night.log))) << board.Log();
            EXPECT_EQ(board.HasBulletins(), night.status == 0 && night.configured);
            const bool picture = FileExists(board.dir.file("www/today.png"));
            EXPECT_EQ(picture, line.picture && board.HasBulletins());
            if (picture) {
                EXPECT_EQ(PictureSize(ReadFile(board.dir.file("www/today.png"))),
                          std::make_pair(640, 384))
                    << "80 columns of 8 pixels, 24 rows of 16";
            }
        }
    }
}

// The footer typed in UTF-8 and the README's conversion run on the file: the bulletin's last
// row then holds the code page 437 bytes that a board and its callers read. A character that
// code page 437 lacks stops it and leaves the file as it was.
TEST(NightlyRecipes, IconvTurnsAFooterTypedInUtf8IntoCodePage437) {
    std::string convert;
    for (const auto& line : support::ReadmeBlock(kReadme, "## The footer"))
        convert += Trimmed(line) + "\n";
    const struct {
        const char* typed;
        const char* cp437;  // nullptr: not converted
    } footers[] = {
        {"Caf\xC3\xA9 open, \xC2\xBD price on Z\xC3\xBCrich calls",
         "Caf\x82 open, \xAB price on Z\x81rich calls"},
        {"Calls cost 1 \xE2\x82\xAC", nullptr},
    };
    for (const auto& footer : footers) {
        SCOPED_TRACE(footer.typed);
        TempDir board;
        const std::string typed = std::string("display\r\nTODAY\r\n") + footer.typed + "\r\n";
        support::WriteFile(board.file("CORVATH1.CFG"), typed);
        std::filesystem::create_directory(board.file("display"));
        support::ProgramRunOptions options;
        options.argv = {"/bin/sh", "-c", convert};
        options.working_directory = board.path;
        const auto converted = support::RunProgram(options);
        if (footer.cp437 == nullptr) {
            EXPECT_NE(converted.exit_status, 0);
            EXPECT_EQ(ReadFile(board.file("CORVATH1.CFG")), typed);
            continue;
        }
        ASSERT_EQ(converted.exit_status, 0) << converted.standard_error;
        options.argv = {ProgramBinary()};
        ASSERT_EQ(support::RunProgram(options).exit_status, 0);
        const std::string plain = ReadFile(board.file("display/TODAY.ASC"));
        const std::string last_row = std::string(31, ' ') + footer.cp437 + "\r\n";
        ASSERT_GE(plain.size(), last_row.size());
        EXPECT_EQ(plain.substr(plain.size() - last_row.size()), last_row);
    }
}

// The macOS and BSD page's lines that write the configuration and put its CR LF line ends
// back, run by sh in the board's folder (the words that make them the board account's left
// out): the file they leave is one the program reads, and the mend
// turns LF line ends into CR LF and leaves CR LF ones as they were.
TEST(NightlyRecipes, PageLinesWriteAndMendTheConfiguration) {
    const struct {
        const char* heading;
        const char* as_account;  // the words in front of "sh -c"
    } systems[] = {{"## macOS", "sudo -u _bbs "}, {"## FreeBSD", "su -m bbs -c "}};
    for (const auto& system : systems) {
        SCOPED_TRACE(system.heading);
        const auto line_with = [&](const char* subheading, const char* word) {
            for (const auto& line : support::ReadmeBlock(kMacosAndBsd, system.heading, subheading))
                if (line.find(word) != std::string::npos) return line;
            return std::string();
        };
        const std::string write = line_with("### The configuration", "printf");
        const std::string mend = line_with("### Line ends", "awk");
        ASSERT_FALSE(write.empty());
        ASSERT_FALSE(mend.empty());
        const auto as_sh = [&](std::string line) {
            line = ReplaceAll(line, system.as_account, "");
            if (line.starts_with("\"")) line = "sh -c " + line;  // su's -c hands it to sh
            return line;
        };
        TempDir board;
        std::filesystem::create_directory(board.file("display"));
        support::ProgramRunOptions shell;
        shell.working_directory = board.path;
        shell.argv = {"/bin/sh", "-c", as_sh(write)};
        ASSERT_EQ(support::RunProgram(shell).exit_status, 0);
        EXPECT_EQ(ReadFile(board.file("CORVATH1.CFG")),
                  "display\r\nTODAY\r\nCall us at 555-0100, night and day\r\n");
        for (const std::string& before : {std::string("display\nTODAY\nfooter\n"),
                                          std::string("display\r\nTODAY\r\nfooter\r\n")}) {
            support::WriteFile(board.file("CORVATH1.CFG"), before);
            shell.argv = {"/bin/sh", "-c", as_sh(mend)};
            const auto mended = support::RunProgram(shell);
            ASSERT_EQ(mended.exit_status, 0) << mended.standard_error;
            EXPECT_EQ(ReadFile(board.file("CORVATH1.CFG")), "display\r\nTODAY\r\nfooter\r\n");
            EXPECT_FALSE(FileExists(board.file("CORVATH1.NEW")));
        }
        shell.argv = {ProgramBinary()};
        const auto run = support::RunProgram(shell);
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_EQ(run.standard_error, "");
    }
}

}  // namespace
