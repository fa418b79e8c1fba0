#include "bulletin/ansi_encoding.h"
#include "bulletin/framed_rows.h"
#include "bulletin/glyphs.h"
#include "bulletin/layout.h"
#include "bulletin/rendition.h"

namespace {

// The fixed sequences of the stream that no SGR change produces: the clear on a black
// background, the first full attribute setting (nothing is known of what was in force
// before), the slot's cyan from reset attributes, and the closing reset after FooterText.
constexpr char kClearOnBlack[] = "\x1B[40m\x1B[2J";
constexpr char kFrameColourFromAnything[] = "\x1B[0;34m";
constexpr char kSlotColourFromReset[] = "\x1B[0;36m";
constexpr char kFooterClosing[] = " \x1B[0m";

constexpr StatementLayout AnsiSlotOpening(std::uint8_t row) {
    return Then(SlotOpening(row), Escapes(kSlotColourFromReset));
}

// Rows 7 to 9 and 22 go out in two statements each, row 8 split after column 59.
// clang-format off
constexpr StatementLayout kAnsiStatements[kAnsiStatementCount] = {
    {1, {Escapes(kClearOnBlack), Skip(kLeftMargin), Escapes(kFrameColourFromAnything),
         Glyph(kLeftBarColumn, kGlyphTopLeft, Colour::kFrame), Space(4),
         Text(kTitleSpan, kTitle, Colour::kDarkGrey), Space(39)}},
    {1, {Glyphs({40, 77}, kGlyphHorizontal, Colour::kFrame),
         Glyph(kRightBarColumn, kGlyphTopRight, Colour::kFrame), LineEnd()}},
    EmptyRow(2),
    EmptyRow(3),
    kTopCaptionRow,
    FramedPictureRow(5),
    FramedPictureRow(6),
    RowOpening(7, kInside),
    {7, {kRightBar, LineEnd()}},
    RowOpening(8, {4, 59}),
    {8, {Picture({60, 77}), kRightBar, LineEnd()}},
    RowOpening(9, kInside),
    {9, {kRightBar, LineEnd()}},
    FramedPictureRow(10),
    FramedPictureRow(11),
    kBottomCaptionRow,
    FramedPictureRow(13),
    FramedPictureRow(14),
    AnsiSlotOpening(15), SlotItem(15), SlotClosing(15),
    AnsiSlotOpening(16), SlotItem(16), SlotClosing(16),
    AnsiSlotOpening(17), SlotItem(17), SlotClosing(17),
    FramedPictureRow(18),
    FramedPictureRow(19),
    FramedPictureRow(20),
    FramedPictureRow(21),
    {22, {Spaces(kLeftMargin), Picture({3, 22}), Space(23),
          Glyphs(kBottomBorderRun, kGlyphHorizontal, Colour::kFrame), Space(39),
          Text(kCreditLineSpan, kCreditLine, Colour::kDarkGrey)}},
    {22, {Space(77), Glyph(kRightBarColumn, kGlyphBottomRight, Colour::kFrame), LineEnd()}},
    // The figure's foot, in the bright red that FooterText keeps.
    {23, {Picture({1, 23}, Colour::kFigure), LineEnd()}},
    {24, {Spaces(kFooterIndent), Footer(), Escapes(kFooterClosing), LineEnd()}},
};
// clang-format on

constexpr Attributes AttributesOf(Colour colour) {
    switch (colour) {
        case Colour::kFrame: return {kSgrBlue, kSgrBlack, false};
        case Colour::kDarkGrey: return {kSgrBlack, kSgrBlack, true};
        case Colour::kCaption: return {kSgrBlue, kSgrBlack, true};
        case Colour::kFigure: return {kSgrRed, kSgrBlack, true};
        case Colour::kInForce: break;
    }
    return kResetAttributes;
}

constexpr void AppendAnsiPiece(const Piece& piece, std::uint8_t row, AnsiState& state,
                               Statement& statement) {
    if (piece.colour != Colour::kInForce) {
        const Attributes colour = AttributesOf(piece.colour);
        AppendSgrChange(statement, state.attributes, colour);
        state.attributes = colour;
    }
    switch (piece.kind) {
        case PieceKind::kText: Append(statement, piece.text); break;
        case PieceKind::kGlyphs: AppendRepeated(statement, piece.glyph, Width(piece.columns)); break;
        case PieceKind::kSpaces: AppendRepeated(statement, ' ', Width(piece.columns)); break;
        case PieceKind::kSkip: AppendCursorForward(statement, Width(piece.columns)); break;
        case PieceKind::kPictureCells:
            AppendPictureSegment(statement, state, row, piece.columns.first, piece.columns.last);
            break;
        case PieceKind::kEscapes: AppendAnsiLiteral(statement, state, piece.text); break;
        case PieceKind::kEndOfLine: Append(statement, kLineEnd); break;
        case PieceKind::kNone:
        case PieceKind::kItemLine:
        case PieceKind::kFooter: break;
    }
}

constexpr auto kCompiledAnsi =
    Compile<AnsiState, kAnsiStatementCount, kAnsiStatements, AppendAnsiPiece>();

}  // namespace

const RenditionView kAnsiRendition = ViewOf(kCompiledAnsi);

void WriteAnsiRendition(const FileObject& file, const BulletinContent& content) {
    WriteRendition(file, kAnsiRendition, content, SiteAnsiStatement(1));
}
