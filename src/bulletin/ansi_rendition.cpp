#include "bulletin/ansi_encoding.h"
#include "bulletin/framed_rows.h"
#include "bulletin/glyphs.h"
#include "bulletin/layout.h"
#include "bulletin/rendition.h"

namespace {

// The fixed sequences of the stream that no SGR change produces: the clear on a black
// background, the slot's cyan from reset attributes, and the closing reset after FooterText.
constexpr char kClearOnBlack[] = "\x1B[40m\x1B[2J";
constexpr char kSlotColourFromReset[] = "\x1B[0;36m";
constexpr char kFooterClosing[] = " \x1B[0m";

constexpr StatementLayout AnsiSlotOpening(std::uint8_t row) {
    return Joined(SlotOpening(row), {row, {Escapes(kSlotColourFromReset)}});
}

// Rows 7 to 9 and 22 go out in two statements each, row 8 split after column 59. The first
// glyph's frame colour is stated in full: nothing is known of what was in force before.
// clang-format off
constexpr StatementLayout kAnsiStatements[] = {
    {1, {Escapes(kClearOnBlack), Skip(kLeftMargin),
         Glyph(kLeftBarColumn, kGlyphTopLeft, Colour::kFrame), Space(ColumnBefore(kTitleSpan)),
         Text(kTitleSpan, kTitle, Colour::kByline), Space(ColumnAfter(kTitleSpan))}},
    {1, {Glyphs({ColumnAfter(kTitleSpan) + 1, kInside.last}, kGlyphHorizontal, Colour::kFrame),
         Glyph(kRightBarColumn, kGlyphTopRight, Colour::kFrame), LineEnd()}},
    EmptyRow(2),
    EmptyRow(3),
    kTopCaptionStatement,
    FramedPictureRow(5),
    FramedPictureRow(6),
    RowOpening(7, kInside),
    {7, {kRightBar, LineEnd()}},
    RowOpening(8, {kInside.first, 59}),
    {8, {Picture({60, kInside.last}), kRightBar, LineEnd()}},
    RowOpening(9, kInside),
    {9, {kRightBar, LineEnd()}},
    FramedPictureRow(10),
    FramedPictureRow(11),
    kBottomCaptionStatement,
    FramedPictureRow(13),
    FramedPictureRow(14),
    AnsiSlotOpening(15), SlotItem(15), SlotClosing(15),
    AnsiSlotOpening(16), SlotItem(16), SlotClosing(16),
    AnsiSlotOpening(17), SlotItem(17), SlotClosing(17),
    FramedPictureRow(18),
    FramedPictureRow(19),
    FramedPictureRow(20),
    FramedPictureRow(21),
    kBottomBorderOpening,
    kBottomBorderClosing,
    // The figure's foot, in the bright red that FooterText keeps.
    {23, {Picture({1, 23}, Colour::kFigure), LineEnd()}},
    {24, {Spaces(kFooterIndent), Footer(), Escapes(kFooterClosing), LineEnd()}},
};
// clang-format on
static_assert(sizeof kAnsiStatements / sizeof kAnsiStatements[0] == kAnsiStatementCount,
              "every statement has a check site of its own");

// The colours of the pieces, as the stream sets them.
constexpr Attributes AttributesOf(Colour colour) {
    switch (colour) {
        case Colour::kFrame:
            return {kSgrBlue, kSgrBlack, false};
        case Colour::kByline:
            return {kSgrBlack, kSgrBlack, true};
        case Colour::kCaption:
            return {kSgrBlue, kSgrBlack, true};
        case Colour::kFigure:
            return {kSgrRed, kSgrBlack, true};
        case Colour::kUnchanged:
            break;
    }
    return kResetAttributes;
}

// Each piece in its colour, by the SGR change rule from what the stream has put in force.
struct AnsiEncoder {
    Attributes in_force = kAnythingInForce;

    constexpr void Append(const Piece& piece, std::uint8_t row, Statement& statement) {
        if (piece.colour != Colour::kUnchanged)
            ChangeTo(statement, in_force, AttributesOf(piece.colour));
        if (AppendCommonPiece(piece, statement)) return;
        if (piece.kind == PieceKind::kSkip) {
            AppendCursorForward(statement, Width(piece.columns));
        } else if (piece.kind == PieceKind::kPictureCells) {
            AppendPictureSegment(statement, in_force, row, piece.columns.first, piece.columns.last);
        } else if (piece.kind == PieceKind::kEscapes) {
            AppendAnsiLiteral(statement, in_force, piece.text);
        }
    }
};

constexpr auto kCompiledAnsi = Compile<AnsiEncoder, kAnsiStatements>();

}  // namespace

const RenditionView kAnsiRendition = ViewOf(kCompiledAnsi);

void WriteAnsiRendition(const FileObject& file, const BulletinContent& content) {
    WriteRendition(file, kAnsiRendition, content, SiteAnsiStatement(1));
}
