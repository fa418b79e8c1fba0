#include "console/credits.h"

#include <cstdint>

#include "shared/bounded_text.h"
#include "host/console.h"

namespace {

struct MovingText {
    const char* text;
    std::uint8_t colour;
    const char* eraser;
    std::int16_t column;
    std::int16_t row;
};

// The credits' own fixed text, as the screen has always read: not the program's version,
// which --version prints and which moves on with each release.
constexpr char kVersionLine[] = "Corvathjester ver 1.0";
constexpr char kDateLine[] = "Programmed  18 Feb 95";
constexpr char kAuthorLine[] = "By Dunmore K. Vasel";
constexpr char kHandleLine[] = "a.k.a. \"Quorly\"";
constexpr char kThanksHeading[] = "Special Thanks to";
constexpr const char* kAcknowledgements[3] = {
    "My wife Elswindra for being so patient",
    "My friends Dorvy and Ruk for the ideas",
    "Tavin Marrowby for being so darn funny",
};

constexpr char kWideEraser[] = "                     ";
constexpr char kAuthorEraser[] = "                   ";
// Two cells wider than the handle line; those cells are blank whenever it is erased.
constexpr char kHandleEraser[] = "                 ";

constexpr std::uint16_t kStepMs = 75;

void Write(const char* text) {
    WriteText(text, static_cast<std::uint16_t>(LiteralLength(text)));
}

void Draw(const MovingText& moving) {
    MoveCursor(moving.column, moving.row);
    SetTextColor(moving.colour);
    Write(moving.text);
}

// The erasers take whatever colour is in force: on blanks only the background shows.
void Erase(const MovingText& moving) {
    MoveCursor(moving.column, moving.row);
    Write(moving.eraser);
}

void Step(const MovingText& a, const MovingText& b) {
    Draw(a);
    Draw(b);
    WaitMs(kStepMs);
    Erase(a);
    Erase(b);
}

}  // namespace

void ShowCredits() {
    // Nobody would see them: without a console the run goes straight on to its end.
    if (!ConsolePresent()) return;
    ClearConsole();

    MovingText version = {kVersionLine, kPcLightBlue, kWideEraser, 1, 1};
    MovingText date = {kDateLine, kPcLightCyan, kWideEraser, 59, 2};
    // The rows are never reset, so the descent happens only in the first pass.
    while (version.column < 30) {
        Step(version, date);
        while (version.row < 11) {
            Step(version, date);
            ++version.row;
            ++date.row;
        }
        ++version.column;
        --date.column;
    }
    Draw({kVersionLine, kPcLightBlue, kWideEraser, 30, 11});
    Draw({kDateLine, kPcLightCyan, kWideEraser, 30, 12});

    MovingText author = {kAuthorLine, kPcGreen, kAuthorEraser, 1, 23};
    MovingText handle = {kHandleLine, kPcLightGreen, kHandleEraser, 63, 24};
    while (author.column < 31) {
        Step(author, handle);
        while (author.row > 14) {
            Step(author, handle);
            --author.row;
            --handle.row;
        }
        ++author.column;
        --handle.column;
    }
    Draw({kAuthorLine, kPcGreen, kAuthorEraser, 31, 14});
    Draw({kHandleLine, kPcLightGreen, kHandleEraser, 33, 15});
    WaitMs(900);

    MoveCursor(31, 20);
    SetTextColor(kPcWhite);
    Write(kThanksHeading);
    for (std::int16_t line = 0; line < 3; ++line) {
        MoveCursor(21, static_cast<std::int16_t>(22 + line));
        SetTextColor(kPcLightBlue);
        Write(kAcknowledgements[line]);
    }
    WaitMs(4000);
}
