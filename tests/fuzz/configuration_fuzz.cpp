// The real presence test and configuration reader on arbitrary files, read in pieces of
// varying size, with the open or one read failing, against the file's documented rules.
//
// An input is five bytes of script, then the file's content:
//   0  the largest piece a read delivers (0: every read fills what is asked)
//   1  the seed that varies the pieces' sizes
//   2  the failing read, low byte, 1-based (with byte 3; 0 for none, FFFF: the open fails)
//   3  the failing read, high byte
//   4  the error code of the failure (0 stands for 162)
// Missing script bytes count as 0.
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <string>

#include "bulletin/write_bulletins.h"
#include "shared/check_sites.h"
#include "shared/file_object.h"
#include "reference_reading.h"
#include "run/configuration.h"
#include "support/failure_message.h"
#include "support/memory_host.h"
#include "support/require.h"

namespace {

constexpr std::size_t kScriptLength = 5;
constexpr std::uint16_t kOpenFails = 0xFFFF;
constexpr CheckSite kReadSites[3] = {kSiteReadBulletinDir, kSiteReadBulletinName,
                                     kSiteReadFooterText};

memory_host::Script ScriptOf(const std::uint8_t* data, std::size_t size) {
    std::uint8_t head[kScriptLength] = {};
    std::memcpy(head, data, size < kScriptLength ? size : kScriptLength);
    memory_host::Script script;
    script.largest_read = head[0];
    script.size_seed = head[1];
    const std::uint16_t failing = static_cast<std::uint16_t>(head[2] | head[3] << 8);
    script.open_fails = failing == kOpenFails;
    script.failing_read = script.open_fails ? 0 : failing;
    script.failure = head[4] == 0 ? 162 : head[4];
    if (size > kScriptLength) {
        script.content.assign(reinterpret_cast<const char*>(data) + kScriptLength,
                              size - kScriptLength);
    }
    return script;
}

template <std::uint16_t Bound>
std::string Text(const BoundedText<Bound>& text) {
    Require(text.length <= Bound, "a value longer than its bound");
    return std::string(text.bytes, text.length);
}

std::string Value(const Configuration& read, int line) {
    if (line == 0) return Text(read.BulletinDir);
    if (line == 1) return Text(read.BulletinName);
    return Text(read.FooterText);
}

// Both bulletin paths hold the whole directory and name: the bound leaves room for the
// longest of each.
void CheckPaths(const Configuration& configuration, const ReferenceReading& expected) {
    for (const char* extension : {".ANS", ".ASC"}) {
        PathText path;
        BuildBulletinPath(configuration, extension, path);
        const std::string whole = expected.values[0] + "\\" + expected.values[1] + extension;
        Require(whole.size() <= kPathBound, "a bulletin path longer than the path bound");
        Require(Text(path) == whole,
                "a bulletin path that is not the directory, name and extension");
        FileObject file;
        BindFile(file, path.bytes, path.length);
        Require(Text(file.path) == whole, "a bound bulletin path that lost bytes");
    }
}

// Program-wide in the program; here they outlive the jump back from HostExit.
ConfigFile config;
Configuration configuration;
volatile bool exists;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const memory_host::Script script = ScriptOf(data, size);
    const ReferenceReading expected = ReadAsDocumented(script.content);
    // Leftovers of an earlier binding must not leak into this one.
    std::memset(&config, 0xA5, sizeof config);
    std::memset(&configuration, 0x5A, sizeof configuration);
    exists = false;
    memory_host::Start(script);
    if (setjmp(memory_host::exit_point) == 0) {
        exists = ConfigExists(config, kConfigFileName);
        if (exists) ReadConfiguration(config, configuration);
    }
    const memory_host::Record& record = memory_host::Recorded();

    Require(record.opens == 1, "not exactly one open");
    Require(record.opened_path == kConfigFileName, "an open of another name");
    if (script.open_fails) {
        Require(!exists && config.file.handle == kNoHandle, "a failed open that counts as present");
        Require(record.reads.empty(), "a read after a failed open");
        Require(!record.exited && record.standard_output.empty(), "a failed open reported");
        return 0;
    }
    Require(exists, "a successful open that counts as missing");
    Require(config.file.handle == record.handle, "a file object without the open handle");
    for (const std::size_t start : record.reads) {
        Require(expected.first_look[start] >= 0, "a read of bytes no line needs");
    }

    int lines_read = 3;
    if (record.failed) {
        const int line = expected.first_look[record.failed_at];
        Require(record.exited, "a failed read that did not end the run");
        Require(record.status == script.failure, "an exit status other than the error code");
        Require(record.standard_output == support::FailureMessage(script.failure, kReadSites[line]),
                "a failure message other than the one of the line being read");
        lines_read = line;
    } else {
        Require(!record.exited, "a run ended without a failure");
        Require(record.standard_output.empty(), "standard output without a failure");
    }
    // Each line that was read whole holds its documented value.
    for (int line = 0; line < lines_read; ++line) {
        Require(Value(configuration, line) == expected.values[line],
                "a value other than the documented one");
    }
    if (!record.failed) {
        CheckPaths(configuration, expected);
        Require(config.lone_line_feed == expected.lone_line_feed,
                "an LF that ends no line missed, or one that does counted");
    }
    return 0;
}
