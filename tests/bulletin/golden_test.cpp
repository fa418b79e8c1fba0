// Both renditions for a fixed item and footer, byte for byte against the files kept in
// tests/bulletin/golden/. After a deliberate change of the picture:
//     CORVATH_UPDATE_GOLDEN=1 build-test/tests/golden_test
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "bulletin/render.h"
#include "support/program_run.h"

namespace {

const std::string kGoldenDir = std::string(CORVATH_SOURCE_DIR) + "/tests/bulletin/golden/";

void ExpectGolden(const std::string& name, const std::string& bytes) {
    const std::string path = kGoldenDir + name;
    if (std::getenv("CORVATH_UPDATE_GOLDEN") != nullptr) {
        support::WriteFile(path, bytes);
        GTEST_SKIP() << "rewrote " << path;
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

TEST(Golden, AnsiRendition) {
    ExpectGolden("TODAY.ANS", render::Ansi(kItem, kFooter));
}
TEST(Golden, PlainRendition) {
    ExpectGolden("TODAY.ASC", render::Plain(kItem, kFooter));
}

}  // namespace
