#pragma once
#include <cstdint>

#include "bulletin/statement.h"
#include "calendar/item_calendar.h"
#include "core/file_object.h"
#include "run/check_sites.h"
#include "run/configuration.h"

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

// Adds a statement's fixed bytes to a rendition being compiled.
template <std::uint16_t Capacity, std::uint8_t Count>
constexpr void AddCompiledStatement(CompiledRendition<Capacity, Count>& compiled, std::uint8_t n,
                                    const Statement& fixed, Insertion insertion) {
    const std::uint16_t at = compiled.start[n - 1];
    for (std::uint16_t i = 0; i < fixed.length; ++i) compiled.bytes[at + i] = fixed.bytes[i];
    compiled.start[n] = static_cast<std::uint16_t>(at + fixed.length);
    compiled.insertions[n - 1] = insertion;
}

// Statement n (1-based) with its variable text in place.
void BuildRenditionStatement(const RenditionView& rendition, std::uint8_t n,
                             const BulletinContent& content, Statement& statement);

// Each statement goes to the file in one write, followed by the check of its own site.
void WriteRendition(const FileObject& file, const RenditionView& rendition,
                    const BulletinContent& content, CheckSite first_statement_site);
