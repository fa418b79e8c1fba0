#pragma once
#include <cstdint>

// The bulletin's picture: the figure at the left and the lettered word, held once as cells
// with glyph and colour. Both renditions are derived from it.
//
// Each row string covers columns 1 to 80. Glyph letters:
//   ' ' blank    '#' full block   '_' lower half   '^' upper half
//   '[' left half   ']' right half   ':' light shade   '$' dark shade
//   '-' horizontal line (only the lettering's red-background cells)
// Colour letters (a blank cell's colour only matters for 'w'):
//   'R' bright red        'r' red (the lettering)     'W' bright white
//   'w' bright white on blue (a blank 'w' is a visible blue cell)
//   'b' blue              'g' dark grey               'k' black on black
//   'x' red on a red background
constexpr std::uint8_t kPictureRows = 23;
constexpr std::uint8_t kPictureColumns = 80;

struct PictureRow {
    char glyphs[kPictureColumns + 1];
    char colours[kPictureColumns + 1];
};

// The table itself is in picture_data.h, so that the renditions can be derived from it
// while the program is compiled.
