#include "console/recording_console.h"

#include "host/console.h"

namespace recording {

Console& TheConsole() {
    static Console console;
    return console;
}

void Reset() {
    TheConsole() = Console{};
}

void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.kind;
    if (operation.kind == "move") *out << ' ' << operation.a << ',' << operation.b;
    if (operation.kind == "colour" || operation.kind == "wait") *out << ' ' << operation.a;
    if (operation.kind == "write") *out << " \"" << operation.text << '"';
}

}  // namespace recording

using recording::TheConsole;

void InitConsole() {}

bool ConsolePresent() {
    return TheConsole().present;
}

void ClearConsole() {
    auto& console = TheConsole();
    console.operations.push_back(recording::Op("clear"));
    for (auto& row : console.screen) {
        for (auto& cell : row) cell = {' ', console.colour};
    }
    console.column = console.row = 1;
}

void MoveCursor(std::int16_t column, std::int16_t row) {
    auto& console = TheConsole();
    console.operations.push_back(recording::Op("move", column, row));
    if (column < 1 || column > 80 || row < 1 || row > 25) return;
    console.column = column;
    console.row = row;
}

void SetTextColor(std::uint8_t colour) {
    TheConsole().operations.push_back(recording::Op("colour", colour));
    TheConsole().colour = colour;
}

void WriteText(const char* text, std::uint16_t length) {
    auto& console = TheConsole();
    console.operations.push_back(recording::Op("write", 0, 0, std::string(text, length)));
    for (std::uint16_t i = 0; i < length; ++i) {
        console.screen[console.row - 1][console.column - 1] = {text[i], console.colour};
        if (console.column < 80) {
            ++console.column;
            continue;
        }
        // Writing into column 80 wraps to the next row, and below row 25 scrolls.
        console.wrapped_or_scrolled = true;
        console.column = 1;
        if (console.row < 25) ++console.row;
    }
}

void WaitMs(std::uint16_t milliseconds) {
    TheConsole().operations.push_back(recording::Op("wait", milliseconds));
}

void FinishConsole() {}
