#pragma once
#include <cstddef>
#include <cstdint>

// A single-byte text of 0 to Bound characters. Storing a longer value cuts it at the bound.
template <std::uint16_t Bound>
struct BoundedText {
    std::uint16_t length;
    char bytes[Bound];
};

// A run of bytes copied; at run time as the compiler's own block move.
constexpr void CopyBytes(char* to, const char* from, std::size_t count) {
    if (__builtin_is_constant_evaluated()) {
        for (std::size_t i = 0; i < count; ++i) to[i] = from[i];
    } else {
        __builtin_memcpy(to, from, count);
    }
}

template <std::uint16_t Bound>
constexpr void AssignText(BoundedText<Bound>& text, const char* bytes, std::size_t length) {
    if (length > Bound) length = Bound;
    CopyBytes(text.bytes, bytes, length);
    text.length = static_cast<std::uint16_t>(length);
}

template <std::uint16_t Bound>
constexpr void AppendText(BoundedText<Bound>& text, const char* bytes, std::size_t length) {
    const std::size_t room = Bound - text.length;
    if (length > room) length = room;
    CopyBytes(text.bytes + text.length, bytes, length);
    text.length = static_cast<std::uint16_t>(text.length + length);
}

template <std::uint16_t Bound>
constexpr void AppendByte(BoundedText<Bound>& text, char byte) {
    if (text.length < Bound) text.bytes[text.length++] = byte;
}

// Length of a NUL-terminated literal, for the fixed texts.
constexpr std::size_t LiteralLength(const char* text) {
    std::size_t length = 0;
    while (text[length] != '\0') ++length;
    return length;
}

template <std::uint16_t Bound>
constexpr void Append(BoundedText<Bound>& text, const char* literal) {
    AppendText(text, literal, LiteralLength(literal));
}

// `value` in decimal, with leading zeros up to `digits` figures (at most 5, all a value has).
template <std::uint16_t Bound>
constexpr void AppendDecimal(BoundedText<Bound>& text, std::uint16_t value,
                             std::uint8_t digits = 1) {
    char figures[5];
    std::uint8_t count = 0;
    do {
        figures[count++] = static_cast<char>('0' + value % 10);
        value = static_cast<std::uint16_t>(value / 10);
    } while (value != 0 || (count < digits && count < sizeof figures));
    while (count > 0) AppendByte(text, figures[--count]);
}
