#pragma once
// A Text console that records every operation and keeps the screen it would show.
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace recording {

struct Operation {
    std::string kind;  // "clear", "move", "colour", "write", "wait"
    int a = 0, b = 0;  // move: column,row; colour: colour; wait: milliseconds
    std::string text;  // write
    bool operator==(const Operation&) const = default;
};

// How a failed comparison shows an operation: "wait 3900", "move 59,24", "write \"*\"".
void PrintTo(const Operation& operation, std::ostream* out);

inline Operation Op(std::string kind, int a = 0, int b = 0, std::string text = {}) {
    return Operation{std::move(kind), a, b, std::move(text)};
}

struct Cell {
    char ch = ' ';
    int colour = 7;
};

struct Console {
    std::vector<Operation> operations;
    Cell screen[25][80];
    int column = 1, row = 1, colour = 7;
    bool wrapped_or_scrolled = false;
    bool present = true;  // false: a run without a console (cron, a service)
};

Console& TheConsole();
void Reset();

}  // namespace recording
