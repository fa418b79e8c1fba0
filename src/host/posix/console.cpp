#include "host/console.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "shared/bounded_text.h"
#include "shared/status_codes.h"
#include "host/posix/console_internal.h"
#include "host/posix/cp437.h"
#include "host/posix/retry.h"
#include "host/posix/signal_policy.h"
#include "host/process.h"

namespace {

// The console draws on the controlling terminal, never on standard output. Without one, or
// started in the background, it is headless: nothing is drawn and no wait takes time.
int terminal_fd = -1;
termios saved_settings;
termios quiet_settings;
// Read by the signal handlers, and set only once both settings are in place.
volatile sig_atomic_t settings_saved = 0;
// Set once anything reached the terminal, so a run that drew nothing leaves it untouched.
volatile sig_atomic_t drew = 0;

constexpr int kColumns = 80;
constexpr int kRows = 25;

// Sent to the background (Ctrl-Z, then bg) the shell owns the terminal and its modes: nothing
// is drawn and no mode is set until the run is back in the foreground.
bool InForeground() {
    return tcgetpgrp(terminal_fd) == getpgrp();
}

// How long a write waits for a terminal that takes no output before it looks again whether a
// Ctrl-C came: the most a Ctrl-C that arrives just before the wait can be kept waiting.
constexpr int kLookForBreakEveryMs = 100;

// All of the bytes, waiting while the terminal cannot take them (its descriptor does not
// block), unless a Ctrl-C came: then what is left is dropped, so that a terminal nobody reads
// any more cannot keep the run from ending. A terminal that went away takes nothing more.
void SendAll(const char* bytes, std::size_t length) {
    while (length > 0) {
        const ssize_t sent = write(terminal_fd, bytes, length);
        if (sent > 0) {
            bytes += sent;
            length -= static_cast<std::size_t>(sent);
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (BreakRequested()) return;
            pollfd writable = {terminal_fd, POLLOUT, 0};
            poll(&writable, 1, kLookForBreakEveryMs);
        } else if (sent == 0 || errno != EINTR) {
            return;
        }
    }
}

void Send(const char* bytes, std::size_t length) {
    if (!ConsolePresent() || !InForeground()) return;
    drew = 1;
    // A terminal that went away leaves the run to go on as if headless.
    SendAll(bytes, length);
}

template <std::size_t N>
void SendLiteral(const char (&text)[N]) {
    Send(text, N - 1);
}

// A control sequence being built; the longest sent, "ESC[25;80H", has 8 bytes.
using Sequence = BoundedText<16>;

// One try, without waiting: what a terminal cannot take at once is dropped.
void SendAtOnce(const char* bytes, std::size_t length) {
    if (write(terminal_fd, bytes, length) < 0) {
        // Dropped: nothing waits for a terminal that stopped taking output.
    }
}

template <std::size_t N>
void SendOnRelease(TerminalRelease release, const char (&text)[N]) {
    // Nothing more can be done for a terminal that is gone.
    if (release == TerminalRelease::kRunEnds) {
        SendAll(text, N - 1);
    } else {
        SendAtOnce(text, N - 1);
    }
}

// PC colour numbers run blue, green, cyan, red; the terminal's run red, green, yellow, blue.
std::uint16_t ForegroundCode(std::uint8_t colour) {
    static constexpr std::uint8_t kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    const std::uint16_t base = colour >= 8 ? 90 : 30;
    return static_cast<std::uint16_t>(base + kAnsiOrder[colour & 7]);
}

}  // namespace

// The line break after "^C" is the one that ends every drawn run (RestoreTerminal). With the
// Ctrl-C recorded, neither waits for a terminal that takes no output (kill -INT while nobody
// reads): as for the other signals that end a run, what it cannot take at once is dropped.
void ActOnBreak() {
    if (!BreakRequested()) return;
    if (ConsolePresent() && InForeground()) {
        // Back to the settings found, and the keys typed ahead dropped: they were meant for
        // this program, not for the shell. (TCSAFLUSH would first wait for the output to
        // drain.)
        if (settings_saved) tcsetattr(terminal_fd, TCSANOW, &saved_settings);
        tcflush(terminal_fd, TCIFLUSH);
        SendLiteral("^C");
    }
    HostExit(kBreakStatus);
}

void RestoreTerminal(TerminalRelease release) {
    // In the background the shell has already put its own modes on the terminal.
    if (!ConsolePresent() || !InForeground()) return;
    if (drew) {
        // A run that is over ends its last line, then the terminal's own colours are back.
        if (release != TerminalRelease::kRunStops) SendOnRelease(release, "\r\n");
        SendOnRelease(release, "\x1B[0m");
    }
    if (settings_saved) tcsetattr(terminal_fd, TCSANOW, &saved_settings);
    // Keys typed during the run were meant for it, never for the shell that reads next.
    tcflush(terminal_fd, TCIFLUSH);
}

void QuietTerminalAgain() {
    if (settings_saved && InForeground()) tcsetattr(terminal_fd, TCSANOW, &quiet_settings);
}

void InitConsole() {
    SetSignalsForConsole();
    const int fd = Retried([] { return open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC); });
    if (fd < 0) return;
    // Touching the terminal from the background would stop the program.
    if (tcgetpgrp(fd) != getpgrp()) {
        close(fd);
        return;
    }
    // Writes never block: a terminal that stopped taking output is waited for only where the
    // run can still end meanwhile (SendAll). The descriptor is the program's own open of the
    // terminal, so its flags are nobody else's.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    terminal_fd = fd;
    SetSignalsForTerminal();
    if (tcgetattr(fd, &saved_settings) == 0) {
        quiet_settings = saved_settings;
        // Keys are neither echoed nor collected into lines; Ctrl-C still raises SIGINT. Ctrl-S
        // must not stop the drawing: nothing here ever waits for a Ctrl-Q.
        quiet_settings.c_lflag &= static_cast<tcflag_t>(~(ECHO | ICANON));
        quiet_settings.c_iflag &= static_cast<tcflag_t>(~IXON);
        quiet_settings.c_cc[VMIN] = 0;
        quiet_settings.c_cc[VTIME] = 0;
        // The settings are stored before the flag that lets a handler use them.
        __atomic_signal_fence(__ATOMIC_SEQ_CST);
        settings_saved = 1;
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
    Sequence sequence{};
    Append(sequence, "\x1B[");
    AppendDecimal(sequence, static_cast<std::uint16_t>(row));
    AppendByte(sequence, ';');
    AppendDecimal(sequence, static_cast<std::uint16_t>(column));
    AppendByte(sequence, 'H');
    Send(sequence.bytes, sequence.length);
}

void SetTextColor(std::uint8_t colour) {
    if (!ConsolePresent()) return;
    Sequence sequence{};
    Append(sequence, "\x1B[");
    AppendDecimal(sequence, ForegroundCode(static_cast<std::uint8_t>(colour & 15)));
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
