#include <windows.h>

#include <cstring>

#include "run/command_line.h"
#include "run/run_sequence.h"

constexpr CommandStyle kCommandStyle = CommandStyle::kWindows;

// Only --help, /? and --version are looked at; no environment setting is read.
int main(int argc, char** argv) {
    // A drive with no medium fails the call instead of asking the user in a dialog box that
    // nobody may be there to answer.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    if (argc > 1) {
        const Request request =
            RequestOf(argv[1], static_cast<std::uint16_t>(std::strlen(argv[1])), kCommandStyle);
        if (request != Request::kRun) AnswerRequest(request, kCommandStyle);
    }
    RunSequence();
}
