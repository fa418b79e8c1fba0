#include "bulletin/ansi_encoding.h"
#include "bulletin/glyphs.h"
#include "bulletin/layout_texts.h"
#include "bulletin/rendition.h"

namespace {

// The item slot rows take three statements each, starting with statement 19 on row 15.
constexpr std::uint8_t kFirstSlotStatement = 19;

constexpr void AppendFrameRun(Statement& statement, std::uint16_t count) {
    AppendRepeated(statement, kGlyphHorizontal, count);
}

// "  │" in the blue left in force by the row above.
constexpr void AppendRowOpening(Statement& statement) {
    Append(statement, "  ");
    AppendByte(statement, kGlyphVertical);
}

// The right bar after the lettering's red of normal intensity, or after bright colours.
constexpr void AppendRightBar(Statement& statement, AnsiState& state, const char* sgr) {
    AppendAnsiLiteral(statement, state, sgr);
    AppendByte(statement, kGlyphVertical);
    Append(statement, kLineEnd);
}

constexpr void AppendPictureRow(Statement& statement, AnsiState& state, std::uint8_t row) {
    AppendRowOpening(statement);
    AppendPictureSegment(statement, state, row, 4, 77);
}

constexpr void BuildSlotStatement(std::uint8_t n, AnsiState& state, Statement& statement) {
    const std::uint8_t part = static_cast<std::uint8_t>((n - kFirstSlotStatement) % 3);
    const std::uint8_t row = static_cast<std::uint8_t>(15 + (n - kFirstSlotStatement) / 3);
    if (part == 0) {
        AppendRowOpening(statement);
        AppendPictureSegment(statement, state, row, 4, 38);
        AppendAnsiLiteral(statement, state, "  \x1B[0;36m");
    } else if (part == 2) {
        AppendAnsiLiteral(statement, state, "  \x1B[34m");
        AppendByte(statement, kGlyphVertical);
        Append(statement, kLineEnd);
    }
}

// The fixed bytes of statement n; the item lines and the footer are inserted when written.
constexpr void BuildAnsiFixed(std::uint8_t n, AnsiState& state, Statement& statement) {
    if (n >= kFirstSlotStatement && n < kFirstSlotStatement + 9) {
        BuildSlotStatement(n, state, statement);
        return;
    }
    switch (n) {
        case 1:
            AppendAnsiLiteral(statement, state, "\x1B[40m\x1B[2J\x1B[2C\x1B[0;34m");
            AppendByte(statement, kGlyphTopLeft);
            AppendAnsiLiteral(statement, state, " \x1B[1;30m");
            Append(statement, kTitle);
            Append(statement, " ");
            break;
        case 2:
            AppendAnsiLiteral(statement, state, "\x1B[0;34m");
            AppendFrameRun(statement, 38);
            AppendByte(statement, kGlyphTopRight);
            Append(statement, kLineEnd);
            break;
        case 3:
        case 4:
            AppendRowOpening(statement);
            Append(statement, "\x1B[74C");
            AppendByte(statement, kGlyphVertical);
            Append(statement, kLineEnd);
            break;
        case 5:
            AppendRowOpening(statement);
            AppendPictureSegment(statement, state, 4, 4, 52);
            AppendAnsiLiteral(statement, state, "\x1B[1;34m");
            Append(statement, kCaptionTop);
            Append(statement, "   ");
            AppendPictureSegment(statement, state, 4, 70, 77);
            AppendRightBar(statement, state, "\x1B[34m");
            break;
        case 6:
        case 7:
            AppendPictureRow(statement, state, static_cast<std::uint8_t>(n - 1));
            AppendRightBar(statement, state, "\x1B[34m");
            break;
        case 8:
            AppendPictureRow(statement, state, 7);
            break;
        case 10:
            AppendRowOpening(statement);
            AppendPictureSegment(statement, state, 8, 4, 59);
            break;
        case 11:
            AppendPictureSegment(statement, state, 8, 60, 77);
            AppendRightBar(statement, state, "\x1B[34m");
            break;
        case 12:
            AppendPictureRow(statement, state, 9);
            break;
        case 9:
        case 13:
            AppendRightBar(statement, state, "\x1B[34m");
            break;
        case 14:
        case 15:
            AppendPictureRow(statement, state, static_cast<std::uint8_t>(n - 4));
            AppendRightBar(statement, state, "\x1B[0;34m");
            break;
        case 16:
            AppendRowOpening(statement);
            AppendPictureSegment(statement, state, 12, 4, 56);
            AppendAnsiLiteral(statement, state, "\x1B[34;40m");
            Append(statement, kCaptionBottom);
            Append(statement, "\x1B[19C");
            AppendRightBar(statement, state, "\x1B[0;34m");
            break;
        case 17:
        case 18:
            AppendPictureRow(statement, state, static_cast<std::uint8_t>(n - 4));
            AppendRightBar(statement, state, "\x1B[0;34m");
            break;
        case 28:
        case 29:
        case 30:
        case 31:
            AppendPictureRow(statement, state, static_cast<std::uint8_t>(n - 10));
            AppendRightBar(statement, state, "\x1B[0;34m");
            break;
        case 32:
            Append(statement, "  ");
            AppendPictureSegment(statement, state, 22, 3, 22);
            AppendAnsiLiteral(statement, state, " \x1B[0;34m");
            AppendFrameRun(statement, 15);
            AppendAnsiLiteral(statement, state, " \x1B[1;30m");
            Append(statement, kCreditLine);
            break;
        case 33:
            AppendAnsiLiteral(statement, state, " \x1B[0;34m");
            AppendByte(statement, kGlyphBottomRight);
            Append(statement, kLineEnd);
            break;
        case 34:
            AppendAnsiLiteral(statement, state, "\x1B[1;31m");
            AppendPictureSegment(statement, state, 23, 1, 23);
            Append(statement, kLineEnd);
            break;
        case 35:
            AppendRepeated(statement, ' ', kFooterIndent);
            AppendAnsiLiteral(statement, state, " \x1B[0m");
            Append(statement, kLineEnd);
            break;
        default:
            break;
    }
}

constexpr Insertion AnsiInsertion(std::uint8_t n) {
    return SlotAndFooterInsertion(n, kFirstSlotStatement, kAnsiStatementCount, kFooterIndent);
}

constexpr auto kCompiledAnsi =
    Compile<AnsiState, kAnsiStatementCount, BuildAnsiFixed, AnsiInsertion>();

}  // namespace

const RenditionView kAnsiRendition = ViewOf(kCompiledAnsi);

void WriteAnsiRendition(const FileObject& file, const BulletinContent& content) {
    WriteRendition(file, kAnsiRendition, content, SiteAnsiStatement(1));
}
