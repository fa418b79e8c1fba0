#include "run/config_notice.h"

#include "shared/bounded_text.h"
#include "host/console.h"
#include "host/files.h"
#include "host/process.h"
#include "run/configuration.h"
#include "run/program_identity.h"

namespace {

constexpr char kFirstLine[] = "CONFIGURATION FILE";
constexpr char kSecondLine[] = "MISSING OR BAD";
// Written on every system: a file made on Linux or macOS, or saved by a newer Notepad, may
// hold LF line ends, and unix2dos is at hand wherever such files are.
constexpr char kLoneLineFeedHint[] = "lines must end in CR LF, not LF: unix2dos CORVATH1.CFG";

// "corvath1: CORVATH1.CFG: " and the notice's two lines (57 characters), then a cause of up
// to 128 in parentheses and the line end, which so always fits.
using NoticeLine = BoundedText<192>;

// Unattended (cron, a service) nobody sees the console, and a silent run would leave
// yesterday's bulletin up for good: the notice goes to standard error as one line instead.
void ReportOnStandardError(OpenCause why) {
    NoticeLine line{};
    Append(line, kProgramName);
    Append(line, ": ");
    Append(line, kConfigFileName);
    Append(line, ": ");
    Append(line, kFirstLine);
    Append(line, " ");
    Append(line, kSecondLine);
    char cause[128];
    const std::uint16_t cause_length = HostOpenReadCause(why, cause, sizeof cause);
    if (cause_length > 0) {
        Append(line, " (");
        AppendText(line, cause, cause_length);
        Append(line, ")");
    }
    Append(line, kHostLineEnd);
    // Nobody is left to tell when standard error fails.
    HostWriteStandardError(line.bytes, line.length);
}

}  // namespace

void ReportLoneLineFeed() {
    NoticeLine line{};
    Append(line, kProgramName);
    Append(line, ": ");
    Append(line, kConfigFileName);
    Append(line, ": ");
    Append(line, kLoneLineFeedHint);
    Append(line, kHostLineEnd);
    // A hint only: a standard error that fails changes nothing of the run.
    HostWriteStandardError(line.bytes, line.length);
}

void ShowConfigNotice(OpenCause cause) {
    if (!ConsolePresent()) {
        ReportOnStandardError(cause);
        return;
    }
    ClearConsole();
    MoveCursor(31, 12);
    SetTextColor(kPcLightRed);
    WriteText(kFirstLine, LiteralLength(kFirstLine));
    MoveCursor(33, 13);
    WriteText(kSecondLine, LiteralLength(kSecondLine));
    WaitMs(3000);
}
