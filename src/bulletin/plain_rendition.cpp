#include "bulletin/framed_rows.h"
#include "bulletin/glyphs.h"
#include "bulletin/layout.h"
#include "bulletin/picture_cells.h"
#include "bulletin/rendition.h"

namespace {

// Each row is one statement, and each slot row three. The "─" run of row 1 starts right
// after the title; the figure's foot is one column further right than in the ANSI stream.
// clang-format off
constexpr StatementLayout kPlainStatements[] = {
    {1, {Spaces(kLeftMargin), Glyph(kLeftBarColumn, kGlyphTopLeft),
         Space(ColumnBefore(kTitleSpan)), Text(kTitleSpan, kTitle),
         Glyphs({ColumnAfter(kTitleSpan), kInside.last}, kGlyphHorizontal),
         Glyph(kRightBarColumn, kGlyphTopRight), LineEnd()}},
    EmptyRow(2),
    EmptyRow(3),
    kTopCaptionStatement,
    FramedPictureRow(5),
    FramedPictureRow(6),
    FramedPictureRow(7),
    FramedPictureRow(8),
    FramedPictureRow(9),
    FramedPictureRow(10),
    FramedPictureRow(11),
    kBottomCaptionStatement,
    FramedPictureRow(13),
    FramedPictureRow(14),
    SlotOpening(15), SlotItem(15), SlotClosing(15),
    SlotOpening(16), SlotItem(16), SlotClosing(16),
    SlotOpening(17), SlotItem(17), SlotClosing(17),
    FramedPictureRow(18),
    FramedPictureRow(19),
    FramedPictureRow(20),
    FramedPictureRow(21),
    Joined(kBottomBorderOpening, kBottomBorderClosing),
    {23, {Space(1), Picture({2, 24}), Spaces({25, kRightBarColumn}), LineEnd()}},
    {24, {Spaces(kFooterIndent), Footer(), LineEnd()}},
};
// clang-format on
static_assert(sizeof kPlainStatements / sizeof kPlainStatements[0] == kPlainStatementCount,
              "every statement has a check site of its own");

// Colours and escape sequences are the ANSI stream's alone; a skipped blank run is spaces.
// Nothing is carried from one piece to the next.
struct PlainEncoder {
    constexpr void Append(const Piece& piece, std::uint8_t row, Statement& statement) const {
        if (AppendCommonPiece(piece, statement)) return;
        if (piece.kind == PieceKind::kSkip) {
            AppendRepeated(statement, ' ', Width(piece.columns));
        } else if (piece.kind == PieceKind::kPictureCells) {
            for (std::uint16_t column = piece.columns.first; column <= piece.columns.last;
                 ++column) {
                AppendByte(statement, PlainPictureGlyph(row, static_cast<std::uint8_t>(column)));
            }
        }
    }
};

constexpr auto kCompiledPlain = Compile<PlainEncoder, kPlainStatements>();

}  // namespace

const RenditionView kPlainRendition = ViewOf(kCompiledPlain);

void WritePlainRendition(const FileObject& file, const BulletinContent& content) {
    WriteRendition(file, kPlainRendition, content, SitePlainStatement(1));
}
