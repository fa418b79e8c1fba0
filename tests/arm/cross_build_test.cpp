// The x86-64 build and the programs of the arm64 and armhf packages write the same bulletins,
// byte for byte: the armhf one on an ARMv6 (the Raspberry Pi 1 and Zero) and on an ARMv7.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <string>

#include "support/linux_build.h"

namespace {

struct Case {
    const char* name;
    const char* when;
    std::string configuration;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// Both files of one run of `binary` on the case's date.
std::string Bulletins(const std::string& binary, const Case& c) {
    support::TempDir dir;
    ::mkdir(dir.file("b").c_str(), 0755);
    ::mkdir(dir.file("b/sub").c_str(), 0755);
    support::WriteFile(dir.file("CORVATH1.CFG"), c.configuration);
    const auto run = support::RunProgram(support::LinuxBuild(binary, dir.path, c.when));
    EXPECT_EQ(run.exit_status, 0) << binary << ": " << run.standard_output << run.standard_error;
    return support::ReadFile(dir.file("b/sub/DAY.ANS")) +
           support::ReadFile(dir.file("b/sub/DAY.ASC"));
}

class CrossBuild : public ::testing::TestWithParam<Case> {};

TEST_P(CrossBuild, BulletinsAreByteIdentical) {
    const std::string native = Bulletins(CORVATH_BINARY, GetParam());
    ASSERT_GT(native.size(), 2000u);
    EXPECT_EQ(Bulletins(CORVATH_ARM64_BINARY, GetParam()), native) << "arm64";
    EXPECT_EQ(Bulletins(CORVATH_ARMV6_BINARY, GetParam()), native) << "armhf on ARMv6";
    EXPECT_EQ(Bulletins(CORVATH_ARMV7_BINARY, GetParam()), native) << "armhf on ARMv7";
}

// A leap day with a footer of high code page 437 bytes at its full length, and the last day
// of the year with no footer at all and no line end after the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrossBuild,
    ::testing::Values(Case{"LeapDayLongFooter", "2024-02-29 12:00:00",
                           "b\\sub\r\nDAY\r\n" + std::string(255, '\xB1') + "\r\n"},
                      Case{"YearEndNoFooter", "2025-12-31 23:59:00", "b\\sub\r\nDAY"}),
    [](const ::testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

}  // namespace
