#include "wine_run.h"

namespace wine_tests {

namespace {

std::vector<std::string> WithArguments(const std::string& program,
                                       const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

}  // namespace

std::vector<std::string> ExeCommand(const std::vector<std::string>& arguments,
                                    const std::string& fake_time) {
    return WineCommand(WithArguments(WINDOWS_EXE, arguments), fake_time);
}

std::vector<std::string> WineCommand(const std::vector<std::string>& windows_command,
                                     const std::string& fake_time) {
    // Without a display wine runs console programs on the terminal it was started from.
    std::vector<std::string> command = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"};
    command.insert(command.end(), {"WINEPREFIX=" WINE_PREFIX, "WINEDEBUG=-all"});
    if (!fake_time.empty()) {
        // A faked file clock would make wine think its prefix stale and rebuild it.
        command.insert(command.end(), {"NO_FAKE_STAT=1", "faketime", fake_time});
    }
    command.push_back(WINE_PROGRAM);
    command.insert(command.end(), windows_command.begin(), windows_command.end());
    return command;
}

support::ProgramRun RunWindowsProgram(const std::string& program, const std::string& directory,
                                      const std::vector<std::string>& arguments,
                                      const std::string& fake_time) {
    support::ProgramRunOptions options;
    options.argv = WineCommand(WithArguments(program, arguments), fake_time);
    options.working_directory = directory;
    return support::RunProgram(options);
}

support::ProgramRun RunExe(const std::string& directory, const std::vector<std::string>& arguments,
                           const std::string& fake_time) {
    return RunWindowsProgram(WINDOWS_EXE, directory, arguments, fake_time);
}

support::TerminalRunOptions ExeOnTerminal(const std::string& directory) {
    support::TerminalRunOptions options;
    options.argv = ExeCommand({});
    options.working_directory = directory;
    options.timeout_ms = 40000;
    return options;
}

}  // namespace wine_tests
