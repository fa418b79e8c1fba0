// The configuration reader against real files holding exact byte strings.
#include "run/configuration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/program_run.h"

namespace {

struct ReaderCase {
    const char* name;
    std::string bytes;
    std::string dir, base, footer;
    bool lone_line_feed = false;  // the reading met an LF that ends no line
};

// Test lists show the case by its name, not as a dump of the struct.
void PrintTo(const ReaderCase& c, std::ostream* out) {
    *out << c.name;
}

std::string Text(const auto& value) {
    return std::string(value.bytes, value.length);
}

class ConfigFileTest : public ::testing::Test {
  protected:
    void Write(const std::string& bytes) { support::WriteFile(path_, bytes); }
    Configuration Read() {
        ConfigFile config{};
        EXPECT_TRUE(ConfigExists(config, path_.c_str()));
        Configuration configuration{};
        ReadConfiguration(config, configuration);
        lone_line_feed_ = config.lone_line_feed;
        return configuration;
    }
    bool lone_line_feed_ = false;
    support::TempDir directory_;
    const std::string path_ = directory_.file("CORVATH1.CFG");
};

const std::string k300(300, 'd');
const std::string k255(255, 'd');

const ReaderCase kCases[] = {
    {"crlf", "C:\\DISPLAY\r\nTODAY\r\nHello\r\n", "C:\\DISPLAY", "TODAY", "Hello"},
    {"cr_alone", "C:\\DISPLAY\rTODAY\rHello\r", "C:\\DISPLAY", "TODAY", "Hello"},
    {"lf_alone_is_no_line_end", "dir\nname\nfoot\n", "dir\nname\nfoot\n", "", "", true},
    {"last_line_without_end", "a\r\nb\r\nfooter", "a", "b", "footer"},
    {"over_bound_dir", k300 + "\r\nNAME\r\nF\r\n", k255, "NAME", "F"},
    {"at_bound_dir", k255 + "\r\nNAME\r\nF\r\n", k255, "NAME", "F"},
    {"over_bound_name", "d\r\nTWELVECHARSX\r\nF\r\n", "d", "TWELVECH", "F"},
    {"at_bound_name", "d\r\nEIGHTCHR\r\nF\r\n", "d", "EIGHTCHR", "F"},
    {"under_bound_name", "d\r\nABC\r\nF\r\n", "d", "ABC", "F"},
    {"over_bound_footer", "d\r\nn\r\n" + std::string(260, 'f') + "\r\n", "d", "n",
     std::string(255, 'f')},
    {"eof_byte_in_name",
     "d\r\nTO\x1A"
     "DAY\r\nF\r\n",
     "d", "TO", ""},
    {"eof_byte_in_skipped_rest", "d\r\nTWELVECH\x1AXX\r\nF\r\n", "d", "TWELVECH", ""},
    {"eof_byte_after_third_line", "d\r\nn\r\nf\r\n\x1A", "d", "n", "f"},
    {"cr_cr_is_empty_line", "d\r\rn\r\nf\r\n", "d", "", "n"},
    {"spaces_and_tabs_kept", "  d \t\r\n \r\n\tf  \r\n", "  d \t", " ", "\tf  "},
    {"lines_after_third_ignored", "a\rb\rc\rd\re\r", "a", "b", "c"},
    {"empty_file", "", "", "", ""},
    {"one_line", "only", "only", "", ""},
    {"lf_inside_value_kept", "a\nb\r\nn\r\nf", "a\nb", "n", "f", true},
    {"crlf_lf_is_empty_line", "d\r\n\nn\r\nf", "d", "\nn", "f", true},
    {"lf_in_skipped_rest", "d\r\nTWELVECH\nX\r\nF\r\n", "d", "TWELVECH", "F", true},
    {"lf_after_third_line_unread", "d\r\nn\r\nf\r\n\n", "d", "n", "f"},
    {"lf_after_eof_byte_unread", "d\r\nn\x1A\n\r\nf", "d", "n", ""},
    // A CR ending one piece of the read-ahead and its LF starting the next are one line end.
    {"crlf_split_between_pieces", std::string(kConfigPieceBytes - 1, 'd') + "\r\nn\r\nf", k255, "n",
     "f"},
    {"lf_in_rest_beyond_first_piece", std::string(kConfigPieceBytes + 10, 'd') + "\nd\r\nn\r\nf",
     k255, "n", "f", true},
};

class ReaderTable : public ConfigFileTest, public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(ReaderTable, ReadsTheThreeValues) {
    const ReaderCase& c = GetParam();
    Write(c.bytes);
    const Configuration configuration = Read();
    EXPECT_EQ(Text(configuration.BulletinDir), c.dir);
    EXPECT_EQ(Text(configuration.BulletinName), c.base);
    EXPECT_EQ(Text(configuration.FooterText), c.footer);
    EXPECT_EQ(lone_line_feed_, c.lone_line_feed);
}

INSTANTIATE_TEST_SUITE_P(Bytes, ReaderTable, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Reads past the first buffer load must continue seamlessly.
TEST_F(ConfigFileTest, LinesSpanningTheReadBufferAreReadWhole) {
    const std::string dir(200, 'x');
    Write(dir + "\r\nNAME\r\n" + std::string(255, 'y') + "\r\n");
    const Configuration configuration = Read();
    EXPECT_EQ(Text(configuration.BulletinDir), dir);
    EXPECT_EQ(Text(configuration.BulletinName), "NAME");
    EXPECT_EQ(Text(configuration.FooterText), std::string(255, 'y'));
}

TEST_F(ConfigFileTest, ReadOnlyFileOpensAndMissingFileDoesNot) {
    Write("d\r\nn\r\nf\r\n");
    chmod(path_.c_str(), 0444);
    EXPECT_EQ(Text(Read().BulletinName), "n");
    ConfigFile config{};
    EXPECT_FALSE(ConfigExists(config, directory_.file("NOSUCH.CFG").c_str()));
    EXPECT_EQ(config.file.handle, kNoHandle);
}

TEST_F(ConfigFileTest, DirectoryOfThatNameIsNotPresent) {
    mkdir(path_.c_str(), 0755);
    ConfigFile config{};
    EXPECT_FALSE(ConfigExists(config, path_.c_str()));
}

// Once the end-of-file byte is reached, every read yields nothing and stays there.
TEST_F(ConfigFileTest, ReadsAfterEndOfFileByteStayEmpty) {
    Write(
        "ab\x1A"
        "cd\r\nef\r\n");
    ConfigFile config{};
    ASSERT_TRUE(ConfigExists(config, path_.c_str()));
    BoundedText<255> value{};
    for (const char* expected : {"ab", "", "", ""}) {
        EXPECT_EQ(ReadConfigLine(config, value), kIoSuccess);
        EXPECT_EQ(Text(value), expected);
    }
}

}  // namespace
