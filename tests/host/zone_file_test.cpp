// Zone files made here, well formed and not, read by us and by the C library: versions 1 to 4,
// leap seconds, the TZ string at the end in all its forms, files cut short at every byte and
// files that contradict themselves; and the default rules file for TZ strings without rules.
#include "host/posix/zone_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host/local_time_oracle.h"
#include "support/program_run.h"

namespace {

struct Type {
    std::int32_t offset;
    unsigned char daylight;
    unsigned char abbreviation;  // index into the characters
};

struct Leap {
    std::int64_t when;
    std::int32_t correction;
};

struct Zone {
    char version = '2';
    std::vector<std::int64_t> transitions;
    std::vector<unsigned char> type_of;
    std::vector<Type> types = {{3600, 0, 0}, {7200, 1, 4}};
    std::string characters = std::string("AAA\0BBB\0", 8);
    std::vector<Leap> leaps;
    std::string standard_flags;
    std::string universal_flags;
    std::string footer = "\nAAA-1BBB-2,M3.5.0,M10.5.0/3\n";  // the bytes after the 64-bit data
};

void Put(std::string& out, std::int64_t value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) {
        out += static_cast<char>((static_cast<std::uint64_t>(value) >> shift) & 0xff);
    }
}

std::string Block(const Zone& zone, int width) {
    std::string out = "TZif";
    out += zone.version;
    out += std::string(15, '\0');
    for (const std::size_t count :
         {zone.universal_flags.size(), zone.standard_flags.size(), zone.leaps.size(),
          zone.transitions.size(), zone.types.size(), zone.characters.size()}) {
        Put(out, static_cast<std::int64_t>(count), 4);
    }
    for (const std::int64_t t : zone.transitions) Put(out, t, width);
    for (const unsigned char type : zone.type_of) out += static_cast<char>(type);
    for (const Type& type : zone.types) {
        Put(out, type.offset, 4);
        out += static_cast<char>(type.daylight);
        out += static_cast<char>(type.abbreviation);
    }
    out += zone.characters;
    for (const Leap& leap : zone.leaps) {
        Put(out, leap.when, width);
        Put(out, leap.correction, 4);
    }
    return out + zone.standard_flags + zone.universal_flags;
}

std::string Bytes(const Zone& zone) {
    if (zone.version == '\0') return Block(zone, 4);
    return Block(zone, 4) + Block(zone, 8) + zone.footer;
}

// Transitions in and out of daylight time twice a year, 2000 to 2019.
Zone Yearly() {
    Zone zone;
    for (int year = 2000; year < 2020; ++year) {
        zone.transitions.push_back(oracle::UtcMidnight(year, 3, 26) + 3600);
        zone.type_of.push_back(1);
        zone.transitions.push_back(oracle::UtcMidnight(year, 10, 29) + 3600);
        zone.type_of.push_back(0);
    }
    return zone;
}

// Around each transition and leap second (at one the C library adds the second to the
// seconds, which no date depends on), and in years before, amid and after the transitions.
std::vector<std::int64_t> Moments(const Zone& zone) {
    std::vector<std::int64_t> moments = oracle::ProbeMoments({1999, 2019, 2020, 2026, 2040});
    for (const std::int64_t t : zone.transitions) moments.insert(moments.end(), {t - 1, t, t + 1});
    for (const Leap& leap : zone.leaps)
        moments.insert(moments.end(), {leap.when - 1, leap.when + 1});
    // Beyond 2^47 seconds either way the clock never goes, nor do we.
    std::erase_if(moments, [](std::int64_t t) {
        return t < -(std::int64_t{1} << 47) || t > std::int64_t{1} << 47;
    });
    return moments;
}

// A few moments for each of many files.
std::vector<std::int64_t> FewMoments(const Zone& zone) {
    return {zone.transitions.front() - 1,
            zone.transitions[7],
            zone.transitions[8],
            zone.transitions.back() - 1,
            zone.transitions.back(),
            oracle::UtcMidnight(2020, 3, 8) + 50399,
            oracle::UtcMidnight(2026, 7, 1),
            oracle::UtcMidnight(2040, 10, 30)};
}

class ZoneFileTest : public ::testing::Test {
  protected:
    // Written under a name of its own: the C library would not read a file again that kept
    // its inode and modification time.
    std::string Write(const std::string& bytes) {
        const std::string path = dir_.file("zone" + std::to_string(files_++));
        support::WriteFile(path, bytes);
        return path;
    }

    // Each moment is the first the C library reads after TZ is set, as in the program: some
    // files (one with a TZ string without rules) make it load another one in their place.
    static std::string Compare(const std::string& what, const char* tz, const char* tzdir,
                               const std::vector<std::int64_t>& moments) {
        std::string differences;
        for (const std::int64_t t : moments) {
            oracle::UseTimeZone(tz, tzdir);
            differences += oracle::Differences(what, {t});
            if (differences.size() > 1000) break;
        }
        return differences;
    }

    std::string CompareFile(const std::string& what, const std::string& bytes,
                            const std::vector<std::int64_t>& moments) {
        const std::string tz = ":" + Write(bytes);
        return Compare(what, tz.c_str(), nullptr, moments);
    }

    void TearDown() override { oracle::UseTimeZone(nullptr); }

    support::TempDir dir_;
    int files_ = 0;
};

TEST_F(ZoneFileTest, WellFormedFilesOfEveryVersionAndForm) {
    struct Case {
        const char* what;
        Zone zone;
    };
    std::vector<Case> cases;
    Zone zone = Yearly();
    cases.push_back({"version 2, daylight rules after the last transition", zone});
    zone.version = '3';
    zone.footer = "\n<-03>3<-02>,M3.5.0/-2,M10.5.0/-1\n";
    cases.push_back({"version 3, times of day beyond 0 to 24", zone});
    zone.version = '\0';
    cases.push_back({"version 1: the last type stays", zone});
    zone = Yearly();
    zone.version = '4';
    zone.leaps = {{oracle::UtcMidnight(2005, 1, 1), 23},
                  {oracle::UtcMidnight(2009, 1, 1), 24},
                  {oracle::UtcMidnight(2017, 1, 1), 27},
                  {oracle::UtcMidnight(2030, 7, 1), 26}};
    cases.push_back({"version 4, leap seconds from a cut table, one taken back", zone});
    zone = Yearly();
    zone.types = {{7200, 1, 4}, {3600, 0, 0}, {-1800, 0, 0}};
    for (unsigned char& type : zone.type_of) type = type == 1 ? 0 : 2;
    cases.push_back({"before the first transition, the first standard type", zone});
    zone.types = {{7200, 1, 4}, {3600, 1, 0}};
    for (unsigned char& type : zone.type_of) type = type == 0 ? 0 : 1;
    cases.push_back({"no standard type at all: the first", zone});
    zone = Zone{};
    zone.types = {{-12345, 0, 0}};
    zone.footer = "\n\n";
    cases.push_back({"no transitions, one type", zone});
    zone.types = {{5400, 1, 4}, {-3600, 0, 0}};
    cases.push_back({"no transitions, two types", zone});
    zone = Yearly();
    zone.footer = "\n\n";
    cases.push_back({"an empty TZ string: the last type stays", zone});
    zone.footer = "AAA-5\n";
    cases.push_back({"no newline before the TZ string: none", zone});
    zone.footer = "\nbroken\n";
    cases.push_back({"a TZ string without offset: UTC", zone});
    constexpr char kWithNul[] = "\nAAA-3\0BBB-4,M3.5.0,M10.5.0\n";
    zone.footer = std::string(kWithNul, sizeof kWithNul - 1);
    cases.push_back({"a NUL ends the TZ string", zone});
    zone.footer = "\nAAA-3BBB-4\n";
    cases.push_back({"a TZ string without rules", zone});
    zone.footer = "\nAAA-3BBB-4,M3.5.0,M10.5.0";
    cases.push_back({"no newline after the TZ string: its last character is lost", zone});
    zone = Yearly();
    zone.standard_flags = std::string("\1\0", 2);
    zone.universal_flags = std::string("\1\1", 2);
    zone.transitions.front() = -(std::int64_t{1} << 59);
    cases.push_back({"flags, and a first transition at the beginning of time", zone});
    zone = Zone{};
    for (int i = 0; i < 600; ++i) {
        zone.transitions.push_back(-2000000000 + std::int64_t{i} * 11111111);
        zone.type_of.push_back(static_cast<unsigned char>(i % 2));
    }
    cases.push_back({"600 transitions: far more than one read", zone});
    for (const Case& c : cases) {
        EXPECT_EQ(CompareFile(c.what, Bytes(c.zone), Moments(c.zone)), "");
    }
}

TEST_F(ZoneFileTest, BrokenFilesAreRefusedAsTheCLibraryRefusesThem) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Zone good = Yearly();
    const std::vector<std::int64_t> moments = FewMoments(good);
    const std::string bytes = Bytes(good);
    const std::size_t second_header = Block(good, 4).size();
    std::vector<Case> cases;
    auto changed = [&](std::size_t at, char value) {
        std::string copy = bytes;
        copy[at] = value;
        return copy;
    };
    cases.push_back({"not a zone file", "TZi" + bytes.substr(3)});
    cases.push_back({"the second header is no header", changed(second_header, 'X')});
    cases.push_back({"more standard flags than types", changed(second_header + 27, 3)});
    cases.push_back({"more universal flags than types", changed(23, 3)});
    cases.push_back(
        {"a transition to a type that is not there", changed(second_header + 44 + 40 * 8 + 5, 2)});
    cases.push_back({"a daylight flag of 2", changed(second_header + 44 + 40 * 9 + 4, 2)});
    cases.push_back(
        {"an abbreviation beyond the characters", changed(second_header + 44 + 40 * 9 + 5, 9)});
    cases.push_back({"a negative count", changed(second_header + 32, '\xff')});
    Zone zone = good;
    zone.footer = "";
    cases.push_back({"nothing after the data", Bytes(zone)});
    zone.footer = "\n";
    cases.push_back({"only a newline after the data", Bytes(zone)});
    // Cut short at every length; but not where the TZ string then ends in "M", a rule cut
    // before its month: the C library reads outside its table of months there.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        if (length >= 2 && bytes[length - 2] == 'M' && length > second_header) continue;
        cases.push_back({"cut short", bytes.substr(0, length)});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(CompareFile(c.what + (" at " + std::to_string(c.bytes.size())), c.bytes, moments),
                  "");
    }
}

// The file read through ZoneBytes in pieces of every size gives what it gives read whole.
TEST_F(ZoneFileTest, PiecesOfAnySizeReadAlike) {
    struct Memory {
        const std::string* bytes;
        std::size_t at;
        std::size_t piece;
    };
    const auto read = [](void* source, unsigned char* into, unsigned long size) -> long {
        auto* memory = static_cast<Memory*>(source);
        std::size_t count = std::min(
            {static_cast<std::size_t>(size), memory->piece, memory->bytes->size() - memory->at});
        memory->bytes->copy(reinterpret_cast<char*>(into), count, memory->at);
        memory->at += count;
        return static_cast<long>(count);
    };
    const auto rewind = [](void* source) {
        static_cast<Memory*>(source)->at = 0;
        return true;
    };
    Zone zone = Yearly();
    zone.leaps = {{oracle::UtcMidnight(2012, 7, 1), 25}};
    zone.standard_flags = std::string("\0\1", 2);
    const std::string bytes = Bytes(zone);
    const std::int32_t defaults[2] = {-18000, -14400};
    for (const std::int64_t t : Moments(zone)) {
        for (const std::int32_t* default_offsets :
             {static_cast<const std::int32_t*>(nullptr), defaults}) {
            Memory whole{&bytes, 0, bytes.size()};
            ZoneBytes whole_bytes{read, rewind, &whole, static_cast<std::int64_t>(bytes.size())};
            ZoneOffset expected{};
            ASSERT_TRUE(ReadZoneOffset(&whole_bytes, t, default_offsets, &expected));
            for (const std::size_t piece : {1, 3, 43, 45, 511}) {
                Memory memory{&bytes, 0, piece};
                ZoneBytes in_pieces{read, rewind, &memory, static_cast<std::int64_t>(bytes.size())};
                ZoneOffset offset{};
                ASSERT_TRUE(ReadZoneOffset(&in_pieces, t, default_offsets, &offset)) << piece;
                EXPECT_EQ(offset.utc_offset, expected.utc_offset) << t << " in pieces of " << piece;
                EXPECT_EQ(offset.leap_seconds, expected.leap_seconds)
                    << t << " in pieces of " << piece;
            }
        }
    }
}

// Names are looked up under TZDIR when it is set and not empty, paths anywhere; an empty TZ
// is the zone named Universal.
TEST_F(ZoneFileTest, NamesAreLookedUpUnderTzdir) {
    support::TempDir tzdir;
    Zone zone = Yearly();
    zone.types = {{18000, 0, 0}, {21600, 1, 4}};
    support::WriteFile(tzdir.file("Universal"), Bytes(zone));
    mkdir(tzdir.file("Area").c_str(), 0755);
    zone.types = {{-25200, 0, 0}, {-21600, 1, 4}};
    support::WriteFile(tzdir.file("Area/City"), Bytes(zone));
    const std::string path = tzdir.file("Area/City");
    const struct {
        const char* tz;
        const char* tzdir;
    } cases[] = {{"", tzdir.path.c_str()},
                 {"Area/City", tzdir.path.c_str()},
                 {":Area/City", tzdir.path.c_str()},
                 {"Area/City", ""},
                 {"Area/City", nullptr},
                 {path.c_str(), "/nonexistent"},
                 {"Europe/Paris", tzdir.path.c_str()},
                 {"Europe/Paris", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(Compare(std::string("TZ=") + c.tz + " TZDIR=" + (c.tzdir ? c.tzdir : "(unset)"),
                          c.tz, c.tzdir, Moments(zone)),
                  "");
    }
}

// A TZ string that names daylight time but gives no rule takes its transitions from the
// default rules file under TZDIR, moved to its own offsets; without a usable one, from
// the United States' rule.
TEST_F(ZoneFileTest, TzStringsWithoutRulesUseTheDefaultRulesFile) {
    struct Case {
        const char* what;
        std::string bytes;  // empty: no default rules file
    };
    Zone flagged = Yearly();
    flagged.types = {{-18000, 0, 0}, {-14400, 1, 4}, {-18000, 0, 0}};
    flagged.standard_flags = std::string("\0\1\0", 3);
    flagged.universal_flags = std::string("\0\0\1", 3);
    for (std::size_t i = 0; i < flagged.type_of.size(); i += 4) flagged.type_of[i] = 2;
    Zone single;
    single.types = {{3600, 0, 0}};
    Zone none = Yearly();
    none.footer = "\n\n";
    Zone version1 = Yearly();
    version1.version = '\0';
    const std::string installed = support::ReadFile("/usr/share/zoneinfo/America/New_York");
    const std::vector<Case> cases = {
        {"none", ""},
        {"the installed one", installed},
        {"given in standard and in universal time", Bytes(flagged)},
        {"a single type", Bytes(single)},
        {"no TZ string of its own", Bytes(none)},
        {"version 1", Bytes(version1)},
        {"no zone file", "not a zone file"},
    };
    for (const Case& c : cases) {
        support::TempDir tzdir;
        if (!c.bytes.empty()) support::WriteFile(tzdir.file("posixrules"), c.bytes);
        for (const char* tz : {"AEST-10AEDT", "AAA5BBB", "AAA5BBB4,", "GMT0BST-2"}) {
            EXPECT_EQ(Compare(std::string(c.what) + ", TZ=" + tz, tz, tzdir.path.c_str(),
                              Moments(Yearly())),
                      "");
        }
    }
}

}  // namespace
