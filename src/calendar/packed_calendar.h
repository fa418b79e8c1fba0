#pragma once
#include <cstdint>

#include "calendar/item_calendar.h"

// The calendar as the program holds it: every line without the blanks that pad it to 35
// characters, after one byte with its length, entry after entry. More than a third of the
// written calendar is padding; the lookup pads each line again.
struct PackedCalendarView {
    const std::uint16_t* entry_start;  // where each entry's first line begins in `bytes`
    const char* bytes;
};

extern const PackedCalendarView kPackedItemCalendar;

namespace packing_detail {

constexpr std::uint8_t TextLength(const char* line) {
    std::uint8_t length = kItemLineLength;
    while (length > 0 && line[length - 1] == ' ') --length;
    return length;
}

}  // namespace packing_detail

constexpr std::uint16_t PackedLength(const CalendarEntry* entries) {
    std::uint16_t length = 0;
    for (std::uint16_t i = 0; i < kCalendarEntryCount; ++i) {
        for (const char* line : entries[i].lines) {
            length = static_cast<std::uint16_t>(length + 1 + packing_detail::TextLength(line));
        }
    }
    return length;
}

template <std::uint16_t Length>
struct PackedCalendar {
    std::uint16_t entry_start[kCalendarEntryCount];
    char bytes[Length];
};

template <std::uint16_t Length>
constexpr PackedCalendar<Length> PackCalendar(const CalendarEntry* entries) {
    PackedCalendar<Length> packed{};
    std::uint16_t next = 0;
    for (std::uint16_t i = 0; i < kCalendarEntryCount; ++i) {
        packed.entry_start[i] = next;
        for (const char* line : entries[i].lines) {
            const std::uint8_t length = packing_detail::TextLength(line);
            packed.bytes[next++] = static_cast<char>(length);
            for (std::uint8_t k = 0; k < length; ++k) packed.bytes[next++] = line[k];
        }
    }
    return packed;
}
