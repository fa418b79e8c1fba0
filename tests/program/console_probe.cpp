// Drives the Linux console directly, for the terminal tests of what the credits and the
// notice never exercise: every colour, positions off the screen, fatal signals.
#include <csignal>
#include <cstring>

#include "host/console.h"
#include "host/process.h"

namespace {

void Write(const char* text) {
    WriteText(text, static_cast<std::uint16_t>(std::strlen(text)));
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    InitConsole();
    ClearConsole();
    if (std::strcmp(mode, "colours") == 0) {
        for (int colour = 0; colour < 16; ++colour) {
            MoveCursor(static_cast<std::int16_t>(1 + 2 * colour), 3);
            SetTextColor(static_cast<std::uint8_t>(colour));
            Write("X");
        }
        // Off the screen: each move is ignored and the text follows the last X.
        MoveCursor(0, 5);
        MoveCursor(81, 5);
        MoveCursor(5, 0);
        MoveCursor(5, 26);
        MoveCursor(-3, -3);
        Write("Y");
        // Code page 437 glyphs, and an escape byte that is shown, not obeyed.
        MoveCursor(1, 7);
        Write("\xDB\xB3\x1B[31m\x01");
        FinishConsole();
        HostExit(0);
    }
    Write("drawn");
    if (std::strcmp(mode, "term") == 0) std::raise(SIGTERM);
    if (std::strcmp(mode, "hup") == 0) std::raise(SIGHUP);
    if (std::strcmp(mode, "abort") == 0) std::raise(SIGABRT);
    HostExit(1);
}
