// The failure message, the check-site locations and the error numbers behind them.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "host/posix/error_numbers.h"
#include "support/failure_message.h"

namespace {

using support::FailureMessage;

TEST(FailureMessage, CodeHasThreeDigitsAndMessageEndsWithCrLf) {
    for (const auto& [code, expected] : {std::pair{3, "Runtime error 003 at 01A4:0031.\r\n"},
                                         {42, "Runtime error 042 at 01A4:0031.\r\n"},
                                         {101, "Runtime error 101 at 01A4:0031.\r\n"},
                                         {255, "Runtime error 255 at 01A4:0031.\r\n"}}) {
        EXPECT_EQ(FailureMessage(code, kSiteAnsiCreate), expected);
    }
}

TEST(CheckSites, EverySiteHasItsOwnWellFormedLocation) {
    // Three configuration reads; create, 35 statements and close of the ANSI file; create, 30
    // statements and close of the plain file.
    EXPECT_EQ(kCheckSiteCount, 3 + 37 + 32);
    EXPECT_EQ(SiteAnsiStatement(kAnsiStatementCount) + 1, kSiteAnsiClose);
    EXPECT_EQ(SitePlainStatement(kPlainStatementCount) + 1, kSitePlainClose);
    const std::regex form("Runtime error 000 at [0-9A-F]{4}:[0-9A-F]{4}\\.\r\n");
    std::set<std::string> seen;
    for (int site = 0; site < kCheckSiteCount; ++site) {
        const std::string message = FailureMessage(0, static_cast<CheckSite>(site));
        EXPECT_TRUE(std::regex_match(message, form)) << message;
        EXPECT_TRUE(seen.insert(message).second) << "site " << site << " repeats " << message;
    }
}

// Each status the sysop looks up for a failed file operation, with the system's errors that
// bring it. Every error not listed, up to beyond the last the system has, is any other one.
TEST(ErrorNumbers, MapToTheStatusesSysopsLookUp) {
    const struct {
        int status;
        const char* meaning;  // the README's words for it, shortened
        std::set<int> errors;
    } statuses[] = {
        {3, "path not found", {ENOENT, ENOTDIR, ENAMETOOLONG, ELOOP}},
        {4, "too many open files", {EMFILE, ENFILE}},
        {5, "access denied, or a directory for a file", {EACCES, EPERM, EISDIR, ETXTBSY}},
        {6, "invalid handle", {EBADF}},
        {101, "disk full, or a file-size limit reached", {ENOSPC, EDQUOT, EFBIG}},
        {150, "read-only file system", {EROFS}},
        {152, "device not ready", {ENXIO, ENODEV}},
        {162, "any other input or output error", {EIO, EINVAL, ENOMEM}},
    };
    std::map<int, std::pair<int, const char*>> expected;
    for (int error = 1; error <= 200; ++error) expected[error] = {162, "any other"};
    for (const auto& s : statuses) {
        for (int error : s.errors) expected[error] = {s.status, s.meaning};
    }
    for (const auto& [error, status] : expected) {
        EXPECT_EQ(ErrorCodeOf(error), status.first)
            << strerror(error) << " should be " << status.second;
    }
}

}  // namespace
