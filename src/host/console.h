#pragma once
#include <cstdint>

// The 80x25 colour text console, addressed (column, row) from (1,1), in the PC text palette.
enum PcColour : std::uint8_t {
    kPcBlack,
    kPcBlue,
    kPcGreen,
    kPcCyan,
    kPcRed,
    kPcMagenta,
    kPcBrown,
    kPcLightGrey,
    kPcDarkGrey,
    kPcLightBlue,
    kPcLightGreen,
    kPcLightCyan,
    kPcLightRed,
    kPcLightMagenta,
    kPcYellow,
    kPcWhite,
};

void InitConsole();
// False when nothing can be drawn: no console (cron, a service) or a run in the background.
bool ConsolePresent();
void ClearConsole();
void MoveCursor(std::int16_t column, std::int16_t row);
void SetTextColor(std::uint8_t colour);
// Each character is on the screen when this returns; a recorded Ctrl-Break is acted on here.
void WriteText(const char* text, std::uint16_t length);
void WaitMs(std::uint16_t milliseconds);
// The end of the run: a Ctrl-Break recorded after the last write takes effect now.
void FinishConsole();
