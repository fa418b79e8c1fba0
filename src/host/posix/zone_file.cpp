#include "host/posix/zone_file.h"

#include "host/posix/tz_rule.h"

// Where the C library's answer is undefined, or would take more than a fixed buffer, the
// reader settles it its own way; no file zic makes comes near: counts of 2^20 or more (a
// file of megabytes) are refused, transitions out of order take the last one listed at or
// before the moment, a file without types is UTC, a default rules file with more than 4096
// transitions is missing, and a TZ string at the end is cut to 255 bytes.

namespace {

constexpr unsigned long kReadBytes = 512;
constexpr unsigned long kHeaderBytes = 44;
constexpr int kCountBits = 20;
// The default rules file is read twice, its type indexes kept in between.
constexpr std::int64_t kMostDefaultRuleTransitions = 4096;
constexpr int kFooterBytes = 256;

// Once the file has ended early, or a read has failed, every byte taken is 0 and `failed`
// is set: a scan checks it once, at the end. The counts are held below 2^20, so a scan of a
// file cut short is over soon all the same.
struct Reader {
    ZoneBytes* bytes;
    unsigned long next;  // the first byte of `buffer` not yet taken
    unsigned long end;
    bool failed;
    unsigned char buffer[kReadBytes];
    unsigned char record[kHeaderBytes];  // one that straddled two reads
};

void Refill(Reader* reader) {
    const long got =
        reader->failed ? 0 : reader->bytes->read(reader->bytes->source, reader->buffer, kReadBytes);
    reader->failed = got <= 0;
    reader->next = 0;
    reader->end = reader->failed ? 0 : static_cast<unsigned long>(got);
}

// The next `count` bytes, a header's at most.
const unsigned char* Take(Reader* reader, unsigned long count) {
    if (reader->next == reader->end) Refill(reader);
    if (reader->end - reader->next >= count) {
        reader->next += count;
        return reader->buffer + reader->next - count;
    }
    for (unsigned long i = 0; i < count; ++i) {
        if (reader->next == reader->end) Refill(reader);
        reader->record[i] = reader->failed ? 0 : reader->buffer[reader->next++];
    }
    return reader->record;
}

void Skip(Reader* reader, std::int64_t count) {
    while (count > 0 && !reader->failed) {
        if (reader->next == reader->end) Refill(reader);
        const auto here = static_cast<std::int64_t>(reader->end - reader->next);
        const std::int64_t piece = count < here ? count : here;
        reader->next += static_cast<unsigned long>(piece);
        count -= piece;
    }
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

// The six counts of a header, in their order in the file.
enum Count { kUniversalFlags, kStandardFlags, kLeaps, kTransitions, kTypes, kCharacters };

struct Header {
    unsigned char version;  // 0 for version 1, else '2', '3', '4'
    std::int64_t counts[6];
};

// A negative count, or one of 2^20 or more, refuses the file.
bool ReadHeader(Reader* reader, Header* header) {
    const unsigned char* bytes = Take(reader, kHeaderBytes);
    if (Signed32(bytes) != 0x545a6966) return false;  // "TZif"
    header->version = bytes[4];
    for (int i = 0; i < 6; ++i) {
        header->counts[i] = Signed32(bytes + 20 + 4 * i);
        if (static_cast<std::uint64_t>(header->counts[i]) >> kCountBits != 0) return false;
    }
    return header->counts[kStandardFlags] <= header->counts[kTypes] &&
           header->counts[kUniversalFlags] <= header->counts[kTypes];
}

[[gnu::noinline]] std::int64_t DataBytes(const Header& header, int width) {
    const std::int64_t* n = header.counts;
    return n[kTransitions] * (width + 1) + n[kTypes] * 6 + n[kCharacters] +
           n[kLeaps] * (width + 4) + n[kStandardFlags] + n[kUniversalFlags];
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
    if (*Take(reader, 1) == '\n') {
        for (std::int64_t i = 0; i < length - 2 && kept < kFooterBytes - 1; ++i) {
            const unsigned char byte = *Take(reader, 1);
            if (byte == '\0') break;
            footer[kept++] = static_cast<char>(byte);
        }
    }
    footer[reader->failed ? 0 : kept] = '\0';
}

// The offset after the last transition, from the file's TZ string. One that names daylight
// time but gives no rule has the C library load the default rules file in this one's place,
// and take the string's offsets with neither rule parsed, and that file's leap seconds: none
// in any real one.
void OffsetFromFooter(const char* footer, std::int64_t t, ZoneOffset* offset) {
    TzRules rules;
    ParseTzRules(footer, &rules, true);
    if (rules.wants_default_rules) offset->leap_seconds = 0;
    offset->utc_offset = TzRulesOffsetAt(rules, t);
}

// One pass, front to back: each part of the file tells what to keep of the next. With a
// survey it gathers the facts to move the transitions by; with a shift it moves them.
bool ScanZone(ZoneBytes* bytes, std::int64_t t, const Shift* shift, DefaultRulesSurvey* survey,
              ZoneOffset* offset) {
    Reader reader;
    reader.bytes = bytes;
    reader.next = reader.end = 0;
    reader.failed = false;
    Header header{};
    if (!ReadHeader(&reader, &header)) return false;
    int width = 4;
    std::int64_t footer_length = 0;
    if (header.version != 0) {
        // Version 2 and later repeat the data with 64-bit times, and end with a TZ string.
        const std::int64_t first_data = DataBytes(header, 4);
        Skip(&reader, first_data);
        if (!ReadHeader(&reader, &header)) return false;
        width = 8;
        footer_length =
            bytes->size - 2 * std::int64_t{kHeaderBytes} - first_data - DataBytes(header, 8);
        if (footer_length < 2) return false;
    }
    if ((survey != nullptr && header.counts[kTransitions] > kMostDefaultRuleTransitions) ||
        (shift != nullptr && header.counts[kTransitions] != shift->survey->transitions)) {
        return false;
    }
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t at_or_before = 0;  // 1 + the index of the last transition up to the moment
    bool after_daylight = false;
    for (std::int64_t i = 0; i < header.counts[kTransitions]; ++i) {
        std::int64_t when = Signed(Take(&reader, static_cast<unsigned long>(width)), width);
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
        if (when <= t) at_or_before = i + 1;
    }
    // The type that counts: before the first transition the first standard type (the first
    // of all if none is), after a transition its type.
    const bool before_first = header.counts[kTransitions] == 0 || t < first;
    const bool after_last = !before_first && t >= last;
    const std::int64_t wanted_transition =
        (after_last ? header.counts[kTransitions] : at_or_before) - 1;
    unsigned wanted = 256;
    for (std::int64_t i = 0; i < header.counts[kTransitions]; ++i) {
        const unsigned char type = *Take(&reader, 1);
        if (type >= header.counts[kTypes]) return false;
        if (i == wanted_transition && !before_first) wanted = type;
        if (survey != nullptr) survey->type_of[i] = type;
    }
    offset->utc_offset = 0;
    offset->leap_seconds = 0;
    bool found_standard = false;
    for (std::int64_t i = 0; i < header.counts[kTypes]; ++i) {
        const unsigned char* type = Take(&reader, 6);
        if (type[4] > 1 || type[5] > header.counts[kCharacters]) return false;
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
    Skip(&reader, header.counts[kCharacters]);
    for (std::int64_t i = 0; i < header.counts[kLeaps]; ++i) {
        const unsigned char* leap = Take(&reader, static_cast<unsigned long>(width + 4));
        if (Signed(leap, width) <= t)
            offset->leap_seconds = static_cast<std::int32_t>(Signed32(leap + width));
    }
    // The standard-time flags, then the universal-time ones.
    for (int kind = 0; kind < 2; ++kind) {
        for (std::int64_t i = 0; i < header.counts[kStandardFlags - kind]; ++i) {
            const unsigned char flag = *Take(&reader, 1);
            if (survey != nullptr && i < 256 && flag != 0) {
                survey->flags[i] =
                    static_cast<unsigned char>(survey->flags[i] | kInStandardTime << kind);
            }
        }
    }
    if (reader.failed) return false;
    if (survey != nullptr) {
        survey->transitions = header.counts[kTransitions];
        survey->types = header.counts[kTypes];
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

bool ReadZoneOffset(ZoneBytes* bytes, std::int64_t utc_seconds, const std::int32_t* default_offsets,
                    ZoneOffset* offset) {
    return default_offsets == nullptr
               ? ScanZone(bytes, utc_seconds, nullptr, nullptr, offset)
               : ReadDefaultRulesOffset(bytes, utc_seconds, default_offsets, offset);
}
