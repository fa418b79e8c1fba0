#include "host/console.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "core/status_codes.h"
#include "host/posix/cp437.h"
#include "host/posix/ending_signals.h"
#include "host/posix/terminal_state.h"
#include "host/posix/write_all.h"
#include "host/process.h"

namespace {

// The console draws on the controlling terminal, never on standard output. Without one, or
// started in the background, it is headless: nothing is drawn and no wait takes time.
int terminal_fd = -1;
termios saved_settings;
termios quiet_settings;
bool settings_saved = false;
volatile sig_atomic_t break_requested = 0;
// Set once anything reached the terminal, so a run that drew nothing leaves it untouched.
volatile sig_atomic_t drew = 0;

constexpr int kColumns = 80;
constexpr int kRows = 25;

// Sent to the background (Ctrl-Z, then bg) the shell owns the terminal and its modes: nothing
// is drawn and no mode is set until the run is back in the foreground.
bool InForeground() {
    return tcgetpgrp(terminal_fd) == getpgrp();
}

void Send(const char* bytes, std::size_t length) {
    if (!ConsolePresent() || !InForeground()) return;
    drew = 1;
    // A terminal that went away leaves the run to go on as if headless.
    WriteAll(terminal_fd, bytes, length);
}

template <std::size_t N>
void SendLiteral(const char (&text)[N]) {
    Send(text, N - 1);
}

// A control sequence being built; the longest sent, "ESC[25;80H", has 8 bytes.
struct Sequence {
    char bytes[16];
    std::size_t length;
};

void AppendByte(Sequence& sequence, char byte) {
    sequence.bytes[sequence.length++] = byte;
}

void AppendNumber(Sequence& sequence, int number) {
    if (number >= 10) AppendNumber(sequence, number / 10);
    AppendByte(sequence, static_cast<char>('0' + number % 10));
}

void RecordBreak(int) {
    break_requested = 1;
}

// A fatal signal: leave the terminal usable, then die of that same signal. The handler is
// installed once only, so the signal raised again takes its default action.
void RestoreAndDie(int signal_number) {
    RestoreTerminal();
    raise(signal_number);
}

void Handle(int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigaction(signal_number, &action, nullptr);
}

// A signal ignored when the run started stays ignored: the caller chose that (nohup, a
// scheduler that starts its jobs immune to Ctrl-C).
void HandleUnlessIgnored(int signal_number, void (*handler)(int), int flags) {
    struct sigaction found {};
    if (sigaction(signal_number, nullptr, &found) != 0) return;
    if ((found.sa_flags & SA_SIGINFO) == 0 && found.sa_handler == SIG_IGN) return;
    Handle(signal_number, handler, flags);
}

// Ctrl-Z: the shell gets the terminal back as it was before the run, then the run stops.
void Suspend(int) {
    const int saved_errno = errno;
    RestoreTerminal();
    Handle(SIGTSTP, SIG_DFL, 0);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    // Continued (bg or fg): the next Ctrl-Z is handled the same way.
    Handle(SIGTSTP, Suspend, SA_RESTART);
    errno = saved_errno;
}

// Continued in the foreground (fg) the keys are quiet again, whatever the shell set meanwhile;
// continued in the background the terminal stays the shell's.
void Resume(int) {
    const int saved_errno = errno;
    if (settings_saved && InForeground()) tcsetattr(terminal_fd, TCSANOW, &quiet_settings);
    errno = saved_errno;
}

// SIGCONT is handled whatever the caller chose: ignoring it never kept a run from going on.
void InstallJobControlHandlers() {
    HandleUnlessIgnored(SIGTSTP, Suspend, SA_RESTART);
    Handle(SIGCONT, Resume, SA_RESTART);
}

// Only a terminal needs restoring; without one the fatal signals keep their default action.
void HandleFatalSignals() {
    const sigset_t outside = OutsideEndingSignals();
    const sigset_t faults = FaultSignals();
    for (int signal_number = 1; signal_number <= SIGRTMAX; ++signal_number) {
        if (sigismember(&outside, signal_number) == 1 || sigismember(&faults, signal_number) == 1) {
            HandleUnlessIgnored(signal_number, RestoreAndDie, static_cast<int>(SA_RESETHAND));
        }
    }
}

void ActOnBreak() {
    if (!break_requested) return;
    if (ConsolePresent() && InForeground()) {
        // Back to the settings found, and the keys typed ahead dropped: they were meant for
        // this program, not for the shell.
        if (settings_saved) tcsetattr(terminal_fd, TCSAFLUSH, &saved_settings);
        SendLiteral("^C\r\n");
    }
    HostExit(kBreakStatus);
}

// PC colour numbers run blue, green, cyan, red; the terminal's run red, green, yellow, blue.
int ForegroundCode(std::uint8_t colour) {
    static constexpr int kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    const int base = colour >= 8 ? 90 : 30;
    return base + kAnsiOrder[colour & 7];
}

}  // namespace

void RestoreTerminal() {
    // In the background the shell has already put its own modes on the terminal.
    if (!ConsolePresent() || !InForeground()) return;
    static const char kReset[] = "\x1B[0m";
    // Nothing more can be done for a terminal that is gone.
    if (drew) WriteAll(terminal_fd, kReset, sizeof kReset - 1);
    if (settings_saved) tcsetattr(terminal_fd, TCSANOW, &saved_settings);
    // Keys typed during the run were meant for it, never for the shell that reads next.
    tcflush(terminal_fd, TCIFLUSH);
}

void InitConsole() {
    HandleUnlessIgnored(SIGINT, RecordBreak, 0);
    const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    // Touching the terminal from the background would stop the program.
    if (tcgetpgrp(fd) != getpgrp()) {
        close(fd);
        return;
    }
    terminal_fd = fd;
    // A run sent to the background just after a foreground check must not be stopped by the
    // terminal call that follows (a write too, on a terminal set to tostop).
    Handle(SIGTTOU, SIG_IGN, 0);
    HandleFatalSignals();
    if (tcgetattr(fd, &saved_settings) == 0) {
        quiet_settings = saved_settings;
        // Keys are neither echoed nor collected into lines; Ctrl-C still raises SIGINT. Ctrl-S
        // must not stop the drawing: nothing here ever waits for a Ctrl-Q.
        quiet_settings.c_lflag &= static_cast<tcflag_t>(~(ECHO | ICANON));
        quiet_settings.c_iflag &= static_cast<tcflag_t>(~IXON);
        quiet_settings.c_cc[VMIN] = 0;
        quiet_settings.c_cc[VTIME] = 0;
        settings_saved = true;
        InstallJobControlHandlers();
        tcsetattr(fd, TCSANOW, &quiet_settings);
    }
}

// Without a terminal, every operation returns before it builds anything to send.
bool ConsolePresent() {
    return terminal_fd >= 0;
}

void ClearConsole() {
    SendLiteral("\x1B[2J\x1B[H");
}

void MoveCursor(std::int16_t column, std::int16_t row) {
    if (!ConsolePresent()) return;
    if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
    Sequence sequence = {{'\x1B', '['}, 2};
    AppendNumber(sequence, row);
    AppendByte(sequence, ';');
    AppendNumber(sequence, column);
    AppendByte(sequence, 'H');
    Send(sequence.bytes, sequence.length);
}

void SetTextColor(std::uint8_t colour) {
    if (!ConsolePresent()) return;
    Sequence sequence = {{'\x1B', '['}, 2};
    AppendNumber(sequence, ForegroundCode(static_cast<std::uint8_t>(colour & 15)));
    AppendByte(sequence, 'm');
    Send(sequence.bytes, sequence.length);
}

void WriteText(const char* text, std::uint16_t length) {
    // A slice at a time; every text the console is given fits in one, so one write each.
    constexpr std::uint16_t kSlice = 256;
    char utf8[kSlice * kUtf8BytesPerGlyph];
    for (std::uint16_t done = 0; done < length && ConsolePresent();) {
        const auto left = static_cast<std::uint16_t>(length - done);
        const std::uint16_t part = left < kSlice ? left : kSlice;
        Send(utf8, Cp437GlyphsToUtf8(text + done, part, utf8));
        done = static_cast<std::uint16_t>(done + part);
    }
    ActOnBreak();
}

void WaitMs(std::uint16_t milliseconds) {
    if (!ConsolePresent()) return;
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
