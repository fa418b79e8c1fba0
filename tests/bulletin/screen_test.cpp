// The renditions as a terminal shows them: the ANSI file decoded into cells equals the plain
// file's cells except where colour does the drawing, and every element has its colour.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "bulletin/picture.h"
#include "bulletin/picture_cells.h"
#include "bulletin/render.h"
#include "support/terminal.h"

namespace {

// Item lines as the calendar holds them: 35 characters each.
const DailyItem kItem = render::Item("You name your children after your  ",
                                     "favourite message bases.           ", std::string(35, ' '));
const std::string kFooter = "Open 24 hours";

support::Screen Decode(const std::string& cp437) {
    return support::DecodeScreen(support::Cp437ToUtf8(cp437));
}

char32_t Unicode(char cp437) {
    const std::string utf8 = support::Cp437ToUtf8(std::string(1, cp437));
    return support::DecodeScreen(utf8).at(1, 1).ch;
}

bool IsBlackBackground(int bg) {
    return bg == -1 || bg == kSgrBlack;
}

bool IsLettering(int row, int column) {
    return row <= 9 && column >= 33;
}

// The ANSI cells that differ from the plain ones, as (column, row).
std::set<std::pair<int, int>> ExpectedDifferences() {
    std::set<std::pair<int, int>> cells = {{39, 1}, {23, 12}, {24, 12}, {23, 13}, {24, 13}};
    for (int column = 1; column <= 24; ++column) cells.insert({column, 23});
    for (int row = 1; row <= kPictureRows; ++row) {
        for (int column = 1; column <= kPictureColumns; ++column) {
            if (kPicture[row - 1].colours[column - 1] == 'x') cells.insert({column, row});
        }
    }
    return cells;
}

TEST(Screens, AnsiCellsEqualPlainCellsExceptWhereColourDraws) {
    const support::Screen ansi = Decode(render::Ansi(kItem, render::Footer(kFooter)));
    const support::Screen plain = Decode(render::Plain(kItem, render::Footer(kFooter)));
    const auto differences = ExpectedDifferences();
    for (int row = 1; row <= 24; ++row) {
        for (int column = 1; column <= 80; ++column) {
            if (differences.count({column, row})) continue;
            EXPECT_EQ(ansi.at(column, row).ch, plain.at(column, row).ch)
                << "cell " << column << "," << row;
        }
    }
    // Row 23: the plain figure stands one column further right.
    for (int column = 1; column <= 23; ++column) {
        EXPECT_EQ(ansi.at(column, 23).ch, plain.at(column + 1, 23).ch)
            << "row 23 column " << column;
    }
    EXPECT_EQ(plain.at(1, 23).ch, U' ');
    EXPECT_EQ(ansi.at(39, 1).ch, U' ');
    EXPECT_EQ(plain.at(39, 1).ch, U'\u2500');
    for (int row : {12, 13}) {
        EXPECT_EQ(plain.at(23, row).ch, U'\u2588');
        EXPECT_EQ(plain.at(24, row).ch, U'\u258C');
        EXPECT_EQ(ansi.at(23, row).bg, kSgrBlue) << "the blue cell shows its background";
        EXPECT_TRUE(IsBlackBackground(ansi.at(24, row).bg));
    }
    for (const auto& [column, row] : differences) {
        if (row > kPictureRows || kPicture[row - 1].colours[column - 1] != 'x') continue;
        EXPECT_EQ(ansi.at(column, row).ch, U'\u2500');
        EXPECT_EQ(ansi.at(column, row).bg, kSgrRed);
        EXPECT_EQ(plain.at(column, row).ch, U'\u2588');
    }
}

TEST(Screens, PictureCellsShowTheirGlyphAndColour) {
    const support::Screen ansi = Decode(render::Ansi(kItem, render::Footer(kFooter)));
    for (std::uint8_t row = 1; row <= kPictureRows; ++row) {
        for (std::uint8_t column = 1; column <= 78; ++column) {
            const AnsiCell cell = AnsiPictureCell(row, column);
            if (!cell.visible) continue;
            const support::Cell& shown = ansi.at(column, row);
            const std::string where = std::to_string(column) + "," + std::to_string(row);
            EXPECT_EQ(shown.ch, Unicode(cell.glyph)) << where;
            EXPECT_EQ(shown.bold, cell.attributes.bold) << where;
            if (cell.glyph != ' ') {
                EXPECT_EQ(shown.fg, cell.attributes.foreground) << where;
            }
            if (cell.attributes.background == kSgrBlack) {
                EXPECT_TRUE(IsBlackBackground(shown.bg)) << where;
            } else {
                EXPECT_EQ(shown.bg, cell.attributes.background) << where;
            }
        }
    }
}

TEST(Screens, FixedElementsHaveTheirColours) {
    const support::Screen ansi = Decode(render::Ansi(kItem, render::Footer(kFooter)));
    struct Span {
        const char* what;
        int row, first, last, fg;
        bool bold;
    };
    std::vector<Span> spans = {
        {"top border", 1, 3, 3, kSgrBlue, false}, {"top run", 1, 40, 78, kSgrBlue, false},
        {"title", 1, 5, 38, kSgrBlack, true},     {"bottom run", 22, 24, 38, kSgrBlue, false},
        {"corner", 22, 78, 78, kSgrBlue, false},  {"credit", 22, 40, 76, kSgrBlack, true},
        {"caption", 4, 53, 66, kSgrBlue, true},   {"caption", 12, 57, 58, kSgrBlue, true},
        {"footer", 24, 32, 44, kSgrRed, true},
    };
    for (int row = 2; row <= 21; ++row) {
        spans.push_back({"left bar", row, 3, 3, kSgrBlue, false});
        spans.push_back({"right bar", row, 78, 78, kSgrBlue, false});
    }
    for (int row = 15; row <= 16; ++row) spans.push_back({"item", row, 41, 64, kSgrCyan, false});
    for (const Span& span : spans) {
        for (int column = span.first; column <= span.last; ++column) {
            const support::Cell& cell = ansi.at(column, span.row);
            if (cell.ch == U' ') continue;
            const std::string where = std::string(span.what) + " " + std::to_string(column) + "," +
                                      std::to_string(span.row);
            EXPECT_EQ(cell.fg, span.fg) << where;
            EXPECT_EQ(cell.bold, span.bold) << where;
            EXPECT_TRUE(IsBlackBackground(cell.bg)) << where;
        }
    }
}

// Where the picture may draw: the first and last cell of each part, row by row.
struct Extent {
    int row, figure_first, figure_last, lettering_first, lettering_last;
};
constexpr Extent kExtents[] = {
    {4, 10, 17, 49, 71}, {5, 8, 29, 33, 74},  {6, 9, 30, 33, 75}, {7, 9, 30, 33, 74},
    {8, 10, 29, 33, 76}, {9, 11, 28, 33, 75}, {10, 13, 28, 0, 0}, {11, 12, 24, 0, 0},
    {12, 12, 23, 0, 0},  {13, 12, 36, 0, 0},  {14, 11, 38, 0, 0}, {15, 11, 38, 0, 0},
    {16, 10, 38, 0, 0},  {17, 9, 38, 0, 0},   {18, 8, 38, 0, 0},  {19, 8, 38, 0, 0},
    {20, 8, 35, 0, 0},   {21, 6, 20, 0, 0},   {22, 3, 22, 0, 0},  {23, 1, 23, 0, 0},
};

// 48 footer characters fit on the last row of an 80x25 screen, from column 32 on, with the
// bulletin's top row still in place; a 49th wraps the row and scrolls the title off.
TEST(Screens, FortyEightFooterCharactersFitOnTheLastRow) {
    const std::string title = "Corvathjester programmed by Quorly";
    for (const std::size_t length : {std::size_t{48}, std::size_t{49}}) {
        SCOPED_TRACE(std::to_string(length) + " footer characters");
        const std::string footer(length, 'F');
        const support::Screen ansi = Decode(render::Ansi(kItem, render::Footer(footer)));
        const bool fits = length <= 48;
        EXPECT_EQ(ansi.row_text(1).find(title) != std::string::npos, fits);
        EXPECT_EQ(ansi.row_text(24) == std::string(31, ' ') + footer + " ", fits)
            << ansi.row_text(24);
    }
}

TEST(Picture, CellsLieExactlyWithinTheirColumns) {
    for (int row = 1; row <= 3; ++row) {
        for (std::uint8_t column = 1; column <= 80; ++column) {
            EXPECT_FALSE(AnsiPictureCell(static_cast<std::uint8_t>(row), column).visible);
        }
    }
    for (const Extent& extent : kExtents) {
        int figure_first = 0, figure_last = 0, lettering_first = 0, lettering_last = 0;
        for (int column = 1; column <= 80; ++column) {
            if (!AnsiPictureCell(static_cast<std::uint8_t>(extent.row),
                                 static_cast<std::uint8_t>(column))
                     .visible)
                continue;
            int& first = IsLettering(extent.row, column) ? lettering_first : figure_first;
            int& last = IsLettering(extent.row, column) ? lettering_last : figure_last;
            if (first == 0) first = column;
            last = column;
        }
        EXPECT_EQ(figure_first, extent.figure_first) << "row " << extent.row;
        EXPECT_EQ(figure_last, extent.figure_last) << "row " << extent.row;
        EXPECT_EQ(lettering_first, extent.lettering_first) << "row " << extent.row;
        EXPECT_EQ(lettering_last, extent.lettering_last) << "row " << extent.row;
    }
    // Row 4 holds only two pieces of two cells.
    for (int column = 33; column <= 76; ++column) {
        const bool piece = column == 49 || column == 50 || column == 70 || column == 71;
        EXPECT_EQ(AnsiPictureCell(4, static_cast<std::uint8_t>(column)).visible, piece)
            << "row 4 column " << column;
    }
}

// In the plain file every glyph outside the fixed elements must be a picture cell in its
// columns; plain row 12 reaches column 24, plain row 23 runs from 2 to 24.
TEST(Picture, PlainGlyphsStayWithinThePictureColumns) {
    const support::Screen plain = Decode(render::Plain(kItem, render::Footer(kFooter)));
    for (const Extent& extent : kExtents) {
        const int shift = extent.row == 23 ? 1 : 0;
        const int figure_last = extent.figure_last + shift + (extent.row == 12 ? 1 : 0);
        for (int column = 4; column <= 77; ++column) {
            if (plain.at(column, extent.row).ch == U' ') continue;
            const bool in_figure = column >= extent.figure_first + shift && column <= figure_last;
            const bool in_lettering = extent.lettering_first != 0 &&
                                      column >= extent.lettering_first &&
                                      column <= extent.lettering_last;
            const bool fixed =
                (extent.row == 4 && column >= 53 && column <= 66) ||
                (extent.row == 12 && (column == 57 || column == 58)) ||
                (extent.row >= 15 && extent.row <= 17 && column >= 41 && column <= 75) ||
                (extent.row == 22 && column >= 24);
            EXPECT_TRUE(in_figure || in_lettering || fixed)
                << "plain cell " << column << "," << extent.row;
        }
    }
}

TEST(Picture, DrawsWithTheColoursOfTheScheme) {
    int hidden = 0, red_background = 0, blue = 0;
    for (int row = 1; row <= kPictureRows; ++row) {
        for (int column = 1; column <= kPictureColumns; ++column) {
            const char colour = kPicture[row - 1].colours[column - 1];
            const char glyph = kPicture[row - 1].glyphs[column - 1];
            const std::string where = std::to_string(column) + "," + std::to_string(row);
            if (glyph == ' ' && colour != 'w') continue;
            if (IsLettering(row, column)) {
                EXPECT_TRUE(colour == 'r' || colour == 'x') << where;
            } else {
                EXPECT_NE(std::string("RWwbgk").find(colour), std::string::npos) << where;
            }
            if (colour == 'W') {
                EXPECT_TRUE(row >= 7 && row <= 15) << where;
            }
            if (colour == 'w') {
                EXPECT_TRUE(row >= 11 && row <= 14) << where;
            }
            if (colour == 'b') {
                EXPECT_TRUE(row >= 12 && row <= 15) << where;
            }
            if (colour == 'g') {
                EXPECT_TRUE(row >= 15 && row <= 18 && (glyph == ':' || glyph == '$')) << where;
            }
            if (colour == 'x') {
                EXPECT_TRUE(row == 8 && glyph == '-') << where;
            }
            if (row == 23) {
                EXPECT_EQ(colour, 'R') << where;
            }
            hidden += colour == 'k';
            red_background += colour == 'x';
            blue += colour == 'w';
            if (colour == 'k') {
                EXPECT_EQ(row, 11) << where;
            }
        }
    }
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(red_background, 4);
    EXPECT_GT(blue, 0);
    for (int row : {12, 13}) {
        EXPECT_EQ(kPicture[row - 1].glyphs[22], ' ');
        EXPECT_EQ(kPicture[row - 1].colours[22], 'w');
        EXPECT_EQ(kPicture[row - 1].glyphs[23], ' ');
    }
}

}  // namespace
