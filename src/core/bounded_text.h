#pragma once
#include <cstddef>
#include <cstdint>

// A single-byte text of 0 to Bound characters. Storing a longer value cuts it at the bound.
template <std::uint16_t Bound>
struct BoundedText {
    std::uint16_t length;
    char bytes[Bound];
};

template <std::uint16_t Bound>
constexpr void AssignText(BoundedText<Bound>& text, const char* bytes, std::size_t length) {
    if (length > Bound) length = Bound;
    for (std::size_t i = 0; i < length; ++i) text.bytes[i] = bytes[i];
    text.length = static_cast<std::uint16_t>(length);
}

template <std::uint16_t Bound>
constexpr void AppendText(BoundedText<Bound>& text, const char* bytes, std::size_t length) {
    for (std::size_t i = 0; i < length && text.length < Bound; ++i)
        text.bytes[text.length++] = bytes[i];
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
