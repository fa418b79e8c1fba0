// The Linux build as every test runs it, so that its environment is set in one place.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/terminal.h"

namespace support {

// The words before a command that run it, and whatever it starts, on a clock faked from
// `fake_time` on ("2024-02-29 12:00:00" in the zone the program reads, or "@" and seconds
// since 1970): faketime, through fake_clock.sh, which first removes what a faketime killed
// earlier under the same process number left behind.
std::vector<std::string> FakeClock(const std::string& fake_time);

// `binary` in `directory`, without a terminal. With `fake_time` ("2024-02-29 12:00:00") the
// clock is faked and read in UTC; the real clock is read in the tests' own zone, as
// render::ItemForToday and the other platforms' builds read it. Arguments, a tracer in
// front (prepend to `prefix`) or another TZ (append to `extra_environment`) may be added.
ProgramRunOptions LinuxBuild(const std::string& binary, const std::string& directory,
                             const std::string& fake_time = "");

// The Linux build run as another account (user and group `uid`). The build and source trees
// may sit in a folder that only their owner can enter, so what the account needs is copied
// into a folder of its own that every account may enter, kept as long as this: the program
// (with what a wrapper script starts from beside itself, named there as "${0%/*}/NAME") and
// the faked clock's script.
class OtherAccountBuild {
  public:
    explicit OtherAccountBuild(const std::string& binary);
    // As LinuxBuild, as `uid`.
    ProgramRunOptions Options(uid_t uid, const std::string& directory,
                              const std::string& fake_time = "") const;

  private:
    TempDir copies_;
    std::string program_;
    std::string fake_clock_;
};

// The same run with these arguments, to its end.
ProgramRun RunLinuxBuild(const std::string& binary, const std::string& directory,
                         const std::string& fake_time = "",
                         const std::vector<std::string>& arguments = {});

// The Linux build's standard output as the DOS and Windows builds write it: every LF a CR LF.
std::string WithCrLf(const std::string& text);

// `text` with its one line `line` (without its LF) replaced by `replacement`; throws when the
// line is not there exactly once. For the answers that differ from the Linux build's in a
// line or two.
std::string WithLineReplaced(const std::string& text, const std::string& line,
                             const std::string& replacement);

// `binary` in `directory` on a pseudo-terminal, on the real clock, with time enough for the
// credits and a notice after them.
TerminalRunOptions LinuxBuildOnTerminal(const std::string& binary, const std::string& directory);

}  // namespace support
