// The DOS build's command tail in DOSBox: /?, --help and --version answer as the Linux build
// does, in DOS's words and with CR LF line ends, and touch no file; anything else runs the
// program as usual.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "dosbox_session.h"
#include "support/linux_build.h"

namespace {

using dos_tests::DosSession;
using dos_tests::Then;

TEST(DosCommandLine, HelpAndVersionAnswerOnStandardOutputAndTouchNoFile) {
    support::TempDir linux_dir;
    const auto help = support::RunLinuxBuild(CORVATH_BINARY, linux_dir.path, "", {"--help"});
    const auto version = support::RunLinuxBuild(CORVATH_BINARY, linux_dir.path, "", {"--version"});
    ASSERT_EQ(help.exit_status, 0);
    ASSERT_EQ(version.exit_status, 0);
    // The same text in DOS's words: /? named, the name as DOS spells it, and the screen in
    // place of the terminal.
    const std::string dos_help = support::WithLineReplaced(
        support::WithLineReplaced(help.standard_output, "Usage: corvath1 [--help | --version]",
                                  "Usage: CORVATH1 [/? | --help | --version]"),
        "the credits on the terminal, if there is one. Other arguments are ignored.",
        "the credits on the screen. Other arguments are ignored.");

    DosSession dos;
    support::WriteFile(dos.file("CORVATH1.CFG"), "BBS\r\nTODAY\r\nfooter\r\n");
    std::filesystem::create_directory(dos.file("BBS"));
    const auto before = dos.Listing();
    // The shell gives "CORVATH1/?" the tail "/?", with no blank before it; words after
    // the first do not count.
    const struct {
        const char* command;
        const char* output;
        const std::string& expected;
    } cases[] = {{"CORVATH1.EXE /?", "HELP1.TXT", dos_help},
                 {"CORVATH1/?", "HELP2.TXT", dos_help},
                 {"CORVATH1 --help /X", "HELP3.TXT", dos_help},
                 {"CORVATH1 --version", "VERSION.TXT", version.standard_output}};
    std::vector<std::string> commands;
    std::vector<std::string> expected_listing = before;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string tag = "S" + std::to_string(i);
        commands = Then(Then(commands, {std::string(cases[i].command) + " > " + cases[i].output}),
                        DosSession::RecordExitStatus(tag));
        expected_listing.push_back(cases[i].output);
        expected_listing.push_back(tag + "0");
    }
    dos.Run(commands);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(dos.ExitStatus("S" + std::to_string(i)), 0) << cases[i].command;
        EXPECT_EQ(support::ReadFile(dos.file(cases[i].output)),
                  support::WithCrLf(cases[i].expected))
            << cases[i].command;
    }
    expected_listing.push_back("RUN.BAT");
    std::sort(expected_listing.begin(), expected_listing.end());
    EXPECT_EQ(dos.Listing(), expected_listing) << "no bulletin file may appear";
}

// With a bulletin directory that does not exist, a run that went on ends at once with the
// failure message, and no credits are waited for.
TEST(DosCommandLine, AnyOtherArgumentRunsTheProgramAsUsual) {
    constexpr char kMissing[] = "NOSUCH\r\nTODAY\r\nfooter\r\n";
    support::TempDir linux_dir;
    support::WriteFile(linux_dir.file("CORVATH1.CFG"), kMissing);
    const auto linux_run = support::RunLinuxBuild(CORVATH_BINARY, linux_dir.path);
    ASSERT_EQ(linux_run.exit_status, 3);

    DosSession dos;
    support::WriteFile(dos.file("CORVATH1.CFG"), kMissing);
    const char* const arguments[] = {"/HELP", "--HELP", "-?", "/?/?"};
    std::vector<std::string> commands;
    for (std::size_t i = 0; i < std::size(arguments); ++i) {
        commands = Then(Then(commands, {std::string("CORVATH1 ") + arguments[i] + " > OUT" +
                                        std::to_string(i) + ".TXT"}),
                        DosSession::RecordExitStatus("S" + std::to_string(i)));
    }
    dos.Run(commands);
    for (std::size_t i = 0; i < std::size(arguments); ++i) {
        EXPECT_EQ(dos.ExitStatus("S" + std::to_string(i)), 3) << arguments[i];
        EXPECT_EQ(support::ReadFile(dos.file("OUT" + std::to_string(i) + ".TXT")), linux_run.standard_output)
            << arguments[i];
    }
}

}  // namespace
