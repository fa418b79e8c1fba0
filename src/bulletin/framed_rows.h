#pragma once
#include <cstdint>

#include "bulletin/glyphs.h"
#include "bulletin/layout.h"
#include "bulletin/statement_layout.h"

// The rows of the frame as both renditions write them: the ANSI stream draws the frame
// and the captions in their colours and skips the blank runs, the plain rendition writes
// the same cells without colour and with spaces.

constexpr Piece kLeftBar = Glyph(kLeftBarColumn, kGlyphVertical, Colour::kFrame);
constexpr Piece kRightBar = Glyph(kRightBarColumn, kGlyphVertical, Colour::kFrame);

// The two blanks, the left bar and the picture cells that follow it.
constexpr StatementLayout RowOpening(std::uint8_t row, ColumnSpan picture) {
    return {row, {Spaces(kLeftMargin), kLeftBar, Picture(picture)}};
}

constexpr StatementLayout FramedPictureRow(std::uint8_t row) {
    return {row, {Spaces(kLeftMargin), kLeftBar, Picture(kInside), kRightBar, LineEnd()}};
}

constexpr StatementLayout EmptyRow(std::uint8_t row) {
    return {row, {Spaces(kLeftMargin), kLeftBar, Skip(kInside), kRightBar, LineEnd()}};
}

// The top caption between the figure and the lettering's last piece.
constexpr StatementLayout kTopCaptionStatement = {
    kTopCaptionRow,
    {Spaces(kLeftMargin), kLeftBar, Picture({kInside.first, ColumnBefore(kTopCaptionSpan)}),
     Text(kTopCaptionSpan, kCaptionTop, Colour::kCaption), Spaces(kTopCaptionBlanks),
     Picture({ColumnAfter(kTopCaptionBlanks), kInside.last}), kRightBar, LineEnd()}};

// The bottom caption after the figure, then blanks to the right bar.
constexpr StatementLayout kBottomCaptionStatement = {
    kBottomCaptionRow,
    {Spaces(kLeftMargin), kLeftBar, Picture({kInside.first, ColumnBefore(kBottomCaptionSpan)}),
     Text(kBottomCaptionSpan, kCaptionBottom, Colour::kCaption),
     Skip({ColumnAfter(kBottomCaptionSpan), kInside.last}), kRightBar, LineEnd()}};

// A slot row is three statements: the figure and two blanks (the ANSI rendition then sets
// the slot's colour), the item line alone, then two blanks and the right bar.
constexpr StatementLayout SlotOpening(std::uint8_t row) {
    return {
        row,
        {Spaces(kLeftMargin), kLeftBar, Picture({kInside.first, ColumnBefore(kSlotLeadingBlanks)}),
         Spaces(kSlotLeadingBlanks)}};
}

constexpr StatementLayout SlotItem(std::uint8_t row) {
    return {row, {SlotLine(static_cast<std::uint8_t>(row - kFirstSlotRow))}};
}

constexpr StatementLayout SlotClosing(std::uint8_t row) {
    return {row, {Spaces(kSlotTrailingBlanks), kRightBar, LineEnd()}};
}

// The bottom border up to the credit line, and the rest of it.
constexpr StatementLayout kBottomBorderOpening = {
    kBottomBorderRow,
    {Spaces(kLeftMargin), Picture({3, 22}), Space(ColumnBefore(kBottomBorderRun)),
     Glyphs(kBottomBorderRun, kGlyphHorizontal, Colour::kFrame),
     Space(ColumnBefore(kCreditLineSpan)), Text(kCreditLineSpan, kCreditLine, Colour::kByline)}};
constexpr StatementLayout kBottomBorderClosing = {
    kBottomBorderRow,
    {Space(ColumnAfter(kCreditLineSpan)), Glyph(kRightBarColumn, kGlyphBottomRight, Colour::kFrame),
     LineEnd()}};
