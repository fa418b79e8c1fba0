#include "run/command_line.h"

#include "shared/bounded_text.h"
#include "shared/configuration_values.h"
#include "shared/status_codes.h"
#include "host/process.h"
#include "run/program_identity.h"

namespace {

bool Equals(const char* argument, std::uint16_t length, const char* literal) {
    if (LiteralLength(literal) != length) return false;
    for (std::uint16_t i = 0; i < length; ++i) {
        if (argument[i] != literal[i]) return false;
    }
    return true;
}

// At most 79 columns a line, so that no line wraps on an 80-column DOS screen. The lines that
// differ between the systems are arrays in place, not pointers: a pointer would cost a
// relocation at every start.
struct UsageWords {
    char usage_line[44];
    char credits_line[76];
};

// In the order of CommandStyle.
constexpr UsageWords kUsageWords[] = {
    {"Usage: corvath1 [--help | --version]",
     "the credits on the terminal, if there is one. Other arguments are ignored."},
    {"Usage: corvath1 [/? | --help | --version]",
     "the credits in the console, if there is one. Other arguments are ignored."},
    {"Usage: CORVATH1 [/? | --help | --version]",
     "the credits on the screen. Other arguments are ignored."},
};

constexpr char kUsageBeforeCredits[] =
    "\n"
    "Writes today's bulletin into the directory that CORVATH1.CFG in the current\n"
    "directory names: NAME.ANS in ANSI colour and NAME.ASC in plain text. Then plays\n";

constexpr char kUsageAfterCredits[] =
    "\n"
    "CORVATH1.CFG holds three lines, each ending in CR LF:\n"
    "  1  the directory that receives the bulletin files\n"
    "  2  their base name, at most 8 characters\n"
    "  3  the footer text, at most 255 characters\n"
    "\n"
    "Exit status 0: bulletin written, or no configuration found. Any other status is\n"
    "the code of the failed file operation, which standard output reports.\n";

// The number written after `words` in `text`; 0 where the words are not.
constexpr std::uint16_t FigureAfter(const char* text, const char* words) {
    for (; *text != '\0'; ++text) {
        std::size_t at = 0;
        while (words[at] != '\0' && text[at] == words[at]) ++at;
        if (words[at] != '\0') continue;
        std::uint16_t figure = 0;
        for (text += at; *text >= '0' && *text <= '9'; ++text)
            figure = static_cast<std::uint16_t>(figure * 10 + (*text - '0'));
        return figure;
    }
    return 0;
}
static_assert(FigureAfter(kUsageAfterCredits, "base name, at most ") == kBulletinNameBound);
static_assert(FigureAfter(kUsageAfterCredits, "footer text, at most ") == kFooterTextBound);

// The answer could not be written (a full disk, a closed pipe): as the GNU tools do, a line on
// standard error, and the error code of the failed write as the exit status.
[[noreturn]] void EndWithWriteError(IoResult failure) {
    BoundedText<64> line{};
    Append(line, kProgramName);
    Append(line, ": write error on standard output");
    Append(line, kHostLineEnd);
    HostWriteStandardError(line.bytes, line.length);
    HostExit(failure);
}

void WriteOrEnd(const char* bytes, std::uint16_t length) {
    const IoResult result = HostWriteStandardOutput(bytes, length);
    if (result != kIoSuccess) EndWithWriteError(result);
}

// Each of the text's lines, ended the host's way.
void WriteLines(const char* text) {
    const auto line_end_length = static_cast<std::uint16_t>(LiteralLength(kHostLineEnd));
    for (const char* line = text; *line != '\0';) {
        std::uint16_t length = 0;
        while (line[length] != '\n' && line[length] != '\0') ++length;
        WriteOrEnd(line, length);
        WriteOrEnd(kHostLineEnd, line_end_length);
        line += length;
        if (*line == '\n') ++line;
    }
}

}  // namespace

Request RequestOf(const char* argument, std::uint16_t length, CommandStyle style) {
    if (Equals(argument, length, "--help")) return Request::kHelp;
    if (style != CommandStyle::kPosix && Equals(argument, length, "/?")) return Request::kHelp;
    if (Equals(argument, length, "--version")) return Request::kVersion;
    return Request::kRun;
}

void AnswerRequest(Request request, CommandStyle style) {
    if (request == Request::kVersion) {
        BoundedText<32> line{};
        Append(line, kProgramName);
        Append(line, " ");
        Append(line, kProgramVersion);
        Append(line, kHostLineEnd);
        WriteOrEnd(line.bytes, line.length);
    } else {
        const UsageWords& words = kUsageWords[static_cast<std::uint8_t>(style)];
        WriteLines(words.usage_line);
        WriteLines(kUsageBeforeCredits);
        WriteLines(words.credits_line);
        WriteLines(kUsageAfterCredits);
    }
    HostExit(kSuccessStatus);
}
