#pragma once
#include <cstdint>

#include "core/bounded_text.h"

// The bytes of one write statement, built in memory and handed to the file in one write.
// The longest is the footer row: 31 blanks, a 255-character footer, the reset and the line end.
using Statement = BoundedText<1024>;

constexpr void AppendRepeated(Statement& statement, char byte, std::uint16_t count) {
    for (std::uint16_t i = 0; i < count; ++i) AppendByte(statement, byte);
}

template <std::uint16_t Bound>
constexpr void AppendBounded(Statement& statement, const BoundedText<Bound>& text) {
    AppendText(statement, text.bytes, text.length);
}

constexpr void AppendDecimal(Statement& statement, std::uint16_t value) {
    char digits[5];
    std::uint8_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value = static_cast<std::uint16_t>(value / 10);
    } while (value != 0);
    while (count > 0) AppendByte(statement, digits[--count]);
}
