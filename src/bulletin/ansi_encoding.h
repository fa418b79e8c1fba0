#pragma once
#include <cstdint>

#include "bulletin/picture_cells.h"
#include "bulletin/statement.h"

// The rules of the ANSI stream: SGR changes, blank runs, and the attributes in force that
// both of them follow.

// The attributes after "ESC[0m".
constexpr Attributes kResetAttributes = {kSgrWhite, kSgrBlack, false};

// What a viewer may have in force before the stream's first setting: any colours, and bold.
constexpr std::uint8_t kSgrUnknown = 0xFF;
constexpr Attributes kAnythingInForce = {kSgrUnknown, kSgrUnknown, true};

namespace ansi_detail {

constexpr void AppendParameter(Statement& statement, bool& first, std::uint16_t value) {
    if (!first) AppendByte(statement, ';');
    first = false;
    AppendDecimal(statement, value);
}

constexpr void ApplySgrParameter(Attributes& attributes, std::uint16_t parameter) {
    if (parameter == 0) {
        attributes = kResetAttributes;
    } else if (parameter == 1) {
        attributes.bold = true;
    } else if (parameter >= 30 && parameter <= 37) {
        attributes.foreground = static_cast<std::uint8_t>(parameter - 30);
    } else if (parameter >= 40 && parameter <= 47) {
        attributes.background = static_cast<std::uint8_t>(parameter - 40);
    }
}

}  // namespace ansi_detail

// "ESC[nC": the cursor skips n cells without drawing.
constexpr void AppendCursorForward(Statement& statement, std::uint16_t count) {
    Append(statement, "\x1B[");
    AppendDecimal(statement, count);
    AppendByte(statement, 'C');
}

// Blank cells on the black background: spaces for a run of 1 to 4, a cursor forward for a
// longer one. Under another background a space would show, so every run is skipped.
constexpr void AppendBlankRun(Statement& statement, const Attributes& in_force,
                              std::uint16_t count) {
    if (count == 0) return;
    if (in_force.background != kSgrBlack || count >= 5) {
        AppendCursorForward(statement, count);
    } else {
        AppendRepeated(statement, ' ', count);
    }
}

// The SGR change rule: the sequence that changes `from` into `to`, stating only what changes;
// nothing when they are equal.
constexpr void AppendSgrChange(Statement& statement, const Attributes& from, const Attributes& to) {
    using ansi_detail::AppendParameter;
    if (SameAttributes(from, to)) return;
    Append(statement, "\x1B[");
    bool first = true;
    if ((from.bold && !to.bold) || from.foreground == kSgrUnknown) {
        // Only 0 switches bold off, and it resets the colours too, so the foreground always
        // follows it. From what a viewer had before, the same reset states `to` in full.
        AppendParameter(statement, first, 0);
        if (to.bold) AppendParameter(statement, first, 1);
        AppendParameter(statement, first, static_cast<std::uint16_t>(30 + to.foreground));
        if (to.background != kSgrBlack) {
            AppendParameter(statement, first, static_cast<std::uint16_t>(40 + to.background));
        }
    } else {
        if (!from.bold && to.bold) AppendParameter(statement, first, 1);
        if (from.foreground != to.foreground) {
            AppendParameter(statement, first, static_cast<std::uint16_t>(30 + to.foreground));
        }
        if (from.background != to.background) {
            AppendParameter(statement, first, static_cast<std::uint16_t>(40 + to.background));
        }
    }
    AppendByte(statement, 'm');
}

// The change to `to` by that rule; `to` is then in force.
constexpr void ChangeTo(Statement& statement, Attributes& in_force, const Attributes& to) {
    AppendSgrChange(statement, in_force, to);
    in_force = to;
}

// A fixed literal; the SGR sequences inside it update what is in force.
constexpr void AppendAnsiLiteral(Statement& statement, Attributes& in_force, const char* literal) {
    Append(statement, literal);
    for (std::size_t i = 0; literal[i] != '\0'; ++i) {
        if (literal[i] != '\x1B' || literal[i + 1] != '[') continue;
        std::size_t end = i + 2;
        while (literal[end] == ';' || (literal[end] >= '0' && literal[end] <= '9')) ++end;
        if (literal[end] != 'm') continue;
        std::uint16_t parameter = 0;
        for (std::size_t k = i + 2; k <= end; ++k) {
            if (literal[k] == ';' || literal[k] == 'm') {
                ansi_detail::ApplySgrParameter(in_force, parameter);
                parameter = 0;
            } else {
                parameter = static_cast<std::uint16_t>(parameter * 10 + (literal[k] - '0'));
            }
        }
        i = end;
    }
}

// Picture cells `first` to `last` of a row, by the blank-run rule and the SGR change rule.
constexpr void AppendPictureSegment(Statement& statement, Attributes& in_force, std::uint8_t row,
                                    std::uint8_t first, std::uint8_t last) {
    std::uint16_t blanks = 0;
    for (std::uint16_t column = first; column <= last; ++column) {
        const AnsiCell cell = AnsiPictureCell(row, static_cast<std::uint8_t>(column));
        if (!cell.visible) {
            ++blanks;
            continue;
        }
        AppendBlankRun(statement, in_force, blanks);
        blanks = 0;
        ChangeTo(statement, in_force, cell.attributes);
        AppendByte(statement, cell.glyph);
    }
    AppendBlankRun(statement, in_force, blanks);
}
