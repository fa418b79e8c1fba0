// The real binary's command line: --help and --version answer on standard output and touch
// no file, and a failed answer says so; every other argument is ignored, as board schedulers
// pass their own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "corvath_version.h"
#include "support/linux_build.h"

namespace {

namespace fs = std::filesystem;
using support::ReadFile;

constexpr char kConfiguration[] = "b\r\nTODAY\r\nCall 555-0100\r\n";

class CommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(dir_.file("b"));
        support::WriteFile(dir_.file("CORVATH1.CFG"), kConfiguration);
    }

    support::ProgramRun Run(const std::vector<std::string>& arguments,
                            const std::string& fake_time = "",
                            const std::vector<std::string>& tracer = {}) {
        auto options = support::LinuxBuild(CORVATH_BINARY, dir_.path, fake_time);
        options.argv.insert(options.argv.end(), arguments.begin(), arguments.end());
        options.prefix.insert(options.prefix.begin(), tracer.begin(), tracer.end());
        return support::RunProgram(options);
    }

    // Every entry below the directory with its size, modification time and content.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> entries;
        for (const auto& entry : fs::recursive_directory_iterator(dir_.path)) {
            struct stat status {};
            EXPECT_EQ(lstat(entry.path().c_str(), &status), 0);
            std::ostringstream line;
            line << status.st_mode << ' ' << status.st_size << ' ' << status.st_mtim.tv_sec << '.'
                 << status.st_mtim.tv_nsec;
            if (entry.is_regular_file()) line << ' ' << ReadFile(entry.path());
            entries[fs::relative(entry.path(), dir_.path)] = line.str();
        }
        return entries;
    }

    // The calls naming a path relative to the working directory: the program's own files,
    // as opposed to the loader's and the sanitizers' absolute ones.
    std::vector<std::string> RelativePathCalls(const std::vector<std::string>& arguments) {
        const std::string trace_file = trace_dir_.file("trace.txt");
        const auto run =
            Run(arguments, "", {"strace", "-qq", "-e", "trace=%file", "-o", trace_file});
        EXPECT_EQ(run.exit_status, 0);
        std::vector<std::string> calls;
        std::istringstream trace(ReadFile(trace_file));
        const std::regex relative(R"(^\w+\((AT_FDCWD, )?"[^/"])");
        for (std::string line; std::getline(trace, line);) {
            if (line.rfind("execve(", 0) != 0 && std::regex_search(line, relative)) {
                calls.push_back(line);
            }
        }
        return calls;
    }

    support::TempDir dir_;
    support::TempDir trace_dir_;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Only the first argument counts, so anything after a request changes nothing.
const std::vector<std::vector<std::string>> kHelpRequests = {
    {"--help"}, {"--help", "--version"}, {"--help", "/srv/bbs"}};
const std::vector<std::vector<std::string>> kVersionRequests = {{"--version"},
                                                                {"--version", "--help"}};

TEST_F(CommandLineTest, HelpPrintsTheUsageAndTouchesNoFile) {
    const auto before = Snapshot();
    for (const auto& arguments : kHelpRequests) {
        const auto run = Run(arguments);
        EXPECT_EQ(run.exit_status, 0) << arguments[0];
        EXPECT_EQ(run.standard_error, "");
        const auto lines = Lines(run.standard_output);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "Usage: corvath1 [--help | --version]");
        EXPECT_EQ(run.standard_output.back(), '\n');
        EXPECT_NE(run.standard_output.find("CORVATH1.CFG"), std::string::npos);
        for (const auto& line : lines) {
            // An 80-column DOS screen would wrap a longer line and leave a blank one.
            EXPECT_LE(line.size(), 79u) << line;
            EXPECT_EQ(line.find('\r'), std::string::npos) << "Linux lines end with LF alone";
        }
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(CommandLineTest, VersionPrintsTheProjectVersionAndTouchesNoFile) {
    const auto before = Snapshot();
    for (const auto& arguments : kVersionRequests) {
        const auto run = Run(arguments);
        EXPECT_EQ(run.exit_status, 0);
        EXPECT_EQ(run.standard_output, std::string("corvath1 ") + CORVATH_VERSION + "\n");
        EXPECT_EQ(run.standard_error, "");
        EXPECT_EQ(Snapshot(), before);
    }
}

// An answer that cannot be written ends with the error code that a bulletin write failing the
// same way would have, and a line on standard error that says so; no file is touched. A closed
// standard output is such a write, as one opened for reading only is (a bad handle). Under
// a file-size limit the version still fits, and only the usage text fails.
TEST_F(CommandLineTest, AnswerThatCannotBeWrittenEndsWithTheWriteErrorsCode) {
    const auto before = Snapshot();
    const std::string limited = trace_dir_.file("answer.txt");
    const struct {
        const char* argument;
        std::string standard_output;  // the shell's redirection of descriptor 1
        long file_size_limit;
        int status;
    } cases[] = {{"--help", ">/dev/full", -1, 101},    {"--version", ">/dev/full", -1, 101},
                 {"--help", "</dev/null", -1, 6},      {"--version", "</dev/null", -1, 6},
                 {"--help", ">&-", -1, 6},             {"--version", ">&-", -1, 6},
                 {"--version", ">" + limited, 100, 0}, {"--help", ">" + limited, 100, 101}};
    for (const auto& c : cases) {
        auto options = support::LinuxBuild(CORVATH_BINARY, dir_.path);
        options.argv.push_back(c.argument);
        options.prefix = {"/bin/sh", "-c", "exec \"$0\" \"$@\" 1" + c.standard_output};
        options.file_size_limit = c.file_size_limit;
        const auto run = support::RunProgram(options);
        EXPECT_EQ(run.exit_status, c.status) << c.argument << " " << c.standard_output;
        EXPECT_EQ(run.standard_error,
                  c.status == 0 ? "" : "corvath1: write error on standard output\n")
            << c.argument << " " << c.standard_output;
    }
    EXPECT_EQ(ReadFile(limited).size(), 100u) << "the usage text up to the limit";
    EXPECT_EQ(Snapshot(), before);
}

// Not even the configuration is looked for: a plain run, traced the same way, shows it is.
TEST_F(CommandLineTest, RequestsOpenNoFileOfTheBoard) {
    const auto plain_run = RelativePathCalls({});
    ASSERT_FALSE(plain_run.empty()) << "the trace must see a plain run's own files";
    EXPECT_NE(plain_run.front().find("CORVATH1.CFG"), std::string::npos) << plain_run.front();
    for (const auto& arguments : {kHelpRequests[0], kVersionRequests[0]}) {
        for (const auto& call : RelativePathCalls(arguments)) ADD_FAILURE() << arguments[0] << ": " << call;
    }
}

// Near misses of the two requests, DOS-style switches and a scheduler's own arguments.
TEST_F(CommandLineTest, AnyOtherArgumentRunsTheProgramAsUsual) {
    const std::string same_day = "2024-05-05 12:00:00";
    ASSERT_EQ(Run({}, same_day).exit_status, 0);
    const std::string ansi = ReadFile(dir_.file("b/TODAY.ANS"));
    const std::string plain = ReadFile(dir_.file("b/TODAY.ASC"));
    const std::vector<std::vector<std::string>> cases = {
        {"-h"}, {"--HELP"}, {"--help=1"}, {"--versions"}, {"-v"}, {"/?"}, {"help"}, {""},
        {"--", "--help"}, {"/srv/bbs", "--version"}, {"1", "2", "3"}};
    for (const auto& arguments : cases) {
        fs::remove(dir_.file("b/TODAY.ANS"));
        fs::remove(dir_.file("b/TODAY.ASC"));
        const auto run = Run(arguments, same_day);
        EXPECT_EQ(run.exit_status, 0) << arguments[0];
        EXPECT_EQ(run.standard_output, "") << arguments[0];
        EXPECT_EQ(ReadFile(dir_.file("b/TODAY.ANS")), ansi) << arguments[0];
        EXPECT_EQ(ReadFile(dir_.file("b/TODAY.ASC")), plain) << arguments[0];
    }
}

}  // namespace
