#pragma once
#include <cstdint>

#include "bulletin/layout.h"
#include "bulletin/statement.h"
#include "calendar/item_calendar.h"
#include "shared/file_line_end.h"

// A rendition as a table of its write statements. Each statement writes pieces of one row,
// left to right, each over its own columns; the builders turn the table into bytes while
// the program is compiled.

enum class PieceKind : std::uint8_t {
    kNone,          // past the statement's last piece
    kText,          // a fixed text
    kGlyphs,        // one glyph in every column of the span
    kSpaces,        // blank cells written as spaces
    kSkip,          // blank cells the ANSI stream skips with one cursor forward
    kPictureCells,  // the picture's cells of the span, on the statement's row
    kEscapes,       // fixed ANSI sequences; they take no cell, and the plain rendition has none
    kSlotLine,      // a line of the day's item, inserted when written
    kFooter,        // FooterText, inserted when written
    kEndOfLine,
};

// The colour a piece is drawn in, by what it is; the ANSI rendition's AttributesOf says which
// colour each is, and the stream changes to it by the SGR change rule.
enum class Colour : std::uint8_t {
    kUnchanged,  // what is in force: blank cells, and the picture with colours of its own
    kFrame,      // the frame's bars, corners and borders
    kByline,     // the title and the credit line, in dark grey
    kCaption,    // "YOU MIGHT BE A" and "IF"
    kFigure,     // the figure's foot in row 23
};

struct Piece {
    PieceKind kind;
    ColumnSpan columns;  // {0, 0} for a piece that takes no cell
    Colour colour;
    const char* text;        // kText, kEscapes
    char glyph;              // kGlyphs
    std::uint8_t item_line;  // kSlotLine: 0 to 2
};

constexpr std::uint8_t kMostPiecesInAStatement = 9;

struct StatementLayout {
    std::uint8_t row;
    Piece pieces[kMostPiecesInAStatement];
};

constexpr Piece Text(ColumnSpan columns, const char* text, Colour colour = Colour::kUnchanged) {
    return {PieceKind::kText, columns, colour, text, '\0', 0};
}
constexpr Piece Glyphs(ColumnSpan columns, char glyph, Colour colour = Colour::kUnchanged) {
    return {PieceKind::kGlyphs, columns, colour, nullptr, glyph, 0};
}
constexpr Piece Glyph(std::uint8_t column, char glyph, Colour colour = Colour::kUnchanged) {
    return Glyphs({column, column}, glyph, colour);
}
constexpr Piece Spaces(ColumnSpan columns) {
    return {PieceKind::kSpaces, columns, Colour::kUnchanged, nullptr, '\0', 0};
}
constexpr Piece Space(std::uint8_t column) {
    return Spaces({column, column});
}
constexpr Piece Skip(ColumnSpan columns) {
    return {PieceKind::kSkip, columns, Colour::kUnchanged, nullptr, '\0', 0};
}
constexpr Piece Picture(ColumnSpan columns, Colour colour = Colour::kUnchanged) {
    return {PieceKind::kPictureCells, columns, colour, nullptr, '\0', 0};
}
constexpr Piece Escapes(const char* sequences) {
    return {PieceKind::kEscapes, {0, 0}, Colour::kUnchanged, sequences, '\0', 0};
}
// Line 0, 1 or 2 of the item in the item slot; a line shorter than the slot moves what
// follows it left.
constexpr Piece SlotLine(std::uint8_t line) {
    return {PieceKind::kSlotLine, kItemSlot, Colour::kUnchanged, nullptr, '\0', line};
}
// FooterText after the footer row's blanks, with its own length.
constexpr Piece Footer() {
    const std::uint8_t first = static_cast<std::uint8_t>(kFooterIndent.last + 1);
    return {PieceKind::kFooter, {first, first}, Colour::kUnchanged, nullptr, '\0', 0};
}
constexpr Piece LineEnd() {
    return {PieceKind::kEndOfLine, {0, 0}, Colour::kUnchanged, nullptr, '\0', 0};
}

static_assert(Width(kItemSlot) == kItemLineLength);

// The pieces of `first` and then those of `second` as one statement of the row of `first`;
// more than a statement holds do not compile.
constexpr StatementLayout Joined(StatementLayout first, const StatementLayout& second) {
    std::uint8_t free = 0;
    while (free < kMostPiecesInAStatement && first.pieces[free].kind != PieceKind::kNone) ++free;
    for (const Piece& piece : second.pieces) {
        if (piece.kind != PieceKind::kNone) first.pieces[free++] = piece;
    }
    return first;
}

// The pieces both renditions write alike: texts, glyphs, spaces and line ends. False for
// any other piece.
constexpr bool AppendCommonPiece(const Piece& piece, Statement& statement) {
    switch (piece.kind) {
        case PieceKind::kText:
            Append(statement, piece.text);
            return true;
        case PieceKind::kGlyphs:
            AppendRepeated(statement, piece.glyph, Width(piece.columns));
            return true;
        case PieceKind::kSpaces:
            AppendRepeated(statement, ' ', Width(piece.columns));
            return true;
        case PieceKind::kEndOfLine:
            Append(statement, kFileLineEnd);
            return true;
        default:
            return false;
    }
}

// Whether a statement stands where the table has got to: on the row being written, each of
// its pieces after the one before it, column by column from column 1, and each text as wide
// as its span; rows 1 to 22 end with the frame's right column; an item line stands in its own
// slot row; a line end closes its row and ends its statement. Moves `row` and `next_column`
// (0 once FooterText has made the columns its own) past it.
constexpr bool InPlace(const StatementLayout& statement, std::uint8_t& row,
                       std::uint16_t& next_column) {
    if (statement.row != row || statement.pieces[0].kind == PieceKind::kNone) return false;
    for (std::uint8_t i = 0; i < kMostPiecesInAStatement; ++i) {
        const Piece& piece = statement.pieces[i];
        if (piece.kind == PieceKind::kNone || piece.kind == PieceKind::kEscapes) continue;
        if (piece.kind == PieceKind::kEndOfLine) {
            if (row <= kBottomBorderRow && next_column != kRightBarColumn + 1) return false;
            if (i + 1 < kMostPiecesInAStatement && statement.pieces[i + 1].kind != PieceKind::kNone)
                return false;
            ++row;
            next_column = 1;
            continue;
        }
        if (next_column != 0 && piece.columns.first != next_column) return false;
        if (piece.kind == PieceKind::kText && LiteralLength(piece.text) != Width(piece.columns))
            return false;
        if (piece.kind == PieceKind::kSlotLine &&
            (piece.item_line >= kSlotRowCount || piece.item_line != row - kFirstSlotRow))
            return false;
        next_column = piece.kind == PieceKind::kFooter
                          ? 0
                          : static_cast<std::uint16_t>(piece.columns.last + 1);
    }
    return true;
}

// How many statements of a table, from the first, stand in place: `count` when the table is
// the whole screen, rows 1 to 24 in order, the last statement closing the footer row; else
// the index of the first statement out of place.
constexpr std::uint8_t StatementsInPlace(const StatementLayout* statements, std::uint8_t count) {
    std::uint8_t row = 1;
    std::uint16_t next_column = 1;
    for (std::uint8_t n = 0; n < count; ++n) {
        if (!InPlace(statements[n], row, next_column)) return n;
        if (n + 1 == count && row != kFooterRow + 1) return n;
    }
    return count;
}
