#pragma once
#include <cstdint>

#include "shared/bounded_text.h"

// The bytes of one write statement, built in memory and handed to the file in one write. Each
// rendition's longest, with the longest text its insertion takes, is checked to fit when the
// rendition is compiled (compiled_rendition.h).
constexpr std::uint16_t kStatementBound = 1024;
using Statement = BoundedText<kStatementBound>;

constexpr void AppendRepeated(Statement& statement, char byte, std::uint16_t count) {
    for (std::uint16_t i = 0; i < count; ++i) AppendByte(statement, byte);
}

template <std::uint16_t Bound>
constexpr void AppendBounded(Statement& statement, const BoundedText<Bound>& text) {
    AppendText(statement, text.bytes, text.length);
}
