#pragma once
#include <cstddef>

// The most bytes a glyph takes in UTF-8: every one lies below U+10000.
constexpr std::size_t kUtf8BytesPerGlyph = 3;

// The text a PC screen would show for these bytes, as UTF-8 for a terminal, into `out`
// (room for kUtf8BytesPerGlyph bytes a character); returns the bytes stored. Control bytes
// become their screen glyphs: the console interprets no escape sequence.
std::size_t Cp437GlyphsToUtf8(const char* text, std::size_t length, char* out);
