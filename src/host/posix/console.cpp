#include "host/console.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "host/posix/cp437.h"
#include "host/posix/terminal_state.h"
#include "host/posix/write_all.h"
#include "host/process.h"

namespace {

// The console draws on the controlling terminal, never on standard output. Without one, or
// from the background, it is headless: nothing is drawn and no wait takes time.
int terminal_fd = -1;
termios saved_settings;
bool settings_saved = false;
volatile sig_atomic_t break_requested = 0;
// Set once anything reached the terminal, so a run that drew nothing leaves it untouched.
volatile sig_atomic_t drew = 0;

// Headless, every operation returns before it builds anything to send.
bool Headless() {
    return terminal_fd < 0;
}

constexpr int kColumns = 80;
constexpr int kRows = 25;

void Send(const std::string& bytes) {
    if (Headless()) return;
    drew = 1;
    // A terminal that went away leaves the run to go on as if headless.
    WriteAll(terminal_fd, bytes.data(), bytes.size());
}

void RecordBreak(int) {
    break_requested = 1;
}

// A fatal signal: leave the terminal usable, then die of that same signal.
void RestoreAndDie(int signal_number) {
    RestoreTerminal();
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

void InstallHandlers() {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = RecordBreak;
    sigaction(SIGINT, &action, nullptr);

    action.sa_handler = RestoreAndDie;
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    for (int signal_number : {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
        sigaction(signal_number, &action, nullptr);
    }
}

void ActOnBreak() {
    if (!break_requested) return;
    if (!Headless()) {
        tcflush(terminal_fd, TCIFLUSH);
        Send("^C\r\n");
    }
    HostExit(255);
}

// PC colour numbers run blue, green, cyan, red; the terminal's run red, green, yellow, blue.
int ForegroundCode(std::uint8_t colour) {
    static constexpr int kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    const int base = colour >= 8 ? 90 : 30;
    return base + kAnsiOrder[colour & 7];
}

}  // namespace

void RestoreTerminal() {
    if (Headless()) return;
    if (settings_saved) tcsetattr(terminal_fd, TCSANOW, &saved_settings);
    static const char kReset[] = "\x1B[0m";
    // Nothing more can be done for a terminal that is gone.
    if (drew) WriteAll(terminal_fd, kReset, sizeof kReset - 1);
}

void InitConsole() {
    InstallHandlers();
    const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    // Touching the terminal from the background would stop the program.
    if (tcgetpgrp(fd) != getpgrp()) {
        close(fd);
        return;
    }
    terminal_fd = fd;
    if (tcgetattr(fd, &saved_settings) == 0) {
        settings_saved = true;
        termios quiet = saved_settings;
        // Keys are neither echoed nor collected into lines; Ctrl-C still raises SIGINT.
        quiet.c_lflag &= static_cast<tcflag_t>(~(ECHO | ICANON));
        quiet.c_cc[VMIN] = 0;
        quiet.c_cc[VTIME] = 0;
        tcsetattr(fd, TCSANOW, &quiet);
    }
}

bool ConsolePresent() {
    return !Headless();
}

void ClearConsole() {
    Send("\x1B[2J\x1B[H");
}

void MoveCursor(std::int16_t column, std::int16_t row) {
    if (Headless()) return;
    if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
    Send("\x1B[" + std::to_string(row) + ";" + std::to_string(column) + "H");
}

void SetTextColor(std::uint8_t colour) {
    if (Headless()) return;
    Send("\x1B[" + std::to_string(ForegroundCode(static_cast<std::uint8_t>(colour & 15))) + "m");
}

void WriteText(const char* text, std::uint16_t length) {
    if (!Headless()) Send(Cp437GlyphsToUtf8(text, length));
    ActOnBreak();
}

void WaitMs(std::uint16_t milliseconds) {
    if (Headless()) return;
    timespec deadline;
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += milliseconds / 1000;
    deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_nsec -= 1000000000L;
        ++deadline.tv_sec;
    }
    // An absolute deadline, so a signal arriving meanwhile does not shorten the wait. Each
    // pass sleeps what is left of it: clock_nanosleep would do that, but is optional and
    // some systems lack it.
    for (;;) {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        timespec left;
        left.tv_sec = deadline.tv_sec - now.tv_sec;
        left.tv_nsec = deadline.tv_nsec - now.tv_nsec;
        if (left.tv_nsec < 0) {
            left.tv_nsec += 1000000000L;
            --left.tv_sec;
        }
        if (left.tv_sec < 0 || (left.tv_sec == 0 && left.tv_nsec == 0)) return;
        nanosleep(&left, nullptr);
    }
}

void FinishConsole() {
    ActOnBreak();
}
