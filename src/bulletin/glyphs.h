#pragma once

// Code page 437 bytes of the frame and the picture.
constexpr char kGlyphFullBlock = '\xDB';
constexpr char kGlyphLowerHalf = '\xDC';
constexpr char kGlyphLeftHalf = '\xDD';
constexpr char kGlyphRightHalf = '\xDE';
constexpr char kGlyphUpperHalf = '\xDF';
constexpr char kGlyphMediumShade = '\xB1';
constexpr char kGlyphDarkShade = '\xB2';
constexpr char kGlyphHorizontal = '\xC4';
constexpr char kGlyphVertical = '\xB3';
constexpr char kGlyphTopLeft = '\xDA';
constexpr char kGlyphTopRight = '\xBF';
constexpr char kGlyphBottomRight = '\xD9';
