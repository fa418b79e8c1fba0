#include "bulletin/glyphs.h"
#include "bulletin/layout_texts.h"
#include "bulletin/picture_cells.h"
#include "bulletin/rendition.h"

namespace {

constexpr std::uint8_t kFirstSlotStatement = 15;

// The plain rendition carries nothing from one statement to the next.
struct PlainState {};

constexpr void AppendPlainPicture(Statement& statement, std::uint8_t row, std::uint8_t first,
                                  std::uint8_t last) {
    for (std::uint16_t column = first; column <= last; ++column) {
        AppendByte(statement, PlainPictureGlyph(row, static_cast<std::uint8_t>(column)));
    }
}

constexpr void AppendRowOpening(Statement& statement) {
    Append(statement, "  ");
    AppendByte(statement, kGlyphVertical);
}

constexpr void AppendRowClosing(Statement& statement) {
    AppendByte(statement, kGlyphVertical);
    Append(statement, kLineEnd);
}

constexpr void AppendPictureRow(Statement& statement, std::uint8_t row) {
    AppendRowOpening(statement);
    AppendPlainPicture(statement, row, 4, 77);
    AppendRowClosing(statement);
}

// The fixed bytes of statement n; the item lines and the footer are inserted when written.
constexpr void BuildPlainFixed(std::uint8_t n, PlainState&, Statement& statement) {
    if (n >= kFirstSlotStatement && n < kFirstSlotStatement + 9) {
        const std::uint8_t slot = static_cast<std::uint8_t>((n - kFirstSlotStatement) / 3);
        const std::uint8_t part = static_cast<std::uint8_t>((n - kFirstSlotStatement) % 3);
        if (part == 0) {
            AppendRowOpening(statement);
            AppendPlainPicture(statement, static_cast<std::uint8_t>(15 + slot), 4, 38);
            Append(statement, "  ");
        } else if (part == 2) {
            Append(statement, "  ");
            AppendRowClosing(statement);
        }
        return;
    }
    if ((n >= 5 && n <= 11) || n == 13 || n == 14 || (n >= 24 && n <= 27)) {
        // Rows 5 to 11, 13 and 14 have the statement of their own number; rows 18 to 21
        // follow the nine slot statements.
        AppendPictureRow(statement, static_cast<std::uint8_t>(n <= 14 ? n : n - 6));
        return;
    }
    switch (n) {
        case 1:
            Append(statement, "  ");
            AppendByte(statement, kGlyphTopLeft);
            Append(statement, " ");
            Append(statement, kTitle);
            AppendRepeated(statement, kGlyphHorizontal, 39);
            AppendByte(statement, kGlyphTopRight);
            Append(statement, kLineEnd);
            break;
        case 2:
        case 3:
            AppendRowOpening(statement);
            AppendRepeated(statement, ' ', 74);
            AppendRowClosing(statement);
            break;
        case 4:
            AppendRowOpening(statement);
            AppendPlainPicture(statement, 4, 4, 52);
            Append(statement, kCaptionTop);
            Append(statement, "   ");
            AppendPlainPicture(statement, 4, 70, 77);
            AppendRowClosing(statement);
            break;
        case 12:
            AppendRowOpening(statement);
            AppendPlainPicture(statement, 12, 4, 56);
            Append(statement, kCaptionBottom);
            AppendRepeated(statement, ' ', 19);
            AppendRowClosing(statement);
            break;
        case 28:
            Append(statement, "  ");
            AppendPlainPicture(statement, 22, 3, 22);
            Append(statement, " ");
            AppendRepeated(statement, kGlyphHorizontal, 15);
            Append(statement, " ");
            Append(statement, kCreditLine);
            Append(statement, " ");
            AppendByte(statement, kGlyphBottomRight);
            Append(statement, kLineEnd);
            break;
        case 29:
            Append(statement, " ");
            AppendPlainPicture(statement, 23, 2, 24);
            AppendRepeated(statement, ' ', 54);
            Append(statement, kLineEnd);
            break;
        case 30:
            AppendRepeated(statement, ' ', kFooterIndent);
            Append(statement, kLineEnd);
            break;
        default:
            break;
    }
}

constexpr Insertion PlainInsertion(std::uint8_t n) {
    return SlotAndFooterInsertion(n, kFirstSlotStatement, kPlainStatementCount, kFooterIndent);
}

constexpr auto kCompiledPlain =
    Compile<PlainState, kPlainStatementCount, BuildPlainFixed, PlainInsertion>();

}  // namespace

const RenditionView kPlainRendition = ViewOf(kCompiledPlain);

void WritePlainRendition(const FileObject& file, const BulletinContent& content) {
    WriteRendition(file, kPlainRendition, content, SitePlainStatement(1));
}
