#pragma once
// corvath1.exe under wine, beside the Linux build of the same core, in the session that the
// test fixture set up (one prefix, one persistent wineserver).
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/terminal.h"

namespace wine_tests {

// The command line that runs the .exe with these arguments: headless wine, its output on the
// calling terminal, and the date faked when one is given ("2024-02-29 12:00:00").
std::vector<std::string> ExeCommand(const std::vector<std::string>& arguments,
                                    const std::string& fake_time = "");

// The same for any Windows program of the prefix ("cmd", "/c", ...).
std::vector<std::string> WineCommand(const std::vector<std::string>& windows_command,
                                     const std::string& fake_time = "");

// Without a terminal, standard input /dev/null, output and error captured.
support::ProgramRun RunWindowsProgram(const std::string& program, const std::string& directory,
                                      const std::vector<std::string>& arguments,
                                      const std::string& fake_time = "");
support::ProgramRun RunExe(const std::string& directory,
                           const std::vector<std::string>& arguments = {},
                           const std::string& fake_time = "");

// The .exe on a pseudo-terminal, read back by libvterm.
support::TerminalRunOptions ExeOnTerminal(const std::string& directory);

}  // namespace wine_tests
