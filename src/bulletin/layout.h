#pragma once
#include <cstdint>

// The bulletin's screen as a viewer shows it: rows 1 to 24 from the top, columns from 1 at
// the left. Where the fixed elements stand, and the texts both renditions place there.

// Columns `first` to `last` of one row.
struct ColumnSpan {
    std::uint8_t first;
    std::uint8_t last;
};

constexpr std::uint16_t Width(ColumnSpan span) {
    return static_cast<std::uint16_t>(span.last - span.first + 1);
}
constexpr std::uint8_t ColumnBefore(ColumnSpan span) {
    return static_cast<std::uint8_t>(span.first - 1);
}
constexpr std::uint8_t ColumnAfter(ColumnSpan span) {
    return static_cast<std::uint8_t>(span.last + 1);
}

// Every row but the footer row opens with two blanks; the frame's side bars stand in
// columns 3 and 78 of rows 2 to 21, its corners in the same columns of rows 1 and 22.
constexpr ColumnSpan kLeftMargin = {1, 2};
constexpr std::uint8_t kLeftBarColumn = 3;
constexpr std::uint8_t kRightBarColumn = 78;
constexpr ColumnSpan kInside = {4, 77};

// The top border: the title after "┌" and one blank.
constexpr ColumnSpan kTitleSpan = {5, 38};
// The bottom border: a run of "─", one blank, the credit line and one blank before "┘".
constexpr ColumnSpan kBottomBorderRun = {24, 38};
constexpr ColumnSpan kCreditLineSpan = {40, 76};

// The captions, on rows 4 and 12; the lettering's last piece of row 4 follows the three
// blanks after the top one.
constexpr std::uint8_t kTopCaptionRow = 4;
constexpr std::uint8_t kBottomCaptionRow = 12;
constexpr ColumnSpan kTopCaptionSpan = {53, 66};
constexpr ColumnSpan kTopCaptionBlanks = {67, 69};
constexpr ColumnSpan kBottomCaptionSpan = {57, 58};

// The item slot: columns 41 to 75 of rows 15, 16 and 17 hold lines 1, 2 and 3 of the item,
// two blanks either side of it.
constexpr std::uint8_t kFirstSlotRow = 15;
constexpr std::uint8_t kSlotRowCount = 3;
constexpr ColumnSpan kSlotLeadingBlanks = {39, 40};
constexpr ColumnSpan kItemSlot = {41, 75};
constexpr ColumnSpan kSlotTrailingBlanks = {76, 77};

// The last row of the frame, and the footer row: FooterText after 31 blanks.
constexpr std::uint8_t kBottomBorderRow = 22;
constexpr std::uint8_t kFooterRow = 24;
constexpr ColumnSpan kFooterIndent = {1, 31};

// The fixed texts.
constexpr char kTitle[] = "Corvathjester programmed by Quorly";
constexpr char kCreditLine[] = "Based on the comedy of Tavin Marrowby";
constexpr char kCaptionTop[] = "YOU MIGHT BE A";
constexpr char kCaptionBottom[] = "IF";
