// Both renditions for a fixed item and footer, byte for byte against the files kept in
// tests/bulletin/golden/. After a deliberate change of the picture:
//     CORVATH_UPDATE_GOLDEN=1 build-test/tests/golden_test
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>

#include "bulletin/render.h"
#include "support/program_run.h"

namespace {

const std::string kGoldenDir = std::string(CORVATH_SOURCE_DIR) + "/tests/bulletin/golden/";

// What rewriting a golden file changed, for the developer who asked for it: nothing, or the
// sizes and the first byte that differs.
std::string RewriteReport(const std::string& path, const std::optional<std::string>& before,
                          const std::string& after) {
    if (!before) return "wrote " + path + ", " + std::to_string(after.size()) + " bytes, new";
    if (*before == after) return path + " is unchanged";
    std::size_t first = 0;
    while (first < before->size() && first < after.size() && (*before)[first] == after[first]) {
        ++first;
    }
    return "rewrote " + path + ": " + std::to_string(after.size()) + " bytes, were " +
           std::to_string(before->size()) + "; the first change at byte " + std::to_string(first);
}

void ExpectGolden(const std::string& name, const std::string& bytes) {
    const std::string path = kGoldenDir + name;
    if (std::getenv("CORVATH_UPDATE_GOLDEN") != nullptr) {
        std::optional<std::string> before;
        if (support::FileExists(path)) before = support::ReadFile(path);
        support::WriteFile(path, bytes);
        // Skipped, since nothing was compared; the report says what the run did instead.
        GTEST_SKIP() << "CORVATH_UPDATE_GOLDEN is set: " << RewriteReport(path, before, bytes);
    }
    const std::string golden = support::ReadFile(path);
    ASSERT_EQ(bytes.size(), golden.size()) << name;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        ASSERT_EQ(bytes[i], golden[i]) << name << " differs first at byte " << i;
    }
}

std::string Padded(std::string line) {
    line.resize(kItemLineLength, ' ');
    return line;
}

const DailyItem kItem = render::Item(Padded("Your modem has its own phone line"),
                                     Padded("and a better credit rating than"), Padded("you do."));
const FooterTextValue kFooter = render::Footer("Node 1: 555-0100, open all night");

TEST(GoldenRewrite, ReportSaysWhetherAndWhereTheFileChanged) {
    const struct {
        std::optional<std::string> before;
        const char* after;
        const char* report;
    } kCases[] = {
        {std::nullopt, "abc", "wrote F, 3 bytes, new"},
        {"abc", "abc", "F is unchanged"},
        {"abc", "abX", "rewrote F: 3 bytes, were 3; the first change at byte 2"},
        {"abc", "abcd", "rewrote F: 4 bytes, were 3; the first change at byte 3"},
        {"abcd", "Xbc", "rewrote F: 3 bytes, were 4; the first change at byte 0"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(RewriteReport("F", c.before, c.after), c.report) << c.after;
    }
}

TEST(Golden, AnsiRendition) {
    ExpectGolden("TODAY.ANS", render::Ansi(kItem, kFooter));
}
TEST(Golden, PlainRendition) {
    ExpectGolden("TODAY.ASC", render::Plain(kItem, kFooter));
}

}  // namespace
