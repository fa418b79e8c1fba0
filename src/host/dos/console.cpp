#include "host/console.h"

#include "shared/status_codes.h"
#include "host/dos/real_mode.h"
#include "host/process.h"

namespace {

constexpr std::int16_t kColumns = 80;
constexpr std::int16_t kRows = 25;
constexpr std::uint16_t kBiosDataSegment = 0x0040;
constexpr std::uint16_t kBiosPageStart = 0x004E;
constexpr std::uint8_t kBlink = 0x80;

std::uint16_t video_segment = 0xB800;
std::uint16_t page_start;
std::uint8_t page;
std::uint8_t attribute = 0x07;
// Zero-based here; the interface counts from 1.
std::int16_t cursor_column;
std::int16_t cursor_row;

std::uint16_t CellOffset(std::int16_t column, std::int16_t row) {
    return static_cast<std::uint16_t>(page_start + (row * kColumns + column) * 2);
}

std::uint16_t Blank() { return static_cast<std::uint16_t>(attribute << 8 | ' '); }

void PlaceBiosCursor() {
    Registers r{};
    r.ax = 0x0200;
    r.bx = static_cast<std::uint32_t>(page) << 8;
    r.dx = static_cast<std::uint32_t>(cursor_row) << 8 | static_cast<std::uint32_t>(cursor_column);
    CallInterrupt<0x10>(r);
}

void ScrollUp() {
    for (std::int16_t row = 1; row < kRows; ++row) {
        for (std::int16_t column = 0; column < kColumns; ++column) {
            WriteFarWord(video_segment, CellOffset(column, static_cast<std::int16_t>(row - 1)),
                         ReadFarWord(video_segment, CellOffset(column, row)));
        }
    }
    for (std::int16_t column = 0; column < kColumns; ++column) {
        WriteFarWord(video_segment, CellOffset(column, kRows - 1), Blank());
    }
}

void NewLine() {
    cursor_column = 0;
    if (++cursor_row == kRows) {
        ScrollUp();
        cursor_row = kRows - 1;
    }
}

void Put(char character) {
    WriteFarWord(video_segment, CellOffset(cursor_column, cursor_row),
                 static_cast<std::uint16_t>(attribute << 8 | static_cast<std::uint8_t>(character)));
    if (++cursor_column == kColumns) NewLine();
}

// Keys typed meanwhile must not reach the command line after the program.
void DiscardKeystrokes() {
    for (;;) {
        Registers r{};
        r.ax = 0x0100;
        if (CallInterrupt<0x16>(r).zero) return;
        r.ax = 0x0000;
        CallInterrupt<0x16>(r);
    }
}

void ActOnBreak() {
    if (DosBreakRecorded() == 0) return;
    DiscardKeystrokes();
    Put('^');
    Put('C');
    NewLine();
    PlaceBiosCursor();
    HostExit(kBreakStatus);
}

bool IsTextMode(std::uint8_t mode) { return mode <= 3 || mode == 7; }

// The BIOS tick runs at 1193182 / 65536 Hz, about every 55 ms.
void WaitTicks(std::uint16_t milliseconds) {
    std::uint32_t remaining = (static_cast<std::uint32_t>(milliseconds) * 1193u + 65535u) / 65536u;
    std::uint32_t last = ReadFarLong(kBiosDataSegment, 0x006C);
    while (remaining > 0) {
        const std::uint32_t now = ReadFarLong(kBiosDataSegment, 0x006C);
        if (now != last) {
            // At midnight the counter starts again from zero: that is one tick too.
            const std::uint32_t passed = now > last ? now - last : 1;
            remaining = passed >= remaining ? 0 : remaining - passed;
            last = now;
        }
    }
}

}  // namespace

void InitConsole() {
    DosInstallBreakHandlers();
    Registers r{};
    r.ax = 0x0F00;
    CallInterrupt<0x10>(r);
    auto mode = static_cast<std::uint8_t>(r.ax & 0xFF);
    page = static_cast<std::uint8_t>((r.bx >> 8) & 0xFF);
    if (!IsTextMode(mode)) {
        r = Registers{};
        r.ax = 0x0003;
        CallInterrupt<0x10>(r);
        mode = 3;
        page = 0;
    }
    video_segment = mode == 7 ? 0xB000 : 0xB800;
    page_start = ReadFarWord(kBiosDataSegment, kBiosPageStart);

    r = Registers{};
    r.ax = 0x0300;
    r.bx = static_cast<std::uint32_t>(page) << 8;
    CallInterrupt<0x10>(r);
    // A screen of more rows than 25 is treated as 80x25 all the same.
    cursor_row = static_cast<std::int16_t>((r.dx >> 8) & 0xFF);
    cursor_column = static_cast<std::int16_t>(r.dx & 0xFF);
    if (cursor_row >= kRows) cursor_row = kRows - 1;
    if (cursor_column >= kColumns) cursor_column = kColumns - 1;
    const std::uint16_t cell = ReadFarWord(video_segment, CellOffset(cursor_column, cursor_row));
    attribute = static_cast<std::uint8_t>((cell >> 8) & ~kBlink & 0xFF);
}

// The screen is always there on DOS.
bool ConsolePresent() {
    return true;
}

void ClearConsole() {
    for (std::int16_t row = 0; row < kRows; ++row) {
        for (std::int16_t column = 0; column < kColumns; ++column) {
            WriteFarWord(video_segment, CellOffset(column, row), Blank());
        }
    }
    cursor_column = 0;
    cursor_row = 0;
    PlaceBiosCursor();
}

void MoveCursor(std::int16_t column, std::int16_t row) {
    if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
    cursor_column = static_cast<std::int16_t>(column - 1);
    cursor_row = static_cast<std::int16_t>(row - 1);
    PlaceBiosCursor();
}

void SetTextColor(std::uint8_t colour) {
    attribute = static_cast<std::uint8_t>((attribute & 0x70) | (colour & 0x0F));
}

void WriteText(const char* text, std::uint16_t length) {
    for (std::uint16_t i = 0; i < length; ++i) Put(text[i]);
    PlaceBiosCursor();
    ActOnBreak();
}

// Each BIOS wait stays below 65536 microseconds, so CX is always 0: some BIOSes (DOSBox's
// among them) go on from the end of the wait into the extended-memory block move, which
// copies CX words between the addresses of a descriptor table at ES:SI.
constexpr std::uint16_t kLongestBiosWaitMs = 65;

void WaitMs(std::uint16_t milliseconds) {
    // The AT BIOS waits in microseconds; without it the tick counter gives 55 ms steps.
    while (milliseconds > 0) {
        const std::uint16_t piece =
            milliseconds < kLongestBiosWaitMs ? milliseconds : kLongestBiosWaitMs;
        Registers r{};
        r.ax = 0x8600;
        r.dx = static_cast<std::uint32_t>(piece) * 1000u;
        if (CallInterrupt<0x15>(r).carry) {
            WaitTicks(milliseconds);
            return;
        }
        milliseconds = static_cast<std::uint16_t>(milliseconds - piece);
    }
}

void FinishConsole() { ActOnBreak(); }
