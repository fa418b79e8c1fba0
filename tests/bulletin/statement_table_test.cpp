// The check that holds a rendition's table to the screen: a table that leaves a gap, lets
// two pieces share a column, puts a text in a span of another width or a row out of place
// must not compile, so the check must tell each of them from a whole screen, and name the
// statement where the table first goes wrong.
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

std::size_t InPlace(const std::vector<StatementLayout>& table) {
    return StatementsInPlace(table.data(), static_cast<std::uint8_t>(table.size()));
}

// The index of the first statement of `row`, or of the one with `kind` as its first piece.
std::size_t IndexOf(const std::vector<StatementLayout>& table, std::uint8_t row,
                    PieceKind kind = PieceKind::kNone) {
    std::size_t n = 0;
    while (table[n].row != row || (kind != PieceKind::kNone && table[n].pieces[0].kind != kind))
        ++n;
    return n;
}

TEST(StatementTable, WholeScreenPassesAndEveryFlawIsFoundWhereItIs) {
    ASSERT_EQ(InPlace(WholeScreen()), WholeScreen().size());
    // Each flaw returns the index of the statement the check must name.
    const struct {
        const char* flaw;
        std::function<std::size_t(std::vector<StatementLayout>&)> make;
    } cases[] = {
        {"a gap between two pieces",
         [](auto& table) {
             const std::size_t n = IndexOf(table, 5);
             table[n].pieces[2] = Picture({5, 77});
             return n;
         }},
        {"two pieces in one column",
         [](auto& table) {
             const std::size_t n = IndexOf(table, 5);
             table[n].pieces[2] = Picture({3, 77});
             return n;
         }},
        {"a row short of the right bar",
         [](auto& table) {
             const std::size_t n = IndexOf(table, 6);
             table[n].pieces[2] = Picture({4, 76});
             table[n].pieces[3] = Glyph(77, '|');
             return n;
         }},
        {"a text wider than its span",
         [](auto& table) {
             const std::size_t n = IndexOf(table, 4);
             table[n].pieces[3] = Text(kTopCaptionSpan, "YOU MIGHT BE AN");
             return n;
         }},
        {"a text narrower than its span",
         [](auto& table) {
             const std::size_t n = IndexOf(table, 4);
             table[n].pieces[3] = Text(kTopCaptionSpan, "YOU MIGHT BE");
             return n;
         }},
        {"an item line in another slot row",
         [](auto& table) {
             const std::size_t n = IndexOf(table, 16, PieceKind::kSlotLine);
             table[n].pieces[0] = SlotLine(0);
             return n;
         }},
        {"an item line past the third",
         [](auto& table) {
             const std::size_t n = IndexOf(table, 18);
             table[n] = {18,
                         {Spaces(kLeftMargin), kLeftBar, Picture({4, 40}), SlotLine(3),
                          Spaces(kSlotTrailingBlanks), kRightBar, LineEnd()}};
             return n;
         }},
        {"a sequence after the line end, in the next row's place",
         [](auto& table) {
             const std::size_t n = IndexOf(table, 2);
             table[n].pieces[5] = Escapes("\x1B[0m");
             return n;
         }},
        // The row goes on into the next statement, which then stands in the wrong row.
        {"a row without its line end",
         [](auto& table) {
             const std::size_t n = IndexOf(table, 23);
             table[n].pieces[1] = Piece{};
             return n + 1;
         }},
        {"rows out of order",
         [](auto& table) {
             const std::size_t n = IndexOf(table, 5);
             std::swap(table[n], table[n + 1]);
             return n;
         }},
        {"a statement without pieces",
         [](auto& table) {
             table.insert(table.begin() + 1, StatementLayout{2, {}});
             return std::size_t{1};
         }},
        {"the footer row missing",
         [](auto& table) {
             table.pop_back();
             return table.size() - 1;
         }},
        {"a row after the footer row",
         [](auto& table) {
             table.push_back({kFooterRow, {Spaces(kFooterIndent), LineEnd()}});
             return table.size() - 1;
         }},
    };
    for (const auto& c : cases) {
        auto table = WholeScreen();
        const std::size_t flawed = c.make(table);
        EXPECT_EQ(InPlace(table), flawed) << c.flaw;
    }
}

}  // namespace
