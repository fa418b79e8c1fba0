// The Linux build as every test runs it, so that its environment is set in one place.
#pragma once

#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/terminal.h"

namespace support {

// The environment that fakes the clock of a program and of whatever it starts, from
// `fake_time` on: "2024-02-29 12:00:00" in the zone the program reads, or "@" and seconds
// since 1970. It preloads libfaketime itself: the faketime command names two files in
// /dev/shm after its process number, a killed one leaves them behind, and a later faketime
// given that number again ends at once with status 1, running nothing.
std::vector<std::string> FakeClockEnvironment(const std::string& fake_time);

// `binary` in `directory`, without a terminal. With `fake_time` ("2024-02-29 12:00:00") the
// clock is faked and read in UTC; the real clock is read in the tests' own zone, as
// render::ItemForToday and the other platforms' builds read it. Arguments, a tracer in
// front (prepend to `prefix`) or another TZ (append to `extra_environment`) may be added.
ProgramRunOptions LinuxBuild(const std::string& binary, const std::string& directory,
                             const std::string& fake_time = "");

// The same run with these arguments, to its end.
ProgramRun RunLinuxBuild(const std::string& binary, const std::string& directory,
                         const std::string& fake_time = "",
                         const std::vector<std::string>& arguments = {});

// The Linux build's standard output as the DOS and Windows builds write it: every LF a CR LF.
std::string WithCrLf(const std::string& text);

// `binary` in `directory` on a pseudo-terminal, on the real clock, with time enough for the
// credits and a notice after them.
TerminalRunOptions LinuxBuildOnTerminal(const std::string& binary, const std::string& directory);

}  // namespace support
