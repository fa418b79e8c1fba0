#include "support/linux_build.h"

#include <sys/stat.h>

#include <filesystem>
#include <regex>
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

namespace {

std::string CopyForEveryone(const std::string& file, const std::string& folder) {
    const std::string copy = folder + "/" + std::filesystem::path(file).filename().string();
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    if (::chmod(copy.c_str(), 0755) != 0) throw std::runtime_error("chmod " + copy);
    return copy;
}

}  // namespace

OtherAccountBuild::OtherAccountBuild(const std::string& binary) {
    if (::chmod(copies_.path.c_str(), 0755) != 0) throw std::runtime_error("chmod " + copies_.path);
    program_ = CopyForEveryone(binary, copies_.path);
    const std::string text = ReadFile(binary);
    if (text.rfind("#!", 0) == 0) {
        const std::string beside = std::filesystem::path(binary).parent_path().string();
        static const std::regex kBesideItself(R"(\$\{0%/\*\}/([^"'\s/]+))");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kBesideItself);
             it != std::sregex_iterator(); ++it) {
            CopyForEveryone(beside + "/" + (*it)[1].str(), copies_.path);
        }
    }
    fake_clock_ = CopyForEveryone(CORVATH_FAKE_CLOCK, copies_.path);
}

ProgramRunOptions OtherAccountBuild::Options(uid_t uid, const std::string& directory,
                                             const std::string& fake_time) const {
    ProgramRunOptions options = LinuxBuild(program_, directory, fake_time);
    if (!fake_time.empty()) options.prefix = {fake_clock_, fake_time};
    const std::string id = std::to_string(uid);
    options.prefix.insert(options.prefix.begin(),
                          {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"});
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
