#pragma once
#include <cstdint>

// Colours as the ANSI stream names them: foreground and background 0 black to 7 white in
// SGR order (1 red, 4 blue), and bold for the bright foregrounds.
struct Attributes {
    std::uint8_t foreground;
    std::uint8_t background;
    bool bold;
};

inline bool SameAttributes(const Attributes& a, const Attributes& b) {
    return a.foreground == b.foreground && a.background == b.background && a.bold == b.bold;
}

constexpr std::uint8_t kSgrBlack = 0;
constexpr std::uint8_t kSgrRed = 1;
constexpr std::uint8_t kSgrBlue = 4;
constexpr std::uint8_t kSgrCyan = 6;
constexpr std::uint8_t kSgrWhite = 7;

struct AnsiCell {
    char glyph;          // code page 437; a blank is a space
    bool visible;        // a glyph, or a blank that shows a non-black background
    Attributes attributes;
};

// Cells of the ANSI picture; rows 1 to 23, columns 1 to 80.
AnsiCell AnsiPictureCell(std::uint8_t row, std::uint8_t column);

// The plain rendition's character for a picture cell. Row 23 is one column further right.
char PlainPictureGlyph(std::uint8_t row, std::uint8_t column);
