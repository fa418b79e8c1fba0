#pragma once
#include <cstdint>

#include "bulletin/statement.h"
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

// A rendition's statements as Build(n, state, statement) gives their fixed bytes, the state
// carrying what earlier statements left in force; the compiled bytes take exactly the room
// they need.
template <typename State, std::uint8_t Count, auto Build>
constexpr std::uint16_t CompiledSize() {
    std::uint16_t size = 0;
    State state{};
    for (std::uint8_t n = 1; n <= Count; ++n) {
        Statement statement{};
        Build(n, state, statement);
        size = static_cast<std::uint16_t>(size + statement.length);
    }
    return size;
}

template <typename State, std::uint8_t Count, auto Build, auto InsertionOf>
constexpr CompiledRendition<CompiledSize<State, Count, Build>(), Count> Compile() {
    CompiledRendition<CompiledSize<State, Count, Build>(), Count> compiled{};
    State state{};
    for (std::uint8_t n = 1; n <= Count; ++n) {
        Statement statement{};
        Build(n, state, statement);
        const std::uint16_t at = compiled.start[n - 1];
        for (std::uint16_t i = 0; i < statement.length; ++i)
            compiled.bytes[at + i] = statement.bytes[i];
        compiled.start[n] = static_cast<std::uint16_t>(at + statement.length);
        compiled.insertions[n - 1] = InsertionOf(n);
    }
    return compiled;
}

// The insertion of a rendition whose footer statement comes last and whose three slot rows
// are three statements each from `first_slot` on, the item line in the middle one.
constexpr Insertion SlotAndFooterInsertion(std::uint8_t n, std::uint8_t first_slot,
                                           std::uint8_t count, std::uint16_t footer_at) {
    if (n == count) return {kInsertFooter, footer_at};
    const int slot_part = n - first_slot;
    if (slot_part >= 0 && slot_part < 9 && slot_part % 3 == 1) {
        return {static_cast<std::uint8_t>(kInsertItemLine1 + slot_part / 3), 0};
    }
    return {kInsertNothing, 0};
}

// Statement n (1-based) with its variable text in place.
void BuildRenditionStatement(const RenditionView& rendition, std::uint8_t n,
                             const BulletinContent& content, Statement& statement);

// Each statement goes to the file in one write, followed by the check of its own site.
void WriteRendition(const FileObject& file, const RenditionView& rendition,
                    const BulletinContent& content, CheckSite first_statement_site);
