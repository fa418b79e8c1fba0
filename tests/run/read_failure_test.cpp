// A configuration read that fails ends the run at its own check site, with the error code,
// before any bulletin file is touched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "run/run_sequence.h"
#include "support/failure_message.h"
#include "support/memory_host.h"

namespace {

// Standard output goes to the death test's error stream, where the message is matched whole.
std::string Whole(const std::string& message) {
    std::string pattern = "^";
    for (char c : message) {
        if (c == '.') pattern += "\\";
        pattern += c;
    }
    return pattern + "$";
}

TEST(ConfigurationReadFailure, EndsTheRunAtTheReadThatFailed) {
    const std::string config = "bulletins\r\nTODAY\r\nOpen all night\r\n";
    const struct {
        std::size_t fail_at;
        IoResult code;
        CheckSite site;
    } cases[] = {
        {0, 5, kSiteReadBulletinDir},   {4, 162, kSiteReadBulletinDir},
        {12, 6, kSiteReadBulletinName}, {16, 150, kSiteReadBulletinName},
        {20, 152, kSiteReadFooterText}, {config.size() - 1, 162, kSiteReadFooterText},
    };
    for (const auto& c : cases) {
        // One byte a read, so that the read of byte n is read n + 1 and can fail in any line.
        memory_host::Start({config, 1, 0, false, static_cast<std::uint16_t>(c.fail_at + 1),
                            c.code});
        EXPECT_EXIT(
            {
                dup2(STDERR_FILENO, STDOUT_FILENO);
                RunSequence();
            },
            ::testing::ExitedWithCode(c.code), Whole(support::FailureMessage(c.code, c.site)))
            << "failing at byte " << c.fail_at;
    }
}

}  // namespace
