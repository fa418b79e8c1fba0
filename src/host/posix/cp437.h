#pragma once
#include <cstddef>
#include <string>

// The text a PC screen would show for these bytes, as UTF-8 for a terminal. Control bytes
// become their screen glyphs: the console interprets no escape sequence.
std::string Cp437GlyphsToUtf8(const char* text, std::size_t length);
