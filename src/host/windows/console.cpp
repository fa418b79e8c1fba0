#include "host/console.h"

#include <windows.h>

#include <atomic>

#include "shared/status_codes.h"
#include "host/process.h"
#include "host/windows/console.h"

namespace {

constexpr SHORT kColumns = 80;
constexpr SHORT kRows = 25;
// The code page the program's bytes are written in.
constexpr UINT kPcCodePage = 437;
// The attribute byte is the PC's: bit 7 is blink there and a bright background here.
constexpr WORD kBlink = 0x80;

// The console itself, CONOUT$ and CONIN$, whatever standard output and input are redirected
// to. Without one (a task run without a window, a service) the run is headless: nothing is
// drawn and no wait takes time.
HANDLE output = INVALID_HANDLE_VALUE;
HANDLE input = INVALID_HANDLE_VALUE;
DWORD saved_output_mode;
DWORD saved_input_mode;
bool output_mode_saved = false;
bool input_mode_saved = false;
WORD saved_attributes;
UINT saved_code_page;
// The cell (1,1): the top-left cell of the console window as the run found it.
COORD origin;
WORD attribute;
// The control handler runs on a thread of its own; it only records the request.
std::atomic<bool> break_requested{false};
// How late the previous wait ended, taken off the next one so that the steps of an
// animation keep their pace where the system sleeps in coarse ticks.
LONGLONG lateness = 0;
LONGLONG ticks_per_second = 1;

HANDLE OpenConsole(const char* name) {
    return CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

BOOL WINAPI OnControlEvent(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
            break_requested = true;
            return TRUE;
        case CTRL_CLOSE_EVENT:
            // Closing the console window is a hang-up.
            RestoreConsole();
            ExitProcess(kHangUpStatus);
        default:
            return FALSE;
    }
}

// A crash still gives the console back before the system reports it.
LONG WINAPI OnCrash(EXCEPTION_POINTERS*) {
    RestoreConsole();
    return EXCEPTION_CONTINUE_SEARCH;
}

// Every byte is a cell: no control byte or escape sequence is obeyed. Between writes the
// console keeps its own mode, since standard output may well be this same console.
void Write(const char* text, DWORD length) {
    if (output_mode_saved) SetConsoleMode(output, ENABLE_WRAP_AT_EOL_OUTPUT);
    DWORD written;
    WriteConsoleA(output, text, length, &written, nullptr);
    if (output_mode_saved) SetConsoleMode(output, saved_output_mode);
}

void ActOnBreak() {
    if (!break_requested) return;
    if (ConsolePresent()) {
        FlushConsoleInputBuffer(input);
        // The console's own line break, which may scroll the screen.
        SetConsoleMode(output, ENABLE_PROCESSED_OUTPUT | ENABLE_WRAP_AT_EOL_OUTPUT);
        DWORD written;
        WriteConsoleA(output, "^C\r\n", 4, &written, nullptr);
    }
    HostExit(kBreakStatus);
}

void QuietInput() {
    input = OpenConsole("CONIN$");
    if (input == INVALID_HANDLE_VALUE || !GetConsoleMode(input, &saved_input_mode)) return;
    input_mode_saved = true;
    // Keys are neither echoed nor collected into lines; Ctrl-C still reaches the handler.
    constexpr DWORD kLineAndEcho = ENABLE_ECHO_INPUT | ENABLE_LINE_INPUT;
    SetConsoleMode(input, (saved_input_mode & ~kLineAndEcho) | ENABLE_PROCESSED_INPUT);
    // A console drawn on a terminal (wine's) takes keys from it, and stops its echo, only once
    // a program looks at the input; from then on typed keys go into the queue that the end
    // of the run throws away.
    INPUT_RECORD record;
    DWORD events;
    PeekConsoleInputA(input, &record, 1, &events);
}

LONGLONG Ticks() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

}  // namespace

void RestoreConsole() {
    if (!ConsolePresent()) return;
    if (input != INVALID_HANDLE_VALUE) {
        FlushConsoleInputBuffer(input);
        if (input_mode_saved) SetConsoleMode(input, saved_input_mode);
    }
    if (output_mode_saved) SetConsoleMode(output, saved_output_mode);
    SetConsoleTextAttribute(output, saved_attributes);
    if (saved_code_page != kPcCodePage) SetConsoleOutputCP(saved_code_page);
}

void InitConsole() {
    SetConsoleCtrlHandler(OnControlEvent, TRUE);
    SetUnhandledExceptionFilter(OnCrash);
    // A console without a window (a program started with CREATE_NO_WINDOW) is seen by nobody.
    if (GetConsoleWindow() == nullptr) return;
    const HANDLE console = OpenConsole("CONOUT$");
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (console == INVALID_HANDLE_VALUE) return;
    if (!GetConsoleScreenBufferInfo(console, &info)) {
        CloseHandle(console);
        return;
    }
    output = console;
    saved_attributes = info.wAttributes;
    // The screen is the 80x25 cells from the window's top-left one, kept inside the buffer.
    origin = COORD{info.srWindow.Left, info.srWindow.Top};
    if (info.dwSize.Y >= kRows && origin.Y > info.dwSize.Y - kRows) {
        origin.Y = static_cast<SHORT>(info.dwSize.Y - kRows);
    }
    // The current attribute is the one of the cell under the cursor, blink cleared.
    WORD cell = info.wAttributes;
    DWORD read;
    ReadConsoleOutputAttribute(console, &cell, 1, info.dwCursorPosition, &read);
    attribute = static_cast<WORD>(cell & 0xFF & ~kBlink);
    SetConsoleTextAttribute(console, attribute);
    output_mode_saved = GetConsoleMode(console, &saved_output_mode) != 0;
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    ticks_per_second = frequency.QuadPart;
    saved_code_page = GetConsoleOutputCP();
    if (saved_code_page != kPcCodePage) SetConsoleOutputCP(kPcCodePage);
    QuietInput();
}

bool ConsolePresent() {
    return output != INVALID_HANDLE_VALUE;
}

void ClearConsole() {
    if (!ConsolePresent()) return;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(output, &info)) return;
    // Whole rows of the buffer, as many as the window shows and at least the screen's 25.
    const SHORT window_rows = static_cast<SHORT>(info.srWindow.Bottom - info.srWindow.Top + 1);
    SHORT rows = window_rows > kRows ? window_rows : kRows;
    if (origin.Y + rows > info.dwSize.Y) rows = static_cast<SHORT>(info.dwSize.Y - origin.Y);
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(rows);
    const COORD first = {0, origin.Y};
    DWORD done;
    FillConsoleOutputCharacterA(output, ' ', cells, first, &done);
    FillConsoleOutputAttribute(output, attribute, cells, first, &done);
    SetConsoleCursorPosition(output, origin);
}

void MoveCursor(std::int16_t column, std::int16_t row) {
    if (!ConsolePresent()) return;
    if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
    SetConsoleCursorPosition(output, COORD{static_cast<SHORT>(origin.X + column - 1),
                                           static_cast<SHORT>(origin.Y + row - 1)});
}

void SetTextColor(std::uint8_t colour) {
    if (!ConsolePresent()) return;
    attribute = static_cast<WORD>((attribute & 0x70) | (colour & 0x0F));
    SetConsoleTextAttribute(output, attribute);
}

void WriteText(const char* text, std::uint16_t length) {
    if (ConsolePresent()) Write(text, length);
    ActOnBreak();
}

void WaitMs(std::uint16_t milliseconds) {
    if (!ConsolePresent()) return;
    LONGLONG wanted = milliseconds * ticks_per_second / 1000;
    wanted -= lateness < wanted ? lateness : wanted;
    const LONGLONG deadline = Ticks() + wanted;
    for (;;) {
        const LONGLONG remaining = deadline - Ticks();
        if (remaining <= 0) break;
        Sleep(static_cast<DWORD>((remaining * 1000 + ticks_per_second - 1) / ticks_per_second));
    }
    lateness = Ticks() - deadline;
}

void FinishConsole() {
    ActOnBreak();
}
