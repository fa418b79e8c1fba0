#include "bulletin/ansi_encoding.h"

namespace {

void AppendParameter(Statement& statement, bool& first, std::uint16_t value) {
    if (!first) AppendByte(statement, ';');
    first = false;
    AppendDecimal(statement, value);
}

void AppendCursorForward(Statement& statement, std::uint16_t count) {
    Append(statement, "\x1B[");
    AppendDecimal(statement, count);
    AppendByte(statement, 'C');
}

void ApplySgrParameter(Attributes& attributes, std::uint16_t parameter) {
    if (parameter == 0) {
        attributes = {kSgrWhite, kSgrBlack, false};
    } else if (parameter == 1) {
        attributes.bold = true;
    } else if (parameter >= 30 && parameter <= 37) {
        attributes.foreground = static_cast<std::uint8_t>(parameter - 30);
    } else if (parameter >= 40 && parameter <= 47) {
        attributes.background = static_cast<std::uint8_t>(parameter - 40);
    }
}

}  // namespace

void AppendBlankRun(Statement& statement, const AnsiState& state, std::uint16_t count) {
    if (count == 0) return;
    if (state.attributes.background != kSgrBlack || count >= 5) {
        AppendCursorForward(statement, count);
    } else {
        AppendRepeated(statement, ' ', count);
    }
}

void AppendSgrChange(Statement& statement, const Attributes& from, const Attributes& to) {
    if (SameAttributes(from, to)) return;
    Append(statement, "\x1B[");
    bool first = true;
    if (from.bold && !to.bold) {
        AppendParameter(statement, first, 0);
        AppendParameter(statement, first, 30 + to.foreground);
        if (to.background != kSgrBlack) AppendParameter(statement, first, 40 + to.background);
    } else {
        if (!from.bold && to.bold) AppendParameter(statement, first, 1);
        if (from.foreground != to.foreground) AppendParameter(statement, first, 30 + to.foreground);
        if (from.background != to.background) AppendParameter(statement, first, 40 + to.background);
    }
    AppendByte(statement, 'm');
}

void AppendAnsiLiteral(Statement& statement, AnsiState& state, const char* literal) {
    Append(statement, literal);
    for (std::size_t i = 0; literal[i] != '\0'; ++i) {
        if (literal[i] != '\x1B' || literal[i + 1] != '[') continue;
        std::size_t end = i + 2;
        while (literal[end] != '\0' && (literal[end] == ';' || (literal[end] >= '0' && literal[end] <= '9'))) ++end;
        if (literal[end] != 'm') continue;
        std::uint16_t parameter = 0;
        for (std::size_t k = i + 2; k <= end; ++k) {
            if (literal[k] == ';' || literal[k] == 'm') {
                ApplySgrParameter(state.attributes, parameter);
                parameter = 0;
            } else {
                parameter = static_cast<std::uint16_t>(parameter * 10 + (literal[k] - '0'));
            }
        }
        i = end;
    }
}

void AppendPictureSegment(Statement& statement, AnsiState& state, std::uint8_t row,
                          std::uint8_t first, std::uint8_t last) {
    std::uint16_t blanks = 0;
    for (std::uint16_t column = first; column <= last; ++column) {
        const AnsiCell cell = AnsiPictureCell(row, static_cast<std::uint8_t>(column));
        if (!cell.visible) {
            ++blanks;
            continue;
        }
        AppendBlankRun(statement, state, blanks);
        blanks = 0;
        AppendSgrChange(statement, state.attributes, cell.attributes);
        state.attributes = cell.attributes;
        AppendByte(statement, cell.glyph);
    }
    AppendBlankRun(statement, state, blanks);
}
