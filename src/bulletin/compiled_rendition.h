#pragma once
#include <cstdint>

#include "bulletin/statement.h"
#include "bulletin/statement_layout.h"
#include "calendar/item_calendar.h"
#include "core/check_sites.h"
#include "core/configuration.h"
#include "core/file_object.h"

// What a rendition reads besides the picture.
struct BulletinContent {
    const DailyItem* item;
    const FooterTextValue* footer;
};

// The variable text a statement takes, and where in its fixed bytes it goes.
constexpr std::uint8_t kInsertNothing = 0;
constexpr std::uint8_t kInsertItemLine1 = 1;  // lines 2 and 3 follow
constexpr std::uint8_t kInsertFooter = 4;

struct Insertion {
    std::uint8_t source;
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

// One statement of a table: its fixed bytes as AppendPiece(piece, row, state, statement)
// encodes each piece, the state carrying what earlier pieces left in force, and where its
// item line or FooterText goes.
template <typename State, auto AppendPiece>
constexpr Insertion BuildFixed(const StatementLayout& layout, State& state, Statement& statement) {
    Insertion insertion = {kInsertNothing, 0};
    for (const Piece& piece : layout.pieces) {
        if (piece.kind == PieceKind::kSlotLine) {
            insertion = {static_cast<std::uint8_t>(kInsertItemLine1 + piece.item_line),
                         statement.length};
        } else if (piece.kind == PieceKind::kFooter) {
            insertion = {kInsertFooter, statement.length};
        } else {
            AppendPiece(piece, layout.row, state, statement);
        }
    }
    return insertion;
}

// The compiled bytes take exactly the room they need.
template <typename State, std::uint8_t Count, const StatementLayout* Statements, auto AppendPiece>
constexpr std::uint16_t CompiledSize() {
    std::uint16_t size = 0;
    State state{};
    for (std::uint8_t n = 0; n < Count; ++n) {
        Statement statement{};
        BuildFixed<State, AppendPiece>(Statements[n], state, statement);
        size = static_cast<std::uint16_t>(size + statement.length);
    }
    return size;
}

template <typename State, std::uint8_t Count, const StatementLayout* Statements, auto AppendPiece>
constexpr CompiledRendition<CompiledSize<State, Count, Statements, AppendPiece>(), Count>
Compile() {
    static_assert(CoversTheScreen(Statements, Count), "pieces out of place in the table");
    CompiledRendition<CompiledSize<State, Count, Statements, AppendPiece>(), Count> compiled{};
    State state{};
    for (std::uint8_t n = 0; n < Count; ++n) {
        Statement statement{};
        compiled.insertions[n] = BuildFixed<State, AppendPiece>(Statements[n], state, statement);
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
