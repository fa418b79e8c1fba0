#include "bulletin/picture_cells.h"

#include "bulletin/glyphs.h"
#include "bulletin/picture.h"

namespace {

char GlyphOf(char letter) {
    switch (letter) {
        case '#': return kGlyphFullBlock;
        case '_': return kGlyphLowerHalf;
        case '[': return kGlyphLeftHalf;
        case ']': return kGlyphRightHalf;
        case '^': return kGlyphUpperHalf;
        case ':': return kGlyphLightShade;
        case '$': return kGlyphDarkShade;
        case '-': return kGlyphHorizontal;
        default: return ' ';
    }
}

Attributes AttributesOf(char colour) {
    switch (colour) {
        case 'R': return {kSgrRed, kSgrBlack, true};
        case 'r': return {kSgrRed, kSgrBlack, false};
        case 'W': return {kSgrWhite, kSgrBlack, true};
        case 'w': return {kSgrWhite, kSgrBlue, true};
        case 'b': return {kSgrBlue, kSgrBlack, false};
        case 'g': return {kSgrBlack, kSgrBlack, true};
        case 'k': return {kSgrBlack, kSgrBlack, false};
        case 'x': return {kSgrRed, kSgrRed, false};
        default: return {kSgrWhite, kSgrBlack, false};
    }
}

bool InPicture(std::uint8_t row, std::uint8_t column) {
    return row >= 1 && row <= kPictureRows && column >= 1 && column <= kPictureColumns;
}

}  // namespace

AnsiCell AnsiPictureCell(std::uint8_t row, std::uint8_t column) {
    if (!InPicture(row, column)) return {' ', false, AttributesOf(' ')};
    const PictureRow& line = kPicture[row - 1];
    const char glyph = GlyphOf(line.glyphs[column - 1]);
    const Attributes attributes = AttributesOf(line.colours[column - 1]);
    const bool visible = glyph != ' ' || attributes.background != kSgrBlack;
    return {glyph, visible, attributes};
}

char PlainPictureGlyph(std::uint8_t row, std::uint8_t column) {
    // The figure's bottom row starts one column further right in the plain rendition.
    if (row == kPictureRows) return column > 1 ? AnsiPictureCell(row, column - 1).glyph : ' ';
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
