#include <cstdint>

#include "host/dos/real_mode.h"
#include "run/command_line.h"
#include "run/run_sequence.h"

extern "C" std::uint16_t dos_psp_segment;

namespace {

// The command tail in the program segment prefix: its length at 80h, its text from 81h,
// ended by a CR that the length does not count.
constexpr std::uint16_t kTailLength = 0x80;
constexpr std::uint16_t kTailText = 0x81;
constexpr std::uint8_t kLongestTail = 127;

std::uint8_t PspByte(std::uint16_t offset) {
    return static_cast<std::uint8_t>(ReadFarWord(dos_psp_segment, offset) & 0xFFu);
}

bool IsBlank(std::uint8_t c) { return c == ' ' || c == '\t'; }

// The first word of the command tail, copied into `word`; its length. "CORVATH1/?" gives
// DOS the tail "/?" without a blank before it.
std::uint16_t FirstWord(char (&word)[kLongestTail]) {
    std::uint8_t length = PspByte(kTailLength);
    if (length > kLongestTail) length = kLongestTail;
    std::uint8_t i = 0;
    while (i < length && IsBlank(PspByte(static_cast<std::uint16_t>(kTailText + i)))) ++i;
    std::uint16_t word_length = 0;
    for (; i < length; ++i) {
        const std::uint8_t c = PspByte(static_cast<std::uint16_t>(kTailText + i));
        if (IsBlank(c) || c == '\r') break;
        word[word_length++] = static_cast<char>(c);
    }
    return word_length;
}

}  // namespace

constexpr CommandStyle kCommandStyle = CommandStyle::kDos;

// Only /?, --help and --version are looked at; the environment is not read.
int main() {
    // From here on a failing drive fails the call instead of asking Abort, Retry, Fail.
    DosInstallCriticalErrorHandler();
    char word[kLongestTail];
    const Request request = RequestOf(word, FirstWord(word), kCommandStyle);
    if (request != Request::kRun) AnswerRequest(request, kCommandStyle);
    RunSequence();
}
