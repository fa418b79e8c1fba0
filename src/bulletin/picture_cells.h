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

constexpr Legend MakeLegend() {
    Legend legend{};
    for (int i = 0; i < 128; ++i) {
        legend.glyph[i] = ' ';
        legend.attributes[i] = {kSgrWhite, kSgrBlack, false};
    }
    legend.glyph['#'] = kGlyphFullBlock;
    legend.glyph['_'] = kGlyphLowerHalf;
    legend.glyph['['] = kGlyphLeftHalf;
    legend.glyph[']'] = kGlyphRightHalf;
    legend.glyph['^'] = kGlyphUpperHalf;
    legend.glyph[':'] = kGlyphLightShade;
    legend.glyph['$'] = kGlyphDarkShade;
    legend.glyph['-'] = kGlyphHorizontal;
    legend.attributes['R'] = {kSgrRed, kSgrBlack, true};
    legend.attributes['r'] = {kSgrRed, kSgrBlack, false};
    legend.attributes['W'] = {kSgrWhite, kSgrBlack, true};
    legend.attributes['w'] = {kSgrWhite, kSgrBlue, true};
    legend.attributes['b'] = {kSgrBlue, kSgrBlack, false};
    legend.attributes['g'] = {kSgrBlack, kSgrBlack, true};
    legend.attributes['k'] = {kSgrBlack, kSgrBlack, false};
    legend.attributes['x'] = {kSgrRed, kSgrRed, false};
    return legend;
}

// The picture's letters, decoded while the program is compiled.
inline constexpr Legend kLegend = MakeLegend();

}  // namespace picture_legend

// Cells of the ANSI picture; rows 1 to 23, columns 1 to 80.
constexpr AnsiCell AnsiPictureCell(std::uint8_t row, std::uint8_t column) {
    using picture_legend::kLegend;
    if (row < 1 || row > kPictureRows || column < 1 || column > kPictureColumns) {
        return {' ', false, kLegend.attributes[' ']};
    }
    const PictureRow& line = kPicture[row - 1];
    const char glyph = kLegend.glyph[static_cast<unsigned char>(line.glyphs[column - 1]) & 0x7F];
    const Attributes attributes =
        kLegend.attributes[static_cast<unsigned char>(line.colours[column - 1]) & 0x7F];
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
