#include "support/linux_build.h"

#include <stdexcept>

namespace support {
namespace {

// The faked clock is preloaded, so the sanitizer runtime cannot come first in the list.
constexpr char kSanitizerOptions[] = "ASAN_OPTIONS=verify_asan_link_order=0";

}  // namespace

std::vector<std::string> FakeClock(const std::string& fake_time) {
    return {CORVATH_FAKE_CLOCK, fake_time};
}

ProgramRunOptions LinuxBuild(const std::string& binary, const std::string& directory,
                             const std::string& fake_time) {
    ProgramRunOptions options;
    options.argv = {binary};
    options.working_directory = directory;
    options.extra_environment = {kSanitizerOptions};
    if (!fake_time.empty()) {
        options.extra_environment.push_back("TZ=UTC");
        options.prefix = FakeClock(fake_time);
    }
    return options;
}

ProgramRun RunLinuxBuild(const std::string& binary, const std::string& directory,
                         const std::string& fake_time, const std::vector<std::string>& arguments) {
    ProgramRunOptions options = LinuxBuild(binary, directory, fake_time);
    options.argv.insert(options.argv.end(), arguments.begin(), arguments.end());
    return RunProgram(options);
}

std::string WithCrLf(const std::string& text) {
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

std::string WithLineReplaced(const std::string& text, const std::string& line,
                             const std::string& replacement) {
    const std::string whole = "\n" + text;
    const std::string wanted = "\n" + line + "\n";
    const auto at = whole.find(wanted);
    if (at == std::string::npos || whole.find(wanted, at + 1) != std::string::npos) {
        throw std::runtime_error("not exactly one line \"" + line + "\"");
    }
    return whole.substr(1, at) + replacement + whole.substr(at + line.size() + 1);
}

TerminalRunOptions LinuxBuildOnTerminal(const std::string& binary, const std::string& directory) {
    TerminalRunOptions options;
    options.argv = {binary};
    options.working_directory = directory;
    options.extra_environment = {kSanitizerOptions};
    options.timeout_ms = 40000;
    return options;
}

}  // namespace support
