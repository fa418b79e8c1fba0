#pragma once
#include <cstdint>

#include "bulletin/picture_cells.h"
#include "bulletin/statement.h"

// What the ANSI stream has put in force so far.
struct AnsiState {
    Attributes attributes;
};

// The SGR sequence that changes `from` into `to`, stating only what changes; nothing when
// they are equal.
void AppendSgrChange(Statement& statement, const Attributes& from, const Attributes& to);

// Blank cells on the black background: spaces for a run of 1 to 4, a cursor forward for a
// longer one. Under a non-black background a space would show, so every run is skipped.
void AppendBlankRun(Statement& statement, const AnsiState& state, std::uint16_t count);

// A fixed literal; the SGR sequences inside it update what is in force.
void AppendAnsiLiteral(Statement& statement, AnsiState& state, const char* literal);

// Picture cells `first` to `last` of a row, by the blank-run rule and the SGR change rule.
void AppendPictureSegment(Statement& statement, AnsiState& state, std::uint8_t row,
                          std::uint8_t first, std::uint8_t last);
