// Checks the support library against real programs (sh, sleep, stty) and against libvterm, so
// that a failing product test can be trusted to point at the product.

#include <gtest/gtest.h>
#include <iconv.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/linux_build.h"
#include "support/program_run.h"
#include "support/terminal.h"

namespace support {
namespace {

int MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count());
}

std::string TrimRight(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

TerminalRun RunShellInTerminal(const std::string& script, std::vector<Keystroke> keys = {},
                               int timeout_ms = 10000) {
    TerminalRunOptions options;
    options.argv = {"/bin/sh", "-c", script};
    options.keys = std::move(keys);
    options.timeout_ms = timeout_ms;
    return RunInTerminal(options);
}

// Sets an environment variable of the test process for one test.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) saved_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (had_) {
            setenv(name_.c_str(), saved_.c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

  private:
    std::string name_;
    std::string saved_;
    bool had_ = false;
};

TEST(TerminalRun, ScreenShowsColouredTextCursorAndTheChildsSurroundings) {
    const ScopedEnvironment inherited_term("TERM", "vt100");  // the run must say xterm anyway
    TempDir directory;
    TerminalRunOptions options;
    options.argv = {"sh", "-c",
                    "printf '\\033[2J\\033[1;1H%s|%s|' \"$TERM\" \"$SUPPORT_PROBE\"; pwd; "
                    "stty size; stty -a >/dev/null; "
                    "printf '\\033[5;10H\\033[1;31mHI\\033[0m'"};
    options.working_directory = directory.path;
    options.extra_environment = {"SUPPORT_PROBE=seen"};
    const TerminalRun run = RunInTerminal(options);

    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(TrimRight(run.screen.row_text(1)),
              "xterm|seen|" + std::filesystem::canonical(directory.path).string());
    EXPECT_EQ(TrimRight(run.screen.row_text(2)), "25 80");

    const Cell& h = run.screen.at(10, 5);
    EXPECT_EQ(h.ch, U'H');
    EXPECT_TRUE(h.bold);
    EXPECT_EQ(h.fg, 1);
    EXPECT_EQ(h.bg, -1);
    EXPECT_EQ(run.screen.at(11, 5).ch, U'I');
    EXPECT_EQ(run.screen.at(11, 5).fg, 1);
    const Cell& blank = run.screen.at(9, 5);
    EXPECT_EQ(blank.ch, U' ');
    EXPECT_EQ(blank.fg, -1);
    EXPECT_FALSE(blank.bold);
    EXPECT_EQ(run.screen.cursor_column, 12);
    EXPECT_EQ(run.screen.cursor_row, 5);
    EXPECT_TRUE(run.echo_on_after);

    std::string joined;
    for (const auto& chunk : run.chunks) joined += chunk.bytes;
    EXPECT_EQ(joined, run.output);
    EXPECT_NE(run.output.find("\033[1;31mHI"), std::string::npos);
}

TEST(TerminalRun, EchoStateReflectsWhatTheProgramLeftBehind) {
    const struct {
        const char* script;
        bool echo_on_after;
    } cases[] = {
        {"true", true},
        {"stty -echo", false},
        {"stty -icanon", false},
        {"stty -echo; stty echo", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const TerminalRun run = RunShellInTerminal(c.script);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_EQ(run.echo_on_after, c.echo_on_after);
    }
}

// Restores a signal's disposition when the test is done with it.
class IgnoredSignal {
  public:
    explicit IgnoredSignal(int number) : number_(number) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(number_, &ignore, &saved_);
    }
    ~IgnoredSignal() { sigaction(number_, &saved_, nullptr); }

  private:
    int number_;
    struct sigaction saved_ {};
};

TEST(TerminalRun, CtrlCInterruptsTheForegroundProgram) {
    // A test run started in the background ignores SIGINT; the program must not inherit that.
    const IgnoredSignal background_job(SIGINT);
    const auto start = std::chrono::steady_clock::now();
    TerminalRunOptions options;
    options.argv = {"sleep", "5"};
    options.keys = {{300, "\x03"}};
    const TerminalRun run = RunInTerminal(options);

    EXPECT_FALSE(run.exited);
    EXPECT_EQ(run.term_signal, SIGINT);
    EXPECT_FALSE(run.timed_out);
    EXPECT_LT(MillisecondsSince(start), 3000);
    // The tty driver echoes the interrupt character in cooked mode.
    EXPECT_NE(run.output.find("^C"), std::string::npos);
}

TEST(TerminalRun, TypedLineIsEchoedAndDeliveredInCookedMode) {
    const TerminalRun run = RunShellInTerminal("read line; printf 'got:%s\\n' \"$line\"; exit 4",
                                               {{200, "hello"}, {400, "\r"}});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.exit_status, 4);
    EXPECT_EQ(TrimRight(run.screen.row_text(1)), "hello");
    EXPECT_EQ(TrimRight(run.screen.row_text(2)), "got:hello");
    EXPECT_EQ(run.screen.cursor_row, 3);
    EXPECT_EQ(run.screen.cursor_column, 1);
}

// A key tied to a text waits for it however late it shows; one that is not, does not.
TEST(TerminalRun, KeyAfterATextIsTypedOnceTheTextShows) {
    const TerminalRun run = RunShellInTerminal(
        "stty -echo; sleep 0.6; echo ready; read line; echo \"got:$line\"; exit 4",
        {{100, "x"}, {200, "hello\r", "ready"}});
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.exit_status, 4);
    ASSERT_GE(run.first_output_ms, 500) << "the text shows only after the wait";
    ASSERT_EQ(run.typed_ms.size(), 2u);
    EXPECT_LT(run.typed_ms[0], run.first_output_ms);
    EXPECT_GE(run.typed_ms[1], run.first_output_ms + 200);
    EXPECT_EQ(TrimRight(run.screen.row_text(2)), "got:xhello");
}

TEST(TerminalRun, ChunksCarryArrivalTimesAndOutputBeforeExitIsKept) {
    const TerminalRun paced = RunShellInTerminal("printf first; sleep 0.5; printf second");
    ASSERT_TRUE(paced.exited);
    ASSERT_GE(paced.chunks.size(), 2u);
    int first_at = -1;
    int second_at = -1;
    for (const auto& chunk : paced.chunks) {
        if (chunk.bytes.find("first") != std::string::npos) first_at = chunk.at_ms;
        if (chunk.bytes.find("second") != std::string::npos) second_at = chunk.at_ms;
    }
    ASSERT_GE(first_at, 0);
    ASSERT_GE(second_at, 0);
    EXPECT_GE(second_at - first_at, 400);
    EXPECT_EQ(paced.first_output_ms, first_at);
    EXPECT_EQ(paced.last_output_ms, second_at);

    // A burst right before exit: everything must still arrive, scrolled as a terminal does.
    const TerminalRun burst = RunShellInTerminal("seq 1 3000");
    ASSERT_TRUE(burst.exited);
    std::string expected;
    for (int n = 1; n <= 3000; ++n) expected += std::to_string(n) + "\r\n";
    EXPECT_EQ(burst.output, expected);
    EXPECT_EQ(TrimRight(burst.screen.row_text(1)), "2977");
    EXPECT_EQ(TrimRight(burst.screen.row_text(24)), "3000");
    EXPECT_EQ(burst.screen.cursor_row, 25);

    const TerminalRun silent = RunShellInTerminal("exit 0");
    EXPECT_EQ(silent.first_output_ms, -1);
    EXPECT_EQ(silent.last_output_ms, -1);
    EXPECT_TRUE(silent.chunks.empty());
}

// A pause in reading stands for a terminal that stopped taking output: what the child wrote
// arrives once reading resumes, and the child's end is timed apart from its output.
TEST(TerminalRun, PausedReadingHoldsTheOutputBackWhileTheChildRuns) {
    TerminalRunOptions options;
    options.argv = {"/bin/sh", "-c", "printf first; sleep 1"};
    options.reading_paused = {0, 500};
    const TerminalRun run = RunInTerminal(options);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.output, "first");
    EXPECT_GE(run.first_output_ms, 500);
    EXPECT_LT(run.first_output_ms, 1000);
    EXPECT_GE(run.ended_ms, 1000);
}

// True once the process whose id the file holds is gone, or only a zombie awaiting its new parent.
bool ProcessEnds(const std::string& pid_file) {
    std::string pid = ReadFile(pid_file);
    pid.erase(pid.find_last_not_of('\n') + 1);
    const auto start = std::chrono::steady_clock::now();
    while (MillisecondsSince(start) < 2000) {
        std::string stat;
        try {
            stat = ReadFile("/proc/" + pid + "/stat");
        } catch (const std::runtime_error&) {
            return true;
        }
        const auto state = stat.rfind(") ");
        if (state == std::string::npos || stat.compare(state + 2, 1, "Z") == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The program's own child must die with it, or it would outlive the test holding files open.
TEST(Timeouts, HangingChildAndItsGroupAreKilled) {
    const std::string hang = "sleep 30 & echo $! > sleeper.pid; echo started; wait";
    {
        TempDir directory;
        const auto start = std::chrono::steady_clock::now();
        TerminalRunOptions options;
        options.argv = {"/bin/sh", "-c", hang};
        options.working_directory = directory.path;
        options.timeout_ms = 500;
        const TerminalRun run = RunInTerminal(options);
        EXPECT_TRUE(run.timed_out);
        EXPECT_FALSE(run.exited);
        EXPECT_EQ(run.term_signal, SIGKILL);
        EXPECT_LT(MillisecondsSince(start), 3000);
        EXPECT_EQ(TrimRight(run.screen.row_text(1)), "started");
        EXPECT_TRUE(ProcessEnds(directory.file("sleeper.pid")));
    }
    {
        TempDir directory;
        const auto start = std::chrono::steady_clock::now();
        ProgramRunOptions options;
        options.argv = {"/bin/sh", "-c", hang};
        options.working_directory = directory.path;
        options.timeout_ms = 500;
        const ProgramRun run = RunProgram(options);
        EXPECT_TRUE(run.timed_out);
        EXPECT_EQ(run.term_signal, SIGKILL);
        EXPECT_EQ(run.exit_status, -1);
        EXPECT_EQ(run.standard_output, "started\n");
        EXPECT_GE(run.elapsed_ms, 500);
        EXPECT_LT(MillisecondsSince(start), 3000);
        EXPECT_TRUE(ProcessEnds(directory.file("sleeper.pid")));
    }
}

TEST(DecodeScreen, ColoursAndBoldAreReportedAsTheTerminalHasThem) {
    const struct {
        const char* sgr;
        int fg;
        int bg;
        bool bold;
    } cases[] = {
        {"", -1, -1, false},
        {"\033[31m", 1, -1, false},
        {"\033[1;31m", 1, -1, true},  // bold stays an attribute, not a brighter index
        {"\033[91m", 9, -1, false},
        {"\033[97m", 15, -1, false},
        {"\033[30;47m", 0, 7, false},
        {"\033[44m", -1, 4, false},
        {"\033[104m", -1, 12, false},
        {"\033[1;33;41m\033[0m", -1, -1, false},
        {"\033[32;45m\033[39m", -1, 5, false},
        {"\033[32;45m\033[49m", 2, -1, false},
        {"\033[1m\033[22m", -1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.sgr)));
        const Screen screen = DecodeScreen(std::string(c.sgr) + "X");
        const Cell& cell = screen.at(1, 1);
        EXPECT_EQ(cell.ch, U'X');
        EXPECT_EQ(cell.fg, c.fg);
        EXPECT_EQ(cell.bg, c.bg);
        EXPECT_EQ(cell.bold, c.bold);
    }
}

TEST(DecodeScreen, LayoutFollowsWrappingLineEndsClearsAndCursorMoves) {
    std::string digits255;
    for (int i = 0; i < 255; ++i) digits255 += static_cast<char>('0' + i % 10);
    const std::string row_of_digits = digits255.substr(0, 80);
    const struct {
        const char* name;
        std::string input;
        int rows;
        std::vector<std::string> expected_rows;  // right-trimmed, from row 1
        int cursor_column;
        int cursor_row;
    } cases[] = {
        {"100 characters wrap once",
         digits255.substr(0, 100),
         25,
         {row_of_digits, digits255.substr(80, 20), ""},
         21,
         2},
        {"255 characters wrap three times",
         digits255,
         25,
         {row_of_digits, row_of_digits, row_of_digits, digits255.substr(240, 15), ""},
         16,
         4},
        {"exactly 80 characters leave the cursor on the line",
         row_of_digits,
         25,
         {row_of_digits, ""},
         80,
         1},
        {"CR LF starts the next line", "ab\r\ncd\r\n", 25, {"ab", "cd", ""}, 1, 3},
        {"bare LF keeps the column", "ab\ncd", 25, {"ab", "  cd"}, 5, 2},
        {"clear screen and positioning",
         "old text\033[2J\033[3;5Hnew\033[1;2Hx",
         25,
         {" x", "", "    new"},
         3,
         1},
        {"short screen scrolls", "1\r\n2\r\n3\r\n4", 3, {"2", "3", "4", ""}, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Screen screen = DecodeScreen(c.input, c.rows);
        for (std::size_t row = 0; row < c.expected_rows.size(); ++row) {
            EXPECT_EQ(TrimRight(screen.row_text(static_cast<int>(row) + 1)), c.expected_rows[row])
                << "row " << row + 1;
        }
        EXPECT_EQ(screen.cursor_column, c.cursor_column);
        EXPECT_EQ(screen.cursor_row, c.cursor_row);
    }
}

// A "^C" written with the cursor in column 80 keeps only its "C" on the row above the
// cursor; read across the wrap it is whole again.
TEST(TextAboveCursor, ReadsAcrossTheWrapAndDropsTheBlanksAtTheEnd) {
    const std::string text(21, 'x');
    const Screen wrapped = DecodeScreen("\033[3;59H" + text + "^C\r\n");
    ASSERT_EQ(wrapped.cursor_row, 5);
    EXPECT_EQ(TrimRight(wrapped.row_text(4)), "C");
    EXPECT_EQ(TextAboveCursor(wrapped), std::string(2 * 80 + 58, ' ') + text + "^C");
    EXPECT_EQ(TextAboveCursor(DecodeScreen("\033[2;5H^C\r\n")), std::string(84, ' ') + "^C");
    EXPECT_EQ(TextAboveCursor(DecodeScreen("\033[3;5H")), "");
}

TEST(DecodeScreen, RejectsPositionsOutsideTheScreen) {
    const Screen screen = DecodeScreen("x");
    EXPECT_THROW(screen.at(0, 1), std::out_of_range);
    EXPECT_THROW(screen.at(81, 1), std::out_of_range);
    EXPECT_THROW(screen.at(1, 26), std::out_of_range);
    EXPECT_THROW(screen.row_text(0), std::out_of_range);
    EXPECT_THROW(DecodeScreen("x", 26), std::invalid_argument);
    EXPECT_THROW(DecodeScreen("x", 0), std::invalid_argument);
}

// glibc's converter is an independent source for the code page, so a slip in one table entry
// shows up here.
std::string SystemCp437ToUtf8(unsigned char byte) {
    iconv_t converter = iconv_open("UTF-8", "IBM437");
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* in_pointer = in;
    char* out_pointer = out;
    std::size_t in_left = 1;
    std::size_t out_left = sizeof out;
    const std::size_t result = iconv(converter, &in_pointer, &in_left, &out_pointer, &out_left);
    iconv_close(converter);
    if (result == static_cast<std::size_t>(-1)) return {};
    return std::string(out, sizeof out - out_left);
}

TEST(Cp437ToUtf8, MatchesTheCodePageAndKeepsControlBytes) {
    EXPECT_EQ(Cp437ToUtf8("\xDB"), "\u2588");
    EXPECT_EQ(Cp437ToUtf8("\xB3"), "\u2502");
    EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB"), "\u2554\u2550\u2557");
    EXPECT_EQ(Cp437ToUtf8("\xFF"), "\u00A0");
    const std::string controls = "\x1B[1;31m\r\n\t\x07\x7F" + std::string(1, '\0');
    EXPECT_EQ(Cp437ToUtf8(controls), controls);

    if (SystemCp437ToUtf8('A').empty()) GTEST_SKIP() << "no IBM437 converter in this libc";
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        if (byte == 0x7F) continue;
        SCOPED_TRACE(byte);
        EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(byte))),
                  SystemCp437ToUtf8(static_cast<unsigned char>(byte)));
    }

    // Converted art decodes into the cells a viewer shows.
    const Screen box = DecodeScreen(Cp437ToUtf8("\xDA\xC4\xBF\r\n\xB3\xDB\xB3"));
    EXPECT_EQ(box.at(1, 1).ch, U'\u250C');
    EXPECT_EQ(box.at(3, 1).ch, U'\u2510');
    EXPECT_EQ(box.at(2, 2).ch, U'\u2588');
    EXPECT_EQ(box.row_text(2).substr(0, 9), "\u2502\u2588\u2502");
}

TEST(RunProgram, CapturesLargeStandardOutputAndErrorTogether) {
    ProgramRunOptions options;
    // Either stream alone overflows a pipe, so reading them one after the other would hang.
    options.argv = {"/bin/sh", "-c",
                    "head -c 200000 /dev/zero | tr '\\0' o; head -c 150000 /dev/zero | tr '\\0' e "
                    ">&2; head -c 50000 /dev/zero | tr '\\0' O; exit 3"};
    const ProgramRun run = RunProgram(options);
    EXPECT_FALSE(run.timed_out);
    EXPECT_EQ(run.exit_status, 3);
    EXPECT_EQ(run.term_signal, 0);
    EXPECT_EQ(run.standard_output, std::string(200000, 'o') + std::string(50000, 'O'));
    EXPECT_EQ(run.standard_error, std::string(150000, 'e'));
}

// Puts a pipe on the test process's standard input for one test, so that a child which
// inherits it instead of getting /dev/null can be told apart.
class PipeOnStandardInput {
  public:
    PipeOnStandardInput() {
        saved_ = dup(0);
        if (pipe(fds_) == 0) dup2(fds_[0], 0);
    }
    ~PipeOnStandardInput() {
        dup2(saved_, 0);
        close(saved_);
        close(fds_[0]);
        close(fds_[1]);
    }

  private:
    int saved_ = -1;
    int fds_[2] = {-1, -1};
};

TEST(RunProgram, ChildIsSetUpAsRequested) {
    const PipeOnStandardInput test_input;
    const ScopedEnvironment inherited_extra("SUPPORT_EXTRA", "inherited");  // must be replaced
    TempDir directory;
    const std::string script =
        "readlink /proc/self/fd/0; pwd; echo \"$SUPPORT_EXTRA:$SUPPORT_PREFIX\"; "
        "if [ \"$(cut -d' ' -f6 /proc/$$/stat)\" = \"$$\" ]; then echo leader; "
        "else echo member; fi";
    const std::string where = std::filesystem::canonical(directory.path).string();
    for (const bool new_session : {true, false}) {
        SCOPED_TRACE(new_session);
        ProgramRunOptions options;
        options.prefix = {"env", "SUPPORT_PREFIX=via-prefix"};
        options.argv = {"sh", "-c", script};
        options.working_directory = directory.path;
        options.extra_environment = {"SUPPORT_EXTRA=extra"};
        options.new_session = new_session;
        const ProgramRun run = RunProgram(options);
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_EQ(run.standard_error, "");
        EXPECT_EQ(run.standard_output, "/dev/null\n" + where + "\nextra:via-prefix\n" +
                                           (new_session ? "leader\n" : "member\n"));
    }
}

TEST(RunProgram, FileSizeLimitStopsWritesAtTheLimit) {
    TempDir directory;
    ProgramRunOptions options;
    options.argv = {"/bin/sh", "-c", "head -c 5000 /dev/zero > big"};
    options.working_directory = directory.path;
    options.file_size_limit = 1000;
    const ProgramRun run = RunProgram(options);
    EXPECT_NE(run.exit_status, 0);
    ASSERT_TRUE(FileExists(directory.file("big")));
    EXPECT_EQ(ReadFile(directory.file("big")).size(), 1000u);
}

TEST(RunProgram, UnstartableProgramIsAnError) {
    ProgramRunOptions missing;
    missing.argv = {"support-no-such-program"};
    EXPECT_THROW(RunProgram(missing), std::runtime_error);
    ProgramRunOptions not_executable;
    not_executable.argv = {"/dev/null"};
    EXPECT_THROW(RunProgram(not_executable), std::runtime_error);
    TerminalRunOptions bad_directory;
    bad_directory.argv = {"/bin/true"};
    bad_directory.working_directory = "/nonexistent/support-dir";
    EXPECT_THROW(RunInTerminal(bad_directory), std::runtime_error);
}

// The faked clock in a /dev/shm of its own (a mount and process namespace): a run leaves no
// file there, and one still runs where a faketime that was killed left its pair of files for
// every process number the run can get, as faketime alone would not.
TEST(FakeClock, LeavesNoFilesAndRunsWhereKilledOnesLeftTheirs) {
    // One faked run that ends by exec, what it left, then the pairs planted and another run.
    const std::string script =
        "mount -t tmpfs tmpfs /dev/shm || exit 99; "
        "\"$@\" sh -c 'exec date \"+%F %H\"' || exit; echo left $(ls /dev/shm | wc -l); "
        "n=1; while [ $n -le 500 ]; do "
        ": >/dev/shm/faketime_shm_$n; : >/dev/shm/sem.faketime_sem_$n; n=$((n+1)); "
        "done; exec \"$@\" date \"+%F %H\"";
    ProgramRunOptions options;
    options.argv = {"unshare", "--mount", "--pid", "--fork", "sh", "-c", script, "sh"};
    for (const auto& word : FakeClock("2024-02-29 12:00:00")) options.argv.push_back(word);
    options.extra_environment = {"TZ=UTC"};
    const auto run = RunProgram(options);
    if (run.exit_status == 99 || run.standard_error.starts_with("unshare:")) {
        GTEST_SKIP() << "no namespaces of its own here: " << run.standard_error;
    }
    EXPECT_EQ(run.exit_status, 0) << run.standard_error;
    EXPECT_EQ(run.standard_output, "2024-02-29 12\nleft 0\n2024-02-29 12\n");
}

TEST(TempDir, HoldsBinaryFilesAndIsRemovedWithItsContents) {
    std::string every_byte;
    for (int byte = 0; byte < 256; ++byte) every_byte += static_cast<char>(byte);
    std::string kept_path;
    {
        TempDir directory;
        kept_path = directory.path;
        ASSERT_TRUE(std::filesystem::is_directory(directory.path));
        EXPECT_FALSE(FileExists(directory.file("data.bin")));
        WriteFile(directory.file("data.bin"), every_byte + every_byte);
        EXPECT_EQ(ReadFile(directory.file("data.bin")), every_byte + every_byte);
        WriteFile(directory.file("data.bin"), "short");  // replaces, does not append
        EXPECT_EQ(ReadFile(directory.file("data.bin")), "short");
        std::filesystem::create_directories(directory.file("nested/deeper"));
        WriteFile(directory.file("nested/deeper/file"), "x");
        TempDir other;
        EXPECT_NE(other.path, directory.path);
    }
    EXPECT_FALSE(FileExists(kept_path));
    EXPECT_THROW(ReadFile(kept_path + "/data.bin"), std::runtime_error);
    EXPECT_THROW(WriteFile(kept_path + "/data.bin", "x"), std::runtime_error);
}

// A run as another account needs nothing from the folders the program was built in: here the
// program, and a wrapper that starts it from beside itself, lie in a folder that only its
// owner may enter, as a build tree under root's home does.
TEST(OtherAccountBuild, RunsWhatLiesInAFolderOnlyItsOwnerMayEnter) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can run a program as another account";
    const TempDir private_folder;
    ASSERT_EQ(::chmod(private_folder.path.c_str(), 0700), 0);
    std::filesystem::copy_file(CORVATH_BINARY, private_folder.file("corvath1"));
    const std::string wrapper = private_folder.file("start.sh");
    WriteFile(wrapper, "#!/bin/sh\nexec \"${0%/*}/corvath1\" \"$@\"\n");
    ASSERT_EQ(::chmod(wrapper.c_str(), 0755), 0);
    const TempDir work;
    ASSERT_EQ(::chmod(work.path.c_str(), 0777), 0);
    WriteFile(work.file("CORVATH1.CFG"), ".\r\nTODAY\r\nfooter\r\n");
    const OtherAccountBuild nobody(wrapper);
    const auto run = RunProgram(nobody.Options(65534, work.path, "2024-03-09 12:00:00"));
    EXPECT_EQ(run.exit_status, 0) << run.standard_error;
    EXPECT_TRUE(FileExists(work.file("TODAY.ANS")));
    EXPECT_TRUE(FileExists(work.file("TODAY.ASC")));
}

}  // namespace
}  // namespace support
