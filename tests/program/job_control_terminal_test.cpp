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
// command that collects the results is typed right after bg or fg: after bg the shell reads it
// at once and waits for the job; after fg it waits in the terminal's input until the run ends.
constexpr int kStartMs = 600;
constexpr int kSuspendMs = kStartMs + 2500;
constexpr int kResumeMs = kSuspendMs + 600;
constexpr int kCollectMs = kResumeMs + 1000;
constexpr char kCollect[] = "echo $? > status.txt; stty -g > after.txt; exit # collect\r";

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
        // After bg the shell's wait gives the job's status; after fg, $? already has it.
        {kCollectMs, in_background ? std::string("wait %1; ") + kCollect : kCollect},
    };
    const auto run = support::RunInTerminal(options);
    ASSERT_FALSE(run.timed_out) << "the run never ended: " << run.output;
    EXPECT_EQ(support::ReadFile(dir.file("status.txt")), "0\n") << run.output;
    EXPECT_EQ(support::ReadFile(dir.file("after.txt")), support::ReadFile(dir.file("before.txt")));
    // The credits take 10.75 s; 2.5 s of them were over before Ctrl-Z.
    EXPECT_LE(run.last_output_ms, kResumeMs + 8250 + 2000) << "the run ended late";
    ExpectCompleteBulletins(dir);

    const std::size_t resumed = run.output.find(std::string(c.resume) + "\r\n");
    ASSERT_NE(resumed, std::string::npos) << run.output;
    const std::size_t collected = run.output.find("# collect");
    ASSERT_NE(collected, std::string::npos) << run.output;
    const std::string after_resume = run.output.substr(resumed);
    const std::regex cursor_move("\x1B\\[[0-9]+;[0-9]+H");
    if (in_background) {
        // The shell has the terminal: nothing more of the credits is drawn.
        EXPECT_FALSE(std::regex_search(after_resume, cursor_move)) << after_resume;
    } else {
        // Back in the foreground the credits go on drawing, and the typed command is not
        // echoed while they do: the shell shows it once the run has given the terminal back.
        EXPECT_TRUE(std::regex_search(after_resume, cursor_move)) << after_resume;
        EXPECT_GT(collected, run.output.rfind("\x1B[0m")) << after_resume;
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, JobControl,
                         ::testing::Values(JobControlCase{"bg", "", "bg"},
                                           JobControlCase{"bg_tostop", "tostop", "bg"},
                                           JobControlCase{"fg", "", "fg"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
