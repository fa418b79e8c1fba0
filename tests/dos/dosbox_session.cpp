#include "dosbox_session.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "support/linux_build.h"

namespace dos_tests {

namespace fs = std::filesystem;

namespace {

const char* const kPrograms[] = {"CORVATH1.EXE", "SETDATE.EXE", "SCREEN.EXE", "BREAKIN.EXE",
                                 "DISKERR.EXE"};

std::string Configuration(const std::string& drive) {
    // cycles=max: the DOS program runs as fast as this machine allows; its waits stay real.
    return "[sdl]\nfullscreen=false\n"
           "[dosbox]\nmachine=svga_s3\nmemsize=4\n"
           "[cpu]\ncore=auto\ncycles=max\n"
           "[mixer]\nnosound=true\n"
           "[speaker]\npcspeaker=false\n"
           "[midi]\nmpu401=none\nmididevice=none\n"
           "[autoexec]\n@echo off\nmount c \"" + drive + "\"\nc:\nRUN.BAT\n";
}

}  // namespace

std::string IllegalAccesses(const std::string& log) {
    std::string lines;
    std::size_t start = 0;
    while (start < log.size()) {
        std::size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        const std::string line = log.substr(start, end - start);
        if (line.rfind("Illegal ", 0) == 0) lines += line + "\n";
        start = end + 1;
    }
    return lines;
}

std::string DosScreen::row_text(int row) const {
    return std::string(reinterpret_cast<const char*>(character[row - 1]), 80);
}

DosSession::DosSession() : drive_(dir_.path + "/c") {
    fs::create_directory(drive_);
    fs::create_directory(dir_.path + "/home");
    for (const char* program : kPrograms) {
        fs::copy_file(std::string(DOS_PROGRAMS_DIR) + "/" + program, file(program));
    }
}

support::ProgramRun DosSession::Run(const std::vector<std::string>& commands, int timeout_ms) {
    std::string batch = "@echo off\r\n";
    for (const auto& command : commands) batch += command + "\r\n";
    batch += "exit\r\n";
    support::WriteFile(file("RUN.BAT"), batch);
    const std::string configuration = dir_.file("dosbox.conf");
    support::WriteFile(configuration, Configuration(drive_));

    support::ProgramRunOptions options;
    options.argv = {DOSBOX_PROGRAM, "-conf", configuration};
    options.working_directory = dir_.path;
    options.extra_environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                                 "HOME=" + dir_.path + "/home"};
    options.timeout_ms = timeout_ms;
    auto run = support::RunProgram(options);
    if (run.timed_out) throw std::runtime_error("DOSBox did not finish: " + run.standard_error);
    // DOSBox logs each access beyond the machine's memory; a DOS program must make none.
    const std::string log = run.standard_output + run.standard_error;
    if (log.find("DOSBox version") == std::string::npos) {
        throw std::runtime_error("DOSBox's log was not captured: " + log);
    }
    const std::string illegal = IllegalAccesses(log);
    if (!illegal.empty()) throw std::runtime_error("stray memory accesses in DOSBox:\n" + illegal);
    return run;
}

std::vector<std::string> DosSession::RecordExitStatus(const std::string& tag) {
    // IF ERRORLEVEL n holds for every status from n up; a redirection would create its file
    // whether the condition holds or not, so a directory is the marker.
    std::vector<std::string> lines;
    for (int n = 0; n < 255; ++n) {
        lines.push_back("IF ERRORLEVEL " + std::to_string(n) + " IF NOT ERRORLEVEL " +
                        std::to_string(n + 1) + " MD " + tag + std::to_string(n));
    }
    lines.push_back("IF ERRORLEVEL 255 MD " + tag + "255");
    return lines;
}

int DosSession::ExitStatus(const std::string& tag) const {
    int found = -1;
    for (int n = 0; n <= 255; ++n) {
        if (fs::is_directory(file(tag + std::to_string(n)))) {
            if (found >= 0) throw std::runtime_error("two exit statuses recorded for " + tag);
            found = n;
        }
    }
    return found;
}

DosScreen DosSession::ReadScreen(const std::string& name) const {
    const std::string bytes = support::ReadFile(file(name));
    if (bytes.size() != 4003) throw std::runtime_error(name + " is not a screen dump");
    DosScreen screen{};
    for (int i = 0; i < 2000; ++i) {
        screen.character[i / 80][i % 80] = static_cast<std::uint8_t>(bytes[2 * i]);
        screen.attribute[i / 80][i % 80] = static_cast<std::uint8_t>(bytes[2 * i + 1]);
    }
    screen.cursor_column = static_cast<std::uint8_t>(bytes[4000]) + 1;
    screen.cursor_row = static_cast<std::uint8_t>(bytes[4001]) + 1;
    screen.key_waiting = bytes[4002] != 0;
    return screen;
}

std::vector<std::string> DosSession::Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(drive_)) {
        names.push_back(fs::relative(entry.path(), drive_).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Then(std::vector<std::string> commands,
                              const std::vector<std::string>& more) {
    commands.insert(commands.end(), more.begin(), more.end());
    return commands;
}

support::TerminalRun RunLinuxBuildOnTerminal(const std::string& directory,
                                             std::vector<support::Keystroke> keys) {
    auto options = support::LinuxBuildOnTerminal(CORVATH_BINARY, directory);
    options.keys = std::move(keys);
    return support::RunInTerminal(options);
}

std::vector<std::string> ScreenDifferences(const DosScreen& dos, const support::Screen& linux_screen,
                                           int background) {
    std::vector<std::string> differences;
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            const std::uint8_t character = dos.character[row - 1][column - 1];
            const std::uint8_t attribute = dos.attribute[row - 1][column - 1];
            const support::Cell& cell = linux_screen.at(column, row);
            const std::string where = "(" + std::to_string(column) + "," + std::to_string(row) + ")";
            if (static_cast<char32_t>(character) != cell.ch) {
                differences.push_back(where + " holds '" + std::string(1, static_cast<char>(character)) +
                                      "' instead of U+" + std::to_string(static_cast<int>(cell.ch)));
            }
            if ((attribute >> 4) != background) {
                differences.push_back(where + " has attribute " + std::to_string(attribute));
            }
            const int pc_colour = attribute & 0x0F;
            if (character != ' ' && cell.fg != support::PaletteIndexOfPcColour(pc_colour)) {
                differences.push_back(where + " has colour " + std::to_string(pc_colour) +
                                      ", the terminal " + std::to_string(cell.fg));
            }
        }
    }
    return differences;
}

}  // namespace dos_tests
