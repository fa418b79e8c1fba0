// The failure message, the check-site locations and the error numbers behind them.
#include "core/check_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <regex>
#include <set>
#include <string>

#include "host/posix/error_numbers.h"

namespace {

std::string Message(IoResult code, CheckSite site) {
    char out[kFailureMessageLength];
    FormatFailureMessage(code, site, out);
    return std::string(out, kFailureMessageLength);
}

std::string Location(CheckSite site) {
    char out[kLocationLength];
    FormatCheckSiteLocation(site, out);
    return std::string(out, kLocationLength);
}

TEST(FailureMessage, CodeHasThreeDigitsAndMessageEndsWithCrLf) {
    for (const auto& [code, digits] :
         {std::pair{3, "003"}, {42, "042"}, {101, "101"}, {255, "255"}}) {
        const std::string expected =
            std::string("Runtime error ") + digits + " at " + Location(kSiteAnsiCreate) + ".\r\n";
        EXPECT_EQ(Message(static_cast<IoResult>(code), kSiteAnsiCreate), expected);
    }
}

TEST(CheckSites, EverySiteHasItsOwnWellFormedLocation) {
    // Three configuration reads; create, 35 statements and close of the ANSI file; create, 30
    // statements and close of the plain file.
    EXPECT_EQ(kCheckSiteCount, 3 + 37 + 32);
    EXPECT_EQ(SiteAnsiStatement(kAnsiStatementCount) + 1, kSiteAnsiClose);
    EXPECT_EQ(SitePlainStatement(kPlainStatementCount) + 1, kSitePlainClose);
    const std::regex form("[0-9A-F]{4}:[0-9A-F]{4}");
    std::set<std::string> seen;
    for (int site = 0; site < kCheckSiteCount; ++site) {
        const std::string location = Location(static_cast<CheckSite>(site));
        EXPECT_TRUE(std::regex_match(location, form)) << location;
        EXPECT_TRUE(seen.insert(location).second) << "site " << site << " repeats " << location;
    }
}

TEST(ErrorNumbers, MapToTheCodesSysopsKnow) {
    const std::pair<int, int> table[] = {
        {ENOENT, 3},  {ENOTDIR, 3},  {ENAMETOOLONG, 3}, {ELOOP, 3},    {EMFILE, 4},
        {ENFILE, 4},  {EACCES, 5},   {EPERM, 5},        {EISDIR, 5},   {ETXTBSY, 5},
        {EBADF, 6},   {ENOSPC, 101}, {EDQUOT, 101},     {EFBIG, 101},  {EROFS, 150},
        {ENXIO, 152}, {ENODEV, 152}, {EIO, 162},        {EINVAL, 162}, {ENOMEM, 162},
    };
    for (const auto& [error_number, code] : table) {
        EXPECT_EQ(ErrorCodeOf(error_number), code) << "errno " << error_number;
    }
}

}  // namespace
