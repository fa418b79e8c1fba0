// Keys typed while the program has the terminal, read back by the shell that started it: none
// of them is left for the shell, whichever way the run ends, and the shell finds its terminal
// modes exactly as it left them. The credits case takes their eleven seconds; all carry the
// label "slow".
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "program/terminal_checks.h"

namespace {

using namespace terminal_tests;

enum class Setting { kConfigured, kNoConfiguration, kMissingDirectory };

struct TypedCase {
    const char* name;
    Setting setting;
    const char* run;  // the shell's command for the run; PROGRAM stands for the binary
    std::vector<support::Keystroke> keys;
    int status;  // as the shell reports it
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << c.name;
}

std::string WithProgram(std::string command) {
    const std::string marker = "PROGRAM";
    for (std::size_t at; (at = command.find(marker)) != std::string::npos;) {
        command.replace(at, marker.size(), ProgramBinary());
    }
    return command;
}

class TypedKeys : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedKeys, AreThrownAwayAtTheEnd) {
    const TypedCase& c = GetParam();
    support::TempDir dir;
    if (c.setting == Setting::kConfigured) WriteConfiguration(dir);
    if (c.setting == Setting::kMissingDirectory) {
        support::WriteFile(dir.file("CORVATH1.CFG"), "missing\r\nTODAY\r\nfooter\r\n");
    }
    auto options = Options(dir.path);
    // Whatever is left in the terminal's input after the run, the shell's read finds.
    options.argv = {"/bin/bash", "-c",
                    "stty -g > before.txt; " + WithProgram(c.run) +
                        "; echo $? > status.txt; stty -g > after.txt; "
                        "read -r -t 1 left; printf %s \"$left\" > left.txt"};
    options.keys = c.keys;
    const auto run = support::RunInTerminal(options);
    ASSERT_FALSE(run.timed_out) << "the run never ended: " << run.output;
    EXPECT_EQ(support::ReadFile(dir.file("status.txt")), std::to_string(c.status) + "\n");
    EXPECT_EQ(support::ReadFile(dir.file("left.txt")), "") << "keys reached the shell";
    EXPECT_EQ(support::ReadFile(dir.file("after.txt")), support::ReadFile(dir.file("before.txt")));
    if (c.setting == Setting::kConfigured) {
        // Ctrl-S among the keys stops nothing: the credits end on time.
        EXPECT_LE(run.last_output_ms, 12500) << "the run ended late";
        ExpectFinalCreditsScreen(run.screen, kCursorOnTheLineBelowTheCredits);
    }
}

// The failed run is slowed down at its failing open so that there is time to type: the look
// for the folder "missing", made by that name.
INSTANTIATE_TEST_SUITE_P(
    Shell, TypedKeys,
    ::testing::Values(
        TypedCase{"credits",
                  Setting::kConfigured,
                  "PROGRAM",
                  {{1500, "echo X > typed.txt\r"}, {2500, "\x13"}, {4000, "ls\r"}},
                  0},
        TypedCase{"notice", Setting::kNoConfiguration, "PROGRAM", {{1000, "echo X\r"}}, 0},
        TypedCase{"failure",
                  Setting::kMissingDirectory,
                  "strace -qq -o /dev/null -P missing "
                  "-e inject=openat:delay_enter=2000000 PROGRAM > /dev/null",
                  {{1000, "echo X\r"}},
                  3},
        TypedCase{"terminated",
                  Setting::kNoConfiguration,
                  "PROGRAM & sleep 1.5; kill -TERM $!; wait $!",
                  {{1000, "echo X\r"}},
                  128 + SIGTERM}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
