// The check that holds a rendition's table to the screen: a table that leaves a gap, lets
// two pieces share a column, puts a text in a span of another width or a row out of place
// must not compile, so the check must tell each of them from a whole screen.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "bulletin/framed_rows.h"

namespace {

// Every row of the screen, with the slot rows and the footer row as the renditions have them.
std::vector<StatementLayout> WholeScreen() {
    std::vector<StatementLayout> table;
    table.push_back(
        {1, {Spaces(kLeftMargin), Glyphs({kLeftBarColumn, kRightBarColumn}, '-'), LineEnd()}});
    for (std::uint8_t row = 2; row < kBottomBorderRow; ++row) {
        if (row < kFirstSlotRow || row >= kFirstSlotRow + kSlotRowCount) {
            table.push_back(row == kTopCaptionRow ? kTopCaptionStatement : FramedPictureRow(row));
            continue;
        }
        table.push_back(SlotOpening(row));
        table.push_back(SlotItem(row));
        table.push_back(SlotClosing(row));
    }
    table.push_back(kBottomBorderOpening);
    table.push_back(kBottomBorderClosing);
    table.push_back({23, {Picture({1, 23}), LineEnd()}});
    table.push_back({kFooterRow, {Spaces(kFooterIndent), Footer(), LineEnd()}});
    return table;
}

bool Covers(const std::vector<StatementLayout>& table) {
    return CoversTheScreen(table.data(), static_cast<std::uint8_t>(table.size()));
}

// The first statement of `row`, or with `kind` as its first piece.
StatementLayout& StatementOf(std::vector<StatementLayout>& table, std::uint8_t row,
                             PieceKind kind = PieceKind::kNone) {
    std::size_t n = 0;
    while (table[n].row != row || (kind != PieceKind::kNone && table[n].pieces[0].kind != kind))
        ++n;
    return table[n];
}

TEST(StatementTable, WholeScreenPassesAndEveryFlawIsFound) {
    ASSERT_TRUE(Covers(WholeScreen()));
    const struct {
        const char* flaw;
        std::function<void(std::vector<StatementLayout>&)> make;
    } cases[] = {
        {"a gap between two pieces",
         [](auto& table) {
             StatementOf(table, 5).pieces[2] = Picture({5, 77});
         }},
        {"two pieces in one column",
         [](auto& table) {
             StatementOf(table, 5).pieces[2] = Picture({3, 77});
         }},
        {"a row short of the right bar",
         [](auto& table) {
             StatementOf(table, 6).pieces[2] = Picture({4, 76});
             StatementOf(table, 6).pieces[3] = Glyph(77, '|');
         }},
        {"a text wider than its span",
         [](auto& table) {
             StatementOf(table, 4).pieces[3] = Text(kTopCaptionSpan, "YOU MIGHT BE AN");
         }},
        {"a text narrower than its span",
         [](auto& table) {
             StatementOf(table, 4).pieces[3] = Text(kTopCaptionSpan, "YOU MIGHT BE");
         }},
        {"an item line in another slot row",
         [](auto& table) { StatementOf(table, 16, PieceKind::kSlotLine).pieces[0] = SlotLine(0); }},
        {"an item line past the third",
         [](auto& table) {
             StatementOf(table, 18) = {
                 18,
                 {Spaces(kLeftMargin), kLeftBar, Picture({4, 40}), SlotLine(3),
                  Spaces(kSlotTrailingBlanks), kRightBar, LineEnd()}};
         }},
        {"a sequence after the line end, in the next row's place",
         [](auto& table) { StatementOf(table, 2).pieces[5] = Escapes("\x1B[0m"); }},
        {"a row without its line end",
         [](auto& table) { StatementOf(table, 23).pieces[1] = Piece{}; }},
        {"rows out of order",
         [](auto& table) { std::swap(StatementOf(table, 5), StatementOf(table, 6)); }},
        {"a statement without pieces",
         [](auto& table) {
             table.insert(table.begin() + 1, StatementLayout{2, {}});
         }},
        {"the footer row missing", [](auto& table) { table.pop_back(); }},
    };
    for (const auto& c : cases) {
        auto table = WholeScreen();
        c.make(table);
        EXPECT_FALSE(Covers(table)) << c.flaw;
    }
}

}  // namespace
