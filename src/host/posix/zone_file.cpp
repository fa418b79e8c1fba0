#include "host/posix/zone_file.h"

#include "host/posix/tz_rule.h"

// Where the C library's own answer is undefined, or needs more memory than a fixed buffer,
// this reader settles it as noted below; no zone file made by zic comes near those cases.

namespace {

constexpr unsigned long kReadBytes = 512;
constexpr unsigned long kHeaderBytes = 44;
// A count of 2^20 or more would make a file of many megabytes: taken as no zone file.
constexpr int kCountBits = 20;
// The default rules file is read twice, its type indexes kept in between: one with more
// transitions than this is taken as missing.
constexpr std::int64_t kMostDefaultRuleTransitions = 4096;
// A longer TZ string at the end of a file is cut to this.
constexpr int kFooterBytes = 256;

struct Reader {
    ZoneBytes* bytes;
    unsigned long next;  // the first byte of `buffer` not yet taken
    unsigned long end;
    unsigned char buffer[kReadBytes];
    unsigned char record[kHeaderBytes];  // one that straddled two reads
};

void StartReading(Reader* reader, ZoneBytes* bytes) {
    reader->bytes = bytes;
    reader->next = 0;
    reader->end = 0;
}

bool Refill(Reader* reader) {
    const long got = reader->bytes->read(reader->bytes->source, reader->buffer, kReadBytes);
    if (got <= 0) return false;
    reader->next = 0;
    reader->end = static_cast<unsigned long>(got);
    return true;
}

// The next `count` bytes (a header's at most), or null when the file ends before them.
const unsigned char* Take(Reader* reader, unsigned long count) {
    if (reader->next == reader->end && !Refill(reader)) return nullptr;
    const unsigned char* bytes = reader->buffer + reader->next;
    if (reader->end - reader->next >= count) {
        reader->next += count;
    } else {
        for (unsigned long i = 0; i < count; ++i) {
            if (reader->next == reader->end && !Refill(reader)) return nullptr;
            reader->record[i] = reader->buffer[reader->next++];
        }
        bytes = reader->record;
    }
    return bytes;
}

bool Skip(Reader* reader, std::int64_t count) {
    while (count > 0) {
        if (reader->next == reader->end && !Refill(reader)) return false;
        const auto here = static_cast<std::int64_t>(reader->end - reader->next);
        const std::int64_t piece = count < here ? count : here;
        reader->next += static_cast<unsigned long>(piece);
        count -= piece;
    }
    return true;
}

// Big-endian and two's complement.
std::int64_t Signed32(const unsigned char* bytes) {
    return static_cast<std::int32_t>(std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
                                     std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]});
}

std::int64_t Signed(const unsigned char* bytes, int width) {
    if (width == 4) return Signed32(bytes);
    const auto low = static_cast<std::uint32_t>(Signed32(bytes + 4));
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(Signed32(bytes)) << 32 | low);
}

struct Header {
    unsigned char version;  // 0 for version 1, else '2', '3', '4'
    std::int64_t universal_flags;
    std::int64_t standard_flags;
    std::int64_t leaps;
    std::int64_t transitions;
    std::int64_t types;
    std::int64_t characters;
};

bool ReadHeader(Reader* reader, Header* header) {
    const unsigned char* bytes = Take(reader, kHeaderBytes);
    if (bytes == nullptr || Signed32(bytes) != 0x545a6966) return false;  // "TZif"
    header->version = bytes[4];
    header->universal_flags = Signed32(bytes + 20);
    header->standard_flags = Signed32(bytes + 24);
    header->leaps = Signed32(bytes + 28);
    header->transitions = Signed32(bytes + 32);
    header->types = Signed32(bytes + 36);
    header->characters = Signed32(bytes + 40);
    // A negative count, as unsigned, has the high bits set too.
    const std::uint64_t all = static_cast<std::uint64_t>(header->universal_flags) |
                              static_cast<std::uint64_t>(header->standard_flags) |
                              static_cast<std::uint64_t>(header->leaps) |
                              static_cast<std::uint64_t>(header->transitions) |
                              static_cast<std::uint64_t>(header->types) |
                              static_cast<std::uint64_t>(header->characters);
    return all >> kCountBits == 0 && header->standard_flags <= header->types &&
           header->universal_flags <= header->types;
}

std::int64_t DataBytes(const Header& header, int width) {
    return header.transitions * (width + 1) + header.types * 6 + header.characters +
           header.leaps * (width + 4) + header.standard_flags + header.universal_flags;
}

// What a type is, for moving transitions to other offsets.
constexpr unsigned char kDaylight = 1;
constexpr unsigned char kInStandardTime = 2;  // its transitions are given in standard time
constexpr unsigned char kInUniversalTime = 4;

// The default rules file's own facts, from a first pass, to move its transitions by.
struct DefaultRulesSurvey {
    std::int64_t transitions;
    std::int64_t types;
    unsigned char type_of[kMostDefaultRuleTransitions];
    unsigned char flags[256];
    std::int32_t offsets[256];
};

struct Shift {
    const DefaultRulesSurvey* survey;
    std::int32_t offsets[2];  // the TZ string's standard and daylight offsets
    std::int64_t moves[2];    // for a transition given in standard or daylight time
};

// The string from after the newline that ends the data up to the file's last byte, or to a
// NUL before it; none if the newline is missing or the file ends early.
void ReadFooter(Reader* reader, std::int64_t length, char* footer) {
    int kept = 0;
    const unsigned char* byte = Take(reader, 1);
    if (byte != nullptr && *byte == '\n') {
        for (std::int64_t i = 0; i < length - 2 && kept < kFooterBytes - 1; ++i) {
            byte = Take(reader, 1);
            if (byte == nullptr) {
                kept = 0;
                break;
            }
            if (*byte == '\0') break;
            footer[kept++] = static_cast<char>(*byte);
        }
    }
    footer[kept] = '\0';
}

// The offset after the last transition, from the file's TZ string.
void OffsetFromFooter(const char* footer, std::int64_t t, ZoneOffset* offset) {
    TzRules rules{};
    ParseTzRules(footer, &rules);
    if (rules.wants_default_rules) {
        // The C library loads the default rules file in this one's place, and then takes the
        // string's offsets with neither rule parsed, and that file's leap seconds: none in
        // any real one.
        TzRules cleared{};
        cleared.standard.offset = rules.standard.offset;
        cleared.daylight.offset = rules.daylight.offset;
        rules = cleared;
        offset->leap_seconds = 0;
    }
    offset->utc_offset = TzRulesOffsetAt(rules, t);
}

// One pass, front to back: each part of the file tells what to keep of the next. With a
// survey it gathers the facts to move the transitions by; with a shift it moves them.
bool ScanZone(ZoneBytes* bytes, std::int64_t t, const Shift* shift, DefaultRulesSurvey* survey,
              ZoneOffset* offset) {
    Reader reader;
    StartReading(&reader, bytes);
    Header header{};
    if (!ReadHeader(&reader, &header)) return false;
    int width = 4;
    std::int64_t footer_length = 0;
    if (header.version != 0) {
        // Version 2 and later repeat the data with 64-bit times, and end with a TZ string.
        const std::int64_t first_data = DataBytes(header, 4);
        if (!Skip(&reader, first_data) || !ReadHeader(&reader, &header)) return false;
        width = 8;
        footer_length = bytes->size - 2 * std::int64_t{kHeaderBytes} - first_data - DataBytes(header, 8);
        if (footer_length < 2) return false;
    }
    if ((survey != nullptr && header.transitions > kMostDefaultRuleTransitions) ||
        (shift != nullptr && header.transitions != shift->survey->transitions)) {
        return false;
    }
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t at_or_before = 0;  // 1 + the index of the last transition up to the moment
    bool after_daylight = false;
    for (std::int64_t i = 0; i < header.transitions; ++i) {
        const unsigned char* at = Take(&reader, static_cast<unsigned long>(width));
        if (at == nullptr) return false;
        std::int64_t when = Signed(at, width);
        if (shift != nullptr) {
            // Moved as the clock it was given in moves: universal time not at all.
            const unsigned char flags = shift->survey->flags[shift->survey->type_of[i]];
            if ((flags & kInUniversalTime) == 0) {
                when += shift->moves[after_daylight && (flags & kInStandardTime) == 0 ? 1 : 0];
            }
            after_daylight = (flags & kDaylight) != 0;
        }
        if (i == 0) first = when;
        last = when;
        // In a file sorted as zic sorts them this is the C library's pick; out of order,
        // where its search finds some transition, this takes the last one listed.
        if (when <= t) at_or_before = i + 1;
    }
    // The type that counts: before the first transition the first standard type (the first
    // of all if none is), after a transition its type.
    const bool before_first = header.transitions == 0 || t < first;
    const bool after_last = !before_first && t >= last;
    const std::int64_t wanted_transition = (after_last ? header.transitions : at_or_before) - 1;
    unsigned wanted = 256;
    for (std::int64_t i = 0; i < header.transitions; ++i) {
        const unsigned char* type = Take(&reader, 1);
        if (type == nullptr || *type >= header.types) return false;
        if (i == wanted_transition && !before_first) wanted = *type;
        if (survey != nullptr) survey->type_of[i] = *type;
    }
    offset->utc_offset = 0;  // a file without types: the C library reads past its data there
    offset->leap_seconds = 0;
    bool found_standard = false;
    for (std::int64_t i = 0; i < header.types; ++i) {
        const unsigned char* type = Take(&reader, 6);
        if (type == nullptr || type[4] > 1 || type[5] > header.characters) return false;
        const bool daylight = type[4] == 1;
        if (before_first ? i == 0 || (!found_standard && !daylight) : i == wanted) {
            offset->utc_offset = static_cast<std::int32_t>(Signed32(type));
            // Moved to the string's offsets, the first type is standard time.
            if (shift != nullptr) offset->utc_offset = shift->offsets[daylight && !before_first];
            found_standard = found_standard || !daylight;
        }
        if (survey != nullptr && i < 256) {
            survey->offsets[i] = static_cast<std::int32_t>(Signed32(type));
            survey->flags[i] = daylight ? kDaylight : 0;
        }
    }
    if (!Skip(&reader, header.characters)) return false;
    for (std::int64_t i = 0; i < header.leaps; ++i) {
        const unsigned char* leap = Take(&reader, static_cast<unsigned long>(width + 4));
        if (leap == nullptr) return false;
        if (Signed(leap, width) <= t) offset->leap_seconds = static_cast<std::int32_t>(Signed32(leap + width));
    }
    const std::int64_t flag_counts[2] = {header.standard_flags, header.universal_flags};
    for (int kind = 0; kind < 2; ++kind) {
        for (std::int64_t i = 0; i < flag_counts[kind]; ++i) {
            const unsigned char* flag = Take(&reader, 1);
            if (flag == nullptr) return false;
            if (survey != nullptr && i < 256 && *flag != 0) {
                survey->flags[i] = static_cast<unsigned char>(survey->flags[i] | kInStandardTime << kind);
            }
        }
    }
    if (survey != nullptr) {
        survey->transitions = header.transitions;
        survey->types = header.types;
    }
    // The TZ string matters only after the last transition; it can spoil nothing else.
    if (width == 8 && after_last) {
        char footer[kFooterBytes];
        ReadFooter(&reader, footer_length, footer);
        if (footer[0] != '\0') OffsetFromFooter(footer, t, offset);
    }
    return true;
}

// The C library takes the default rules file's standard offset from its last transition to
// a standard type. Its daylight offset is stale state which a fresh process has at 0, unless
// the file has no transitions at all.
[[gnu::noinline]] bool ReadDefaultRulesOffset(ZoneBytes* bytes, std::int64_t utc_seconds,
                                              const std::int32_t* default_offsets,
                                              ZoneOffset* offset) {
    DefaultRulesSurvey survey;
    if (!ScanZone(bytes, utc_seconds, nullptr, &survey, offset) || survey.types < 2) return false;
    std::int32_t file_offsets[2] = {0, 0};
    if (survey.transitions == 0) file_offsets[0] = file_offsets[1] = survey.offsets[0];
    for (std::int64_t i = survey.transitions - 1; i >= 0; --i) {
        const unsigned char type = survey.type_of[i];
        if ((survey.flags[type] & kDaylight) == 0) {
            file_offsets[0] = survey.offsets[type];
            break;
        }
    }
    const Shift shift{&survey,
                      {default_offsets[0], default_offsets[1]},
                      {std::int64_t{default_offsets[0]} - file_offsets[0],
                       std::int64_t{default_offsets[1]} - file_offsets[1]}};
    return bytes->rewind(bytes->source) && ScanZone(bytes, utc_seconds, &shift, nullptr, offset);
}

}  // namespace

bool ReadZoneOffset(ZoneBytes* bytes, std::int64_t utc_seconds,
                    const std::int32_t* default_offsets, ZoneOffset* offset) {
    return default_offsets == nullptr ? ScanZone(bytes, utc_seconds, nullptr, nullptr, offset)
                                      : ReadDefaultRulesOffset(bytes, utc_seconds, default_offsets, offset);
}
