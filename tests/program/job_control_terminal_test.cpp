// Whole runs under an interactive shell's job control on a real pseudo-terminal: Ctrl-Z during
// the credits, then bg or fg. Each takes the credits' eleven seconds; they carry the label
// "slow".
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "bulletin/render.h"
#include "program/terminal_checks.h"

namespace {

using namespace terminal_tests;

struct JobControlCase {
    const char* name;
    const char* modes;   // stty settings made in the shell before the run, or ""
    const char* resume;  // the shell command typed after Ctrl-Z
};

void PrintTo(const JobControlCase& c, std::ostream* out) {
    *out << c.name;
}

class JobControl : public ::testing::TestWithParam<JobControlCase> {};

// The shell's typing: the run as a job of its own, Ctrl-Z 2.5 s in, then bg or fg. The
// command that collects the results follows: after bg the shell reads it at once and waits for
// the job; after fg it is typed once the run is over (the credits take 10.75 s, 2.5 s of them
// were over before Ctrl-Z), since keys typed while the run has the terminal are thrown away.
constexpr int kStartMs = 600;
constexpr int kSuspendMs = kStartMs + 2500;
constexpr int kResumeMs = kSuspendMs + 600;
constexpr int kRunEndsMs = kResumeMs + 8250;
constexpr int kLateMs = 2000;
constexpr char kCollect[] = "echo $? > status.txt; stty -g > after.txt; exit # collect\r";

// When the byte at `offset` of the output reached the terminal.
int ArrivalMs(const support::TerminalRun& run, std::size_t offset) {
    std::size_t end = 0;
    for (const auto& chunk : run.chunks) {
        end += chunk.bytes.size();
        if (offset < end) return chunk.at_ms;
    }
    return -1;
}

TEST_P(JobControl, SuspendedRunResumesAndFinishesByItself) {
    const JobControlCase& c = GetParam();
    support::TempDir dir;
    WriteConfiguration(dir);
    support::TerminalRunOptions options;
    options.argv = {"/bin/bash", "--norc", "--noprofile", "-i"};
    options.working_directory = dir.path;
    options.extra_environment = {"PS1=$ ", "HISTFILE=/dev/null", "INPUTRC=/dev/null"};
    options.timeout_ms = 20000;
    const bool in_background = std::string(c.resume) == "bg";
    options.keys = {
        {200, (*c.modes ? std::string("stty ") + c.modes + "; " : std::string()) +
                  "stty -g > before.txt\r"},
        {kStartMs, std::string(CORVATH_BINARY) + "\r"},
        {kSuspendMs, "\x1A"},
        {kResumeMs, std::string(c.resume) + "\r"},
        // After bg the shell reads this at once; after fg it goes to the run, unseen.
        {kResumeMs + 1000, in_background ? std::string("wait %1; ") + kCollect
                                         : std::string("echo typed > typed.txt\r")},
    };
    // After bg the shell's wait gives the job's status; after fg, $? already has it.
    if (!in_background) options.keys.push_back({kRunEndsMs + kLateMs, kCollect});
    const auto run = support::RunInTerminal(options);
    ASSERT_FALSE(run.timed_out) << "the run never ended: " << run.output;
    EXPECT_EQ(support::ReadFile(dir.file("status.txt")), "0\n") << run.output;
    EXPECT_EQ(support::ReadFile(dir.file("after.txt")), support::ReadFile(dir.file("before.txt")));
    ExpectCompleteBulletins(dir);

    const std::size_t resumed = run.output.find(std::string(c.resume) + "\r\n");
    ASSERT_NE(resumed, std::string::npos) << run.output;
    const std::size_t collected = run.output.find("# collect");
    ASSERT_NE(collected, std::string::npos) << run.output;
    const std::string after_resume = run.output.substr(resumed);
    const std::regex cursor_move("\x1B\\[[0-9]+;[0-9]+H");
    if (in_background) {
        // The shell has the terminal: nothing more of the credits is drawn. The shell's last
        // words follow the end of its wait for the run.
        EXPECT_FALSE(std::regex_search(after_resume, cursor_move)) << after_resume;
        EXPECT_LE(run.last_output_ms, kRunEndsMs + kLateMs) << "the run ended late";
    } else {
        // Back in the foreground the credits go on drawing until the run gives the terminal
        // back with its last write; what was typed meanwhile is neither shown nor run.
        EXPECT_TRUE(std::regex_search(after_resume, cursor_move)) << after_resume;
        const std::size_t reset = run.output.rfind("\x1B[0m");
        EXPECT_GT(collected, reset) << after_resume;
        EXPECT_LE(ArrivalMs(run, reset), kRunEndsMs + kLateMs) << "the run ended late";
        EXPECT_EQ(run.output.find("typed"), std::string::npos) << after_resume;
        EXPECT_FALSE(support::FileExists(dir.file("typed.txt")));
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, JobControl,
                         ::testing::Values(JobControlCase{"bg", "", "bg"},
                                           JobControlCase{"bg_tostop", "tostop", "bg"},
                                           JobControlCase{"fg", "", "fg"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
