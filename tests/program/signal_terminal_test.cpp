// Signals from outside the run, on a real pseudo-terminal: those the caller chose to ignore,
// those that end the run, and those that arrive while the bulletin files are written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "program/terminal_checks.h"

namespace {

using namespace terminal_tests;

// "kill -NAME" from a shell one second into the run: the shell's own pid is the program's
// once it has exec'd. `setup` runs in the shell first (a trap that ignores a signal survives
// the exec, as nohup's does).
std::vector<std::string> ShellThatSignals(const std::string& setup, const std::string& signal,
                                          const std::string& command) {
    std::string script = setup.empty() ? "" : setup + "; ";
    if (!signal.empty()) script += "(sleep 1; kill -" + signal + " $$) & ";
    return {"/bin/sh", "-c", script + "exec " + command};
}

// The signal's name without "SIG", for the test's name (sigabbrev_np is newer than Debian 11's
// C library).
std::string SignalName(int signal) {
    if (signal >= SIGRTMIN) return "RTMIN_" + std::to_string(signal - SIGRTMIN);
    static constexpr std::pair<int, const char*> kNames[] = {
        {SIGTERM, "TERM"}, {SIGHUP, "HUP"},   {SIGQUIT, "QUIT"},     {SIGUSR1, "USR1"},
        {SIGUSR2, "USR2"}, {SIGALRM, "ALRM"}, {SIGVTALRM, "VTALRM"}, {SIGPROF, "PROF"},
        {SIGIO, "POLL"},   {SIGPWR, "PWR"},   {SIGXCPU, "XCPU"}};
    for (const auto& [number, name] : kNames) {
        if (number == signal) return name;
    }
    return std::to_string(signal);
}

struct IgnoredCase {
    const char* name;
    const char* setup;   // shell commands before the program is exec'd
    const char* signal;  // sent by the shell, or ""
    const char* key;     // typed one second in, or ""
    const char* runner;  // put before the program, or ""
};

void PrintTo(const IgnoredCase& c, std::ostream* out) {
    *out << c.name;
}

// Ctrl-Z stops only a job whose shell is there to take the terminal back: the program runs as
// a foreground job of its own under a parent that waits, as a shell with job control does.
constexpr char kForegroundJobIgnoringCtrlZ[] =
    "perl -MPOSIX -e 'if (my $pid = fork) { waitpid($pid, 0); exit($? >> 8) } "
    "$SIG{TTOU} = \"IGNORE\"; setpgrp(0, 0); tcsetpgrp(0, $$); $SIG{TTOU} = \"DEFAULT\"; "
    "$SIG{TSTP} = \"IGNORE\"; exec @ARGV' ";

class IgnoredSignal : public ::testing::TestWithParam<IgnoredCase> {};

// A signal ignored when the run starts stays ignored: the notice shows its three seconds and
// the run ends with status 0.
TEST_P(IgnoredSignal, LeavesTheRunToEndAsUsual) {
    const IgnoredCase& c = GetParam();
    support::TempDir dir;
    auto options = Options(dir.path);
    options.argv = ShellThatSignals(c.setup, c.signal, std::string(c.runner) + ProgramBinary());
    if (*c.key) options.keys = {{1000, c.key}};
    options.timeout_ms = 10000;
    const auto run = support::RunInTerminal(options);
    ASSERT_FALSE(run.timed_out) << "the run never ended";
    EXPECT_TRUE(run.exited) << "ended by signal " << run.term_signal;
    EXPECT_EQ(run.exit_status, 0);
    for (const auto& mismatch : ScreenMismatches(run.screen, kNotice)) ADD_FAILURE() << mismatch;
    EXPECT_GE(run.last_output_ms, 2900);
    EXPECT_TRUE(run.echo_on_after);
}

INSTANTIATE_TEST_SUITE_P(
    Notice, IgnoredSignal,
    ::testing::Values(IgnoredCase{"nohup_hangup", "", "HUP", "", "nohup "},
                      IgnoredCase{"term", "trap '' TERM", "TERM", "", ""},
                      IgnoredCase{"ctrl_c", "trap '' INT", "", "\x03", ""},
                      IgnoredCase{"ctrl_backslash", "trap '' QUIT", "", "\x1C", ""},
                      IgnoredCase{"ctrl_z", "", "", "\x1A", kForegroundJobIgnoringCtrlZ},
                      IgnoredCase{"usr1", "trap '' USR1", "USR1", "", ""}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

class EndingSignal : public ::testing::TestWithParam<int> {};

// Any signal whose default ends the process gives the terminal back first, the notice's line
// ended so that what the shell writes next starts on a line of its own, then ends the run as
// that signal does.
TEST_P(EndingSignal, RestoresTheTerminalAndEndsTheRunWithThatSignal) {
    const int signal = GetParam();
    support::TempDir dir;
    auto options = Options(dir.path);
    options.argv = ShellThatSignals("", std::to_string(signal), ProgramBinary());
    options.timeout_ms = 10000;
    const auto run = support::RunInTerminal(options);
    EXPECT_FALSE(run.exited);
    EXPECT_EQ(run.term_signal, signal);
    EXPECT_LT(run.last_output_ms, 2500);
    EXPECT_TRUE(run.echo_on_after);
    EXPECT_EQ(run.screen.cursor_column, 1);
    EXPECT_EQ(run.screen.cursor_row, 14);
}

INSTANTIATE_TEST_SUITE_P(Notice, EndingSignal,
                         ::testing::Values(SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                                           SIGPROF, SIGIO, SIGPWR, SIGXCPU, SIGRTMIN + 2),
                         [](const auto& param_info) { return SignalName(param_info.param); });

class SignalDuringTheWrites : public ::testing::TestWithParam<int> {};

// The signal arrives as the ANSI file's second write begins (strace sends it there). The run
// finishes both files before it acts, then ends with it, the terminal given back.
TEST_P(SignalDuringTheWrites, WaitsUntilBothFilesAreComplete) {
    const int signal = GetParam();
    support::TempDir dir;
    WriteConfiguration(dir);
    support::WriteFile(dir.file("b/TODAY.ANS"), "yesterday's ANSI bulletin\r\n");
    support::WriteFile(dir.file("b/TODAY.ASC"), "yesterday's plain bulletin\r\n");
    const std::string ansi = std::filesystem::canonical(dir.file("b/TODAY.ANS")).string();
    auto options = Options(dir.path);
    // -D keeps the tracer out of the way: the program has the pid the harness waits for.
    options.argv = {"strace", "-D", "-qq", "-o", "/dev/null", "-P", ansi,
                    "-e", "inject=write:signal=" + std::to_string(signal) + ":when=2",
                    ProgramBinary()};
    options.timeout_ms = 10000;
    const auto run = support::RunInTerminal(options);
    EXPECT_FALSE(run.exited);
    EXPECT_EQ(run.term_signal, signal);
    EXPECT_TRUE(run.echo_on_after);
    ExpectCompleteBulletins(dir);
}

INSTANTIATE_TEST_SUITE_P(Bulletin, SignalDuringTheWrites,
                         ::testing::Values(SIGTERM, SIGHUP, SIGQUIT, SIGUSR1),
                         [](const auto& param_info) { return SignalName(param_info.param); });

// Ctrl-C sent with kill ends the run as a typed one does (status 255); any other of these
// ends it with that signal.
void ExpectEndedBy(const support::TerminalRun& run, int signal) {
    if (signal == SIGINT) {
        EXPECT_TRUE(run.exited) << "ended by signal " << run.term_signal;
        EXPECT_EQ(run.exit_status, 255);
    } else {
        EXPECT_FALSE(run.exited) << "exited with status " << run.exit_status;
        EXPECT_EQ(run.term_signal, signal);
    }
}

const auto kEndingSignalsFromOutside = ::testing::Values(SIGTERM, SIGHUP, SIGINT);

class StuckTerminal : public ::testing::TestWithParam<int> {};

// A terminal that stopped taking output, as a connection nobody reads: another writer has
// filled its buffer before the credits begin, so their first write blocks, and nothing is read
// until 15 s. The signal at 3 s must end the run at once all the same, with the settings that
// need no output given back.
TEST_P(StuckTerminal, EndingSignalEndsTheRunAtOnceAndGivesTheSettingsBack) {
    const int signal = GetParam();
    support::TempDir dir;
    WriteConfiguration(dir);
    auto options = Options(dir.path);
    options.argv = {"/bin/sh", "-c",
                    "(head -c 1000000 /dev/zero | tr '\\0' .) & (sleep 3; kill -" +
                        std::to_string(signal) + " $$) & exec " + ProgramBinary()};
    options.reading_paused = {0, 15000};
    options.timeout_ms = 25000;
    const auto run = support::RunInTerminal(options);
    ASSERT_FALSE(run.timed_out);
    ExpectEndedBy(run, signal);
    EXPECT_LT(run.ended_ms, 4000) << "the run waited for the terminal to take output again";
    EXPECT_TRUE(run.echo_on_after);
    ExpectCompleteBulletins(dir);
}

INSTANTIATE_TEST_SUITE_P(Credits, StuckTerminal, kEndingSignalsFromOutside,
                         [](const auto& param_info) { return SignalName(param_info.param); });

// A FIFO whose reader stopped reading, in a bulletin file's place: its buffer shrunk to the
// least and filled, so the run's first write into it does not return until it reads again.
class StalledFifo {
  public:
    explicit StalledFifo(const std::string& path) {
        if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo " + path);
        reader_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (reader_ < 0 || writer < 0) throw std::runtime_error("cannot open " + path);
        ::fcntl(writer, F_SETPIPE_SZ, 4096);
        const std::string block(512, 'x');
        for (ssize_t put; (put = ::write(writer, block.data(), block.size())) > 0;) {
            filled_ += static_cast<std::size_t>(put);
        }
        ::close(writer);
    }
    ~StalledFifo() {
        if (drain_.joinable()) drain_.join();
        ::close(reader_);
    }
    StalledFifo(const StalledFifo&) = delete;
    StalledFifo& operator=(const StalledFifo&) = delete;

    // From `at_ms` on, everything is read until the run closes its end; received() is then
    // what the run wrote.
    void ResumeReadingAt(int at_ms) {
        drain_ = std::thread([this, at_ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(at_ms));
            char buffer[4096];
            for (;;) {
                pollfd readable = {reader_, POLLIN, 0};
                ::poll(&readable, 1, 10000);
                const ssize_t got = ::read(reader_, buffer, sizeof buffer);
                if (got <= 0 && !(got < 0 && errno == EAGAIN)) break;
                if (got > 0) read_.append(buffer, static_cast<std::size_t>(got));
            }
        });
    }
    std::string received() {
        if (drain_.joinable()) drain_.join();
        return read_.substr(std::min(filled_, read_.size()));
    }

  private:
    int reader_ = -1;
    std::size_t filled_ = 0;
    std::thread drain_;
    std::string read_;
};

struct StalledWriteCase {
    const char* name;
    int signal;              // sent one second in
    int reading_resumes_ms;  // -1: never
};

void PrintTo(const StalledWriteCase& c, std::ostream* out) {
    *out << c.name;
}

class StalledWrite : public ::testing::TestWithParam<StalledWriteCase> {};

// A write that never returns holds the signal only a moment: the run then ends within two
// seconds all the same, terminal settings given back, and the file not yet reached keeps
// yesterday's bulletin. A write that finishes within that moment completes both files first.
TEST_P(StalledWrite, EndingSignalEndsTheRunWithinTwoSeconds) {
    const StalledWriteCase& c = GetParam();
    support::TempDir dir;
    WriteConfiguration(dir);
    StalledFifo fifo(dir.file("b/TODAY.ANS"));
    const std::string yesterday = "yesterday's plain bulletin\r\n";
    support::WriteFile(dir.file("b/TODAY.ASC"), yesterday);
    auto options = Options(dir.path);
    options.argv = ShellThatSignals("", std::to_string(c.signal), ProgramBinary());
    options.timeout_ms = 10000;
    if (c.reading_resumes_ms >= 0) fifo.ResumeReadingAt(c.reading_resumes_ms);
    const auto run = support::RunInTerminal(options);
    ASSERT_FALSE(run.timed_out) << "the blocked write held the signal for good";
    ExpectEndedBy(run, c.signal);
    EXPECT_LT(run.ended_ms, 3000);
    EXPECT_TRUE(run.echo_on_after);
    if (c.reading_resumes_ms < 0) {
        EXPECT_EQ(support::ReadFile(dir.file("b/TODAY.ASC")), yesterday);
        if (c.signal == SIGINT) {
            EXPECT_EQ(TextAboveCursor(run.screen), "^C");
        }
    } else {
        const DailyItem item = render::ItemForToday();
        EXPECT_EQ(fifo.received(), render::Ansi(item, render::Footer(kTerminalFooter)));
        EXPECT_EQ(support::ReadFile(dir.file("b/TODAY.ASC")),
                  render::Plain(item, render::Footer(kTerminalFooter)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bulletin, StalledWrite,
    ::testing::Values(StalledWriteCase{"never_resumes_TERM", SIGTERM, -1},
                      StalledWriteCase{"never_resumes_HUP", SIGHUP, -1},
                      StalledWriteCase{"never_resumes_INT", SIGINT, -1},
                      StalledWriteCase{"resumes_half_a_second_later_TERM", SIGTERM, 1500},
                      StalledWriteCase{"resumes_half_a_second_later_INT", SIGINT, 1500}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Unattended (cron, a scheduler's job) the signal keeps its default action, and the bound holds
// all the same.
TEST(StalledWriteUnattended, TermEndsTheRunWithinTwoSeconds) {
    support::TempDir dir;
    WriteConfiguration(dir);
    const StalledFifo fifo(dir.file("b/TODAY.ANS"));
    auto options = support::LinuxBuild(ProgramBinary(), dir.path);
    options.prefix = {"/bin/sh", "-c", "(sleep 1; kill -TERM $$) & exec \"$0\" \"$@\""};
    options.timeout_ms = 10000;
    const auto run = support::RunProgram(options);
    ASSERT_FALSE(run.timed_out) << "the blocked write held the signal for good";
    EXPECT_EQ(run.term_signal, SIGTERM);
    EXPECT_LT(run.elapsed_ms, 3000);
}

}  // namespace
