#pragma once
#include <cstdint>

#include "bulletin/statement.h"
#include "bulletin/statement_layout.h"
#include "calendar/item_calendar.h"
#include "shared/check_sites.h"
#include "shared/configuration_values.h"
#include "shared/file_object.h"

// What a rendition reads besides the picture.
struct BulletinContent {
    const DailyItem* item;
    const FooterTextValue* footer;
};

// The variable text a statement takes, and where in its fixed bytes it goes.
enum class Inserted : std::uint8_t { kNothing, kItemLine, kFooter };

struct Insertion {
    Inserted what;
    std::uint8_t item_line;  // kItemLine: 0, 1 or 2
    std::uint16_t at;
};

// Everything of a rendition but the item and the footer is fixed, so its statements are
// encoded while the program is compiled: one byte run per statement, in order.
template <std::uint16_t Capacity, std::uint8_t Count>
struct CompiledRendition {
    std::uint16_t start[Count + 1];
    Insertion insertions[Count];
    char bytes[Capacity];
};

// A compiled rendition of either kind, as the writer walks it.
struct RenditionView {
    const std::uint16_t* start;
    const Insertion* insertions;
    const char* bytes;
    std::uint8_t count;
};

template <std::uint16_t Capacity, std::uint8_t Count>
constexpr RenditionView ViewOf(const CompiledRendition<Capacity, Count>& compiled) {
    return {compiled.start, compiled.insertions, compiled.bytes, Count};
}

// A rendition's encoder turns a table's pieces into bytes, one after another through the
// whole table: `encoder.Append(piece, row, statement)`, carrying from one piece to the next
// whatever the rendition keeps in force. The item line and FooterText it never sees: their
// place is noted instead.
template <typename Encoder>
constexpr Insertion BuildFixed(const StatementLayout& layout, Encoder& encoder,
                               Statement& statement) {
    Insertion insertion = {Inserted::kNothing, 0, 0};
    for (const Piece& piece : layout.pieces) {
        if (piece.kind == PieceKind::kSlotLine) {
            insertion = {Inserted::kItemLine, piece.item_line, statement.length};
        } else if (piece.kind == PieceKind::kFooter) {
            insertion = {Inserted::kFooter, 0, statement.length};
        } else if (piece.kind != PieceKind::kNone) {
            encoder.Append(piece, layout.row, statement);
        }
    }
    return insertion;
}

// The compiled bytes take exactly the room they need.
template <typename Encoder, const auto& kTable>
constexpr std::uint16_t CompiledSize() {
    std::uint16_t size = 0;
    Encoder encoder{};
    for (const StatementLayout& layout : kTable) {
        Statement statement{};
        BuildFixed(layout, encoder, statement);
        size = static_cast<std::uint16_t>(size + statement.length);
    }
    return size;
}

// The longest statement of the table with the longest item line or FooterText in its place.
template <typename Encoder, const auto& kTable>
constexpr std::uint16_t LongestStatement() {
    std::uint16_t longest = 0;
    Encoder encoder{};
    for (const StatementLayout& layout : kTable) {
        Statement statement{};
        const Insertion insertion = BuildFixed(layout, encoder, statement);
        std::uint16_t length = statement.length;
        if (insertion.what == Inserted::kFooter) length += kFooterTextBound;
        if (insertion.what == Inserted::kItemLine) length += kItemLineLength;
        if (length > longest) longest = length;
    }
    return longest;
}

// The table compiled by its encoder. A table that is not the whole screen does not compile;
// the compiler's note on the failed assertion gives the index of its first statement out of
// place ("(12 == 35)": the 13th of 35).
template <typename Encoder, const auto& kTable>
constexpr auto Compile() {
    constexpr auto count = static_cast<std::uint8_t>(sizeof kTable / sizeof kTable[0]);
    static_assert(StatementsInPlace(kTable, count) == count,
                  "a statement out of place in the table; the note's left number is its index");
    // Below the bound, not up to it: a statement that filled it may have been cut there.
    static_assert(LongestStatement<Encoder, kTable>() < kStatementBound,
                  "a statement longer than a Statement holds");
    CompiledRendition<CompiledSize<Encoder, kTable>(), count> compiled{};
    Encoder encoder{};
    for (std::uint8_t n = 0; n < count; ++n) {
        Statement statement{};
        compiled.insertions[n] = BuildFixed(kTable[n], encoder, statement);
        const std::uint16_t at = compiled.start[n];
        for (std::uint16_t i = 0; i < statement.length; ++i)
            compiled.bytes[at + i] = statement.bytes[i];
        compiled.start[n + 1] = static_cast<std::uint16_t>(at + statement.length);
    }
    return compiled;
}

// Statement n (1-based) with its variable text in place.
void BuildRenditionStatement(const RenditionView& rendition, std::uint8_t n,
                             const BulletinContent& content, Statement& statement);

// Each statement goes to the file in one write, followed by the check of its own site.
void WriteRendition(const FileObject& file, const RenditionView& rendition,
                    const BulletinContent& content, CheckSite first_statement_site);
