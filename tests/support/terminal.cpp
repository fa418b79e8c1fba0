#include "support/terminal.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include "support/spawn.h"

namespace support {
namespace {

void AppendUtf8(std::string& out, char32_t ch) {
    if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = 0xFFFD;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// A direct RGB colour (SGR 38;2) has no palette index; it gets a value of its own so that a
// program emitting one by mistake cannot pass for any palette colour.
constexpr int kDirectColour = -2;

int PaletteIndex(const VTermColor& colour, bool foreground) {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) {
        return -1;
    }
    if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
    return kDirectColour;
}

// One libvterm instance. Answers the terminal sends back (cursor position reports and the
// like) go to `replies` when given, as a real terminal would send them to the program.
class Decoder {
  public:
    Decoder(int rows, std::string* replies) : rows_(rows), replies_(replies) {
        vt_ = vterm_new(rows, kScreenColumns);
        if (vt_ == nullptr) throw std::runtime_error("vterm_new failed");
        vterm_set_utf8(vt_, 1);
        vterm_output_set_callback(vt_, &Decoder::OnReply, this);
        screen_ = vterm_obtain_screen(vt_);
        vterm_screen_enable_altscreen(screen_, 0);
        vterm_screen_reset(screen_, 1);
    }
    ~Decoder() { vterm_free(vt_); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    void Feed(const char* bytes, std::size_t length) {
        if (length > 0) vterm_input_write(vt_, bytes, length);
    }

    Screen Snapshot() {
        vterm_screen_flush_damage(screen_);
        Screen result;
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < kScreenColumns; ++column) {
                VTermScreenCell cell{};
                Cell& target = result.cells[row][column];
                if (!vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell)) continue;
                const uint32_t ch = cell.chars[0];
                if (ch == 0) {
                    target.ch = U' ';
                } else if (ch == static_cast<uint32_t>(-1)) {
                    target.ch = U'\0';  // right half of a wide character
                } else {
                    target.ch = static_cast<char32_t>(ch);
                }
                target.fg = PaletteIndex(cell.fg, true);
                target.bg = PaletteIndex(cell.bg, false);
                target.bold = cell.attrs.bold != 0;
            }
        }
        VTermPos cursor{};
        vterm_state_get_cursorpos(vterm_obtain_state(vt_), &cursor);
        result.cursor_row = cursor.row + 1;
        result.cursor_column = cursor.col + 1;
        return result;
    }

  private:
    static void OnReply(const char* bytes, std::size_t length, void* user) {
        auto* self = static_cast<Decoder*>(user);
        if (self->replies_ != nullptr) self->replies_->append(bytes, length);
    }

    int rows_;
    std::string* replies_;
    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
};

struct PtyChild {
    int slave_fd;
    int master_fd;
};

// Makes the child a session leader whose controlling terminal is the pty, so the tty driver
// delivers Ctrl-C to it as SIGINT and /dev/tty works.
int SetUpPtyChild(void* context, const char** stage) {
    const auto* fds = static_cast<const PtyChild*>(context);
    if (::setsid() < 0) return *stage = "setsid", errno;
    if (::ioctl(fds->slave_fd, TIOCSCTTY, 0) != 0) return *stage = "TIOCSCTTY", errno;
    for (int target = 0; target <= 2; ++target) {
        if (::dup2(fds->slave_fd, target) < 0) return *stage = "dup2", errno;
    }
    if (::tcsetpgrp(0, ::getpgrp()) != 0) return *stage = "tcsetpgrp", errno;
    return 0;
}

struct PtyPair {
    int master = -1;
    int slave = -1;
    ~PtyPair() {
        detail::CloseQuietly(master);
        detail::CloseQuietly(slave);
    }
};

void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

void OpenPty(PtyPair& pty) {
    pty.master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (pty.master < 0) Fail("posix_openpt");
    if (::grantpt(pty.master) != 0) Fail("grantpt");
    if (::unlockpt(pty.master) != 0) Fail("unlockpt");
    char name[128];
    if (::ptsname_r(pty.master, name, sizeof name) != 0) Fail("ptsname_r");
    // The parent keeps the slave open: output written just before the child exits stays
    // readable instead of being cut off by a hangup, and the final termios can be read.
    pty.slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (pty.slave < 0) Fail("open pty slave");
    struct winsize size {};
    size.ws_row = kScreenRows;
    size.ws_col = kScreenColumns;
    if (::ioctl(pty.master, TIOCSWINSZ, &size) != 0) Fail("TIOCSWINSZ");
    detail::SetNonBlocking(pty.master);
}

class OutputCollector {
  public:
    OutputCollector(TerminalRun& run, Decoder& decoder, const detail::Stopwatch& clock)
        : run_(run), decoder_(decoder), clock_(clock) {}

    // Reads what is available; false once the master can no longer be read.
    bool ReadAvailable(int master) {
        char buffer[8192];
        for (;;) {
            const ssize_t got = ::read(master, buffer, sizeof buffer);
            if (got > 0) {
                Record(buffer, static_cast<std::size_t>(got));
                continue;
            }
            if (got < 0 && errno == EINTR) continue;
            return got < 0 && errno == EAGAIN;
        }
    }

  private:
    void Record(const char* bytes, std::size_t length) {
        const int now = clock_.elapsed_ms();
        if (run_.first_output_ms < 0) run_.first_output_ms = now;
        run_.last_output_ms = now;
        run_.output.append(bytes, length);
        run_.chunks.push_back(OutputChunk{now, std::string(bytes, length)});
        decoder_.Feed(bytes, length);
    }

    TerminalRun& run_;
    Decoder& decoder_;
    const detail::Stopwatch& clock_;
};

bool ScreenShows(const Screen& screen, const std::string& text) {
    for (int row = 1; row <= kScreenRows; ++row) {
        if (screen.row_text(row).find(text) != std::string::npos) return true;
    }
    return false;
}

// After the child is gone, bytes may still be on their way through the pty's buffers; read
// until the line has been quiet for a while, bounded in case a leftover process keeps writing.
void DrainAfterExit(int master, OutputCollector& collector) {
    constexpr int kQuietMs = 60;
    constexpr int kLimitMs = 2000;
    const detail::Stopwatch drain_clock;
    while (drain_clock.elapsed_ms() < kLimitMs) {
        pollfd entry{master, POLLIN, 0};
        const int ready = ::poll(&entry, 1, kQuietMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || (entry.revents & POLLIN) == 0) return;
        if (!collector.ReadAvailable(master)) return;
    }
}

}  // namespace

const Cell& Screen::at(int column, int row) const {
    if (column < 1 || column > kScreenColumns || row < 1 || row > kScreenRows) {
        throw std::out_of_range("screen position (" + std::to_string(column) + "," +
                                std::to_string(row) + ") outside 80x25");
    }
    return cells[row - 1][column - 1];
}

int PaletteIndexOfPcColour(int pc_colour) {
    static constexpr int kTerminalOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return kTerminalOrder[pc_colour & 7] + (pc_colour & 8);
}

std::string Screen::row_text(int row) const {
    std::string text;
    for (int column = 1; column <= kScreenColumns; ++column) {
        const char32_t ch = at(column, row).ch;
        if (ch != U'\0') AppendUtf8(text, ch);
    }
    return text;
}

TerminalRun RunInTerminal(const TerminalRunOptions& options) {
    const detail::ExecPlan plan = detail::MakeExecPlan(options.argv, options.working_directory,
                                                       {"TERM=xterm"}, options.extra_environment);
    PtyPair pty;
    OpenPty(pty);
    TerminalRun run;
    std::string to_child;  // typed keys and terminal replies not yet written
    Decoder decoder(kScreenRows, &to_child);
    const detail::Stopwatch clock;
    OutputCollector collector(run, decoder, clock);

    PtyChild child_fds{pty.slave, pty.master};
    const pid_t pid = detail::Spawn(plan, &SetUpPtyChild, &child_fds);
    detail::ChildWatcher watcher(pid);

    const std::vector<Keystroke>& keys = options.keys;
    run.typed_ms.assign(keys.size(), -1);
    // When each key's at_ms starts counting: at the start, or once its text has shown.
    std::vector<int> counted_from(keys.size(), 0);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i].after_text.empty()) counted_from[i] = -1;
    }
    bool master_open = true;
    const auto& paused = options.reading_paused;
    while (!watcher.TryReap()) {
        const int now = clock.elapsed_ms();
        if (now >= options.timeout_ms) {
            watcher.KillAndReap(true);
            run.timed_out = true;
            break;
        }
        int target = options.timeout_ms;
        std::vector<std::pair<int, std::size_t>> due_now;  // due time, key
        std::optional<Screen> screen;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (run.typed_ms[i] >= 0) continue;
            if (counted_from[i] < 0) {
                if (!screen) screen = decoder.Snapshot();
                if (!ScreenShows(*screen, keys[i].after_text)) continue;
                counted_from[i] = now;
            }
            const int due = counted_from[i] + keys[i].at_ms;
            if (due <= now) {
                due_now.emplace_back(due, i);
            } else {
                target = std::min(target, due);
            }
        }
        // Keys that fell due together go in the order of their times.
        std::stable_sort(due_now.begin(), due_now.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [due, i] : due_now) {
            to_child += keys[i].bytes;
            run.typed_ms[i] = now;
        }
        const bool reading = now < paused.from_ms || now >= paused.until_ms;
        if (now < paused.from_ms) target = std::min(target, paused.from_ms);
        if (!reading) target = std::min(target, paused.until_ms);
        const int wait = detail::TimeoutUntil(clock, target, watcher.poll_cap_ms());

        pollfd entries[2] = {{master_open ? pty.master : -1, 0, 0},
                             {watcher.poll_fd(), POLLIN, 0}};
        if (reading) entries[0].events |= POLLIN;
        if (!to_child.empty()) entries[0].events |= POLLOUT;
        const int ready = ::poll(entries, 2, wait);
        if (ready < 0 && errno != EINTR) Fail("poll");
        if (ready <= 0) continue;
        if (entries[0].revents & POLLIN) master_open = collector.ReadAvailable(pty.master);
        if ((entries[0].revents & POLLOUT) && !to_child.empty()) {
            const ssize_t written = ::write(pty.master, to_child.data(), to_child.size());
            if (written > 0) to_child.erase(0, static_cast<std::size_t>(written));
        }
        if (entries[0].revents & (POLLERR | POLLNVAL)) master_open = false;
    }
    if (!run.timed_out) run.ended_ms = clock.elapsed_ms();
    if (master_open) DrainAfterExit(pty.master, collector);

    const int status = watcher.wait_status();
    if (WIFEXITED(status)) {
        run.exited = true;
        run.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.term_signal = WTERMSIG(status);
    }
    termios modes{};
    if (::tcgetattr(pty.slave, &modes) == 0) {
        run.echo_on_after = (modes.c_lflag & ECHO) != 0 && (modes.c_lflag & ICANON) != 0;
    }
    run.screen = decoder.Snapshot();
    return run;
}

Screen DecodeScreen(const std::string& utf8_bytes, int rows) {
    if (rows < 1 || rows > kScreenRows) {
        throw std::invalid_argument("DecodeScreen: rows must be 1..25, got " +
                                    std::to_string(rows));
    }
    Decoder decoder(rows, nullptr);
    decoder.Feed(utf8_bytes.data(), utf8_bytes.size());
    return decoder.Snapshot();
}

std::string Cp437ToUtf8(const std::string& cp437) {
    // Upper half of the code page; the lower half is ASCII, with its control bytes kept.
    static constexpr char16_t kUpper[128] = {
        0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
        0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
        0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
        0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
        0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
        0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
        0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
        0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
        0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
        0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
        0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
        0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
        0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
        0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
        0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
        0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
    };
    std::string out;
    out.reserve(cp437.size() * 2);
    for (const char byte : cp437) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            out += byte;
        } else {
            AppendUtf8(out, kUpper[code - 0x80]);
        }
    }
    return out;
}

}  // namespace support
