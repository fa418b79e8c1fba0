// Runs a program on a real pseudo-terminal and reads back what a user would see, so tests can
// check screen contents, colours, timing and keyboard handling of the console parts.
#pragma once

#include <string>
#include <vector>

namespace support {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

struct Cell {
    char32_t ch = U' ';  // U' ' for an empty cell; U'\0' for the right half of a wide character
    int fg = -1;         // palette index as the terminal reports it, -1 for the default colour
    int bg = -1;
    bool bold = false;
};

struct Screen {
    Cell cells[kScreenRows][kScreenColumns];  // [row-1][col-1]
    int cursor_column = 1;                    // 1-based
    int cursor_row = 1;

    // Throws std::out_of_range outside 1..80 x 1..25, so a wrong coordinate in a test is loud.
    const Cell& at(int column, int row) const;
    // UTF-8 of the 80 cells, trailing spaces kept; right halves of wide characters are skipped.
    std::string row_text(int row) const;
};

struct Keystroke {
    int at_ms;          // time since start at which the bytes are typed
    std::string bytes;  // "\x03" is Ctrl-C: the tty driver turns it into SIGINT
    // When given, at_ms counts from the moment this text first shows on the screen: a program
    // that is slow to start (wine under load) still gets the key at the same point of its run.
    std::string after_text = {};
};

struct TerminalRunOptions {
    std::vector<std::string> argv;  // argv[0] is the program; looked up in PATH if it has no '/'
    std::string working_directory;  // empty: inherit
    std::vector<std::string> extra_environment;  // "NAME=value", overriding the current one
    std::vector<Keystroke> keys;
    int timeout_ms = 30000;  // the child's process group is killed when this is exceeded
    // While the child runs, nothing is read from the terminal from `from_ms` until `until_ms`:
    // a terminal that stopped taking output, as a connection nobody reads does.
    struct {
        int from_ms = -1;
        int until_ms = -1;
    } reading_paused;
};

struct OutputChunk {
    int at_ms;  // time since start
    std::string bytes;
};

struct TerminalRun {
    bool exited = false;  // true: ended through exit(), exit_status is valid
    int exit_status = -1;
    int term_signal = 0;  // signal that ended the child, 0 if none
    bool timed_out = false;
    std::string output;               // every byte the program wrote to the terminal
    std::vector<OutputChunk> chunks;  // the same bytes, as they arrived
    Screen screen;                    // final 80x25 screen
    bool echo_on_after = false;       // ECHO and ICANON both set on the pty after the child ended
    int first_output_ms = -1;         // -1 if no output
    int last_output_ms = -1;
    int ended_ms = -1;                // when the child was found ended; -1 after a time-out
    std::vector<int> typed_ms;        // when each key was typed, in the order given; -1 never
};

// The terminal's palette index for a PC text colour (0 to 15) as the program sends it: the PC
// numbers its colours blue, green, cyan, red, the terminal red, green, yellow, blue.
int PaletteIndexOfPcColour(int pc_colour);

// The rows above the cursor's, one after another as a console that wraps at column 80 writes
// them, blanks at the end left out: so a text cut by the wrap, such as a "^C" whose "C" went
// to the next row, reads whole. Any screen with row_text and a 1-based cursor will do.
template <class AnyScreen>
std::string TextAboveCursor(const AnyScreen& screen) {
    std::string text;
    for (int row = 1; row < screen.cursor_row; ++row) text += screen.row_text(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Throws std::runtime_error when the pty cannot be set up or the program cannot be executed.
TerminalRun RunInTerminal(const TerminalRunOptions& options);

// Screen a terminal of 80 columns and `rows` rows (1..25) shows after receiving the bytes.
Screen DecodeScreen(const std::string& utf8_bytes, int rows = kScreenRows);

// Code page 437 to UTF-8. Bytes 0x00-0x1F and 0x7F stay control bytes so that escape
// sequences and line ends keep working after conversion.
std::string Cp437ToUtf8(const std::string& cp437);

}  // namespace support
