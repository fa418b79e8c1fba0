#pragma once
// Shared pieces of the tests that run the real binary on a pseudo-terminal.
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <vector>

#include "console/credits_picture.h"
#include "program/program_binary.h"
#include "support/linux_build.h"

namespace terminal_tests {

using Text = ScreenText;

// Every listed text in its cells and colour, and every other cell of the screen blank.
inline std::vector<std::string> ScreenMismatches(const support::Screen& screen,
                                                 const std::vector<Text>& texts) {
    std::vector<std::string> mismatches;
    std::vector<std::string> want(25, std::string(80, ' '));
    for (const Text& t : texts)
        want[static_cast<std::size_t>(t.row - 1)].replace(static_cast<std::size_t>(t.column - 1),
                                                          t.text.size(), t.text);
    for (int row = 1; row <= 25; ++row) {
        if (screen.row_text(row) != want[static_cast<std::size_t>(row - 1)]) {
            mismatches.push_back("row " + std::to_string(row) + " is '" + screen.row_text(row) +
                                 "'");
        }
    }
    for (const Text& t : texts) {
        for (int i = 0; i < static_cast<int>(t.text.size()); ++i) {
            if (t.text[static_cast<std::size_t>(i)] == ' ') continue;
            const support::Cell& cell = screen.at(t.column + i, t.row);
            if (cell.fg != support::PaletteIndexOfPcColour(t.pc_colour)) {
                mismatches.push_back("'" + t.text + "' has colour " + std::to_string(cell.fg));
                break;
            }
        }
    }
    return mismatches;
}

inline support::TerminalRunOptions Options(const std::string& directory) {
    return support::LinuxBuildOnTerminal(ProgramBinary(), directory);
}

constexpr char kTerminalFooter[] = "Open all night";

inline void WriteConfiguration(const support::TempDir& dir) {
    ::mkdir(dir.file("b").c_str(), 0755);
    support::WriteFile(dir.file("CORVATH1.CFG"),
                       std::string("b\r\nTODAY\r\n") + kTerminalFooter + "\r\n");
}

// Milliseconds since the epoch of a file's last modification.
inline long long ModifiedMs(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return static_cast<long long>(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
}

inline long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

const std::vector<Text> kNotice = {{31, 12, "CONFIGURATION FILE", 12},
                                   {33, 13, "MISSING OR BAD", 12}};


}  // namespace terminal_tests
