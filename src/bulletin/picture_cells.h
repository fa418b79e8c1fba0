#pragma once
#include <cstdint>

#include "bulletin/glyphs.h"
#include "bulletin/picture_data.h"

// Colours as the ANSI stream names them: foreground and background 0 black to 7 white in
// SGR order (1 red, 4 blue), and bold for the bright foregrounds.
struct Attributes {
    std::uint8_t foreground;
    std::uint8_t background;
    bool bold;
};

constexpr bool SameAttributes(const Attributes& a, const Attributes& b) {
    return a.foreground == b.foreground && a.background == b.background && a.bold == b.bold;
}

constexpr std::uint8_t kSgrBlack = 0;
constexpr std::uint8_t kSgrRed = 1;
constexpr std::uint8_t kSgrBlue = 4;
constexpr std::uint8_t kSgrCyan = 6;
constexpr std::uint8_t kSgrWhite = 7;

struct AnsiCell {
    char glyph;    // code page 437; a blank is a space
    bool visible;  // a glyph, or a blank that shows a non-black background
    Attributes attributes;
};

namespace picture_legend {

struct Legend {
    char glyph[128];
    Attributes attributes[128];
};

// The legend's slot for a picture letter; the letters are 7-bit, so a stray high byte
// still lands inside the table.
constexpr std::uint8_t Slot(char letter) {
    return static_cast<std::uint8_t>(static_cast<unsigned char>(letter) & 0x7F);
}

constexpr Legend MakeLegend() {
    Legend legend{};
    for (int i = 0; i < 128; ++i) {
        legend.glyph[i] = ' ';
        legend.attributes[i] = {kSgrWhite, kSgrBlack, false};
    }
    legend.glyph[Slot('#')] = kGlyphFullBlock;
    legend.glyph[Slot('_')] = kGlyphLowerHalf;
    legend.glyph[Slot('[')] = kGlyphLeftHalf;
    legend.glyph[Slot(']')] = kGlyphRightHalf;
    legend.glyph[Slot('^')] = kGlyphUpperHalf;
    legend.glyph[Slot(':')] = kGlyphMediumShade;
    legend.glyph[Slot('$')] = kGlyphDarkShade;
    legend.glyph[Slot('-')] = kGlyphHorizontal;
    legend.attributes[Slot('R')] = {kSgrRed, kSgrBlack, true};
    legend.attributes[Slot('r')] = {kSgrRed, kSgrBlack, false};
    legend.attributes[Slot('W')] = {kSgrWhite, kSgrBlack, true};
    legend.attributes[Slot('w')] = {kSgrWhite, kSgrBlue, true};
    legend.attributes[Slot('b')] = {kSgrBlue, kSgrBlack, false};
    legend.attributes[Slot('g')] = {kSgrBlack, kSgrBlack, true};
    legend.attributes[Slot('k')] = {kSgrBlack, kSgrBlack, false};
    legend.attributes[Slot('x')] = {kSgrRed, kSgrRed, false};
    return legend;
}

// The picture's letters, decoded while the program is compiled.
inline constexpr Legend kLegend = MakeLegend();

}  // namespace picture_legend

// Cells of the ANSI picture; rows 1 to 23, columns 1 to 80.
constexpr AnsiCell AnsiPictureCell(std::uint8_t row, std::uint8_t column) {
    using picture_legend::kLegend;
    using picture_legend::Slot;
    if (row < 1 || row > kPictureRows || column < 1 || column > kPictureColumns) {
        return {' ', false, kLegend.attributes[Slot(' ')]};
    }
    const PictureRow& line = kPicture[row - 1];
    const char glyph = kLegend.glyph[Slot(line.glyphs[column - 1])];
    const Attributes attributes = kLegend.attributes[Slot(line.colours[column - 1])];
    const bool visible = glyph != ' ' || attributes.background != kSgrBlack;
    return {glyph, visible, attributes};
}

// The plain rendition's character for a picture cell. Row 23 is one column further right.
constexpr char PlainPictureGlyph(std::uint8_t row, std::uint8_t column) {
    if (row == kPictureRows) {
        return column > 1 ? AnsiPictureCell(row, static_cast<std::uint8_t>(column - 1)).glyph : ' ';
    }
    const AnsiCell cell = AnsiPictureCell(row, column);
    // What the ANSI picture shows through a background colour becomes a block glyph here:
    // the lettering's red-background cells, and the blue cell of rows 12 and 13 with the
    // blank beside it.
    if (cell.attributes.background == kSgrRed) return kGlyphFullBlock;
    if (row == 12 || row == 13) {
        if (column == 23) return kGlyphFullBlock;
        if (column == 24) return kGlyphLeftHalf;
    }
    return cell.glyph;
}
