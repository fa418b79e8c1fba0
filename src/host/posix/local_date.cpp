#include "host/posix/local_date.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/posix/civil_date.h"
#include "host/posix/file_status.h"
#include "host/posix/tz_rule.h"
#include "host/posix/zone_file.h"

namespace {

constexpr char kSystemZone[] = "/etc/localtime";
constexpr char kZoneDirectory[] = "/usr/share/zoneinfo";
constexpr char kDefaultRules[] = "posixrules";
// A longer path is taken as a missing file.
constexpr int kPathBytes = 1024;
// About 4 million years either way: the C library's year arithmetic is exact within them,
// and the clock never strays beyond; outside them it is UTC.
constexpr std::int64_t kFarthest = std::int64_t{1} << 47;

// What follows "NAME=" in the environment, or null.
const char* Variable(const char* const* environment, const char* name) {
    for (; environment != nullptr && *environment != nullptr; ++environment) {
        const char* entry = *environment;
        if (*entry != *name) continue;
        int i = 1;
        while (name[i] != '\0' && entry[i] == name[i]) ++i;
        if (name[i] == '\0' && entry[i] == '=') return entry + i + 1;
    }
    return nullptr;
}

bool SameText(const char* a, const char* b) {
    for (; *a == *b; ++a, ++b) {
        if (*a == '\0') return true;
    }
    return false;
}

struct ZoneFile {
    const char* path;
    int descriptor;
};

long ReadZoneFile(void* source, unsigned char* into, unsigned long size) {
    return read(static_cast<ZoneFile*>(source)->descriptor, into, size);
}

bool RewindZoneFile(void* source) {
    auto* file = static_cast<ZoneFile*>(source);
    close(file->descriptor);
    file->descriptor = open(file->path, O_RDONLY | O_CLOEXEC);
    return file->descriptor >= 0;
}

// A zone file by name: a path, or a name under TZDIR (or the system's directory).
bool ReadNamedZone(const char* const* environment, const char* name, std::int64_t t,
                   const std::int32_t* default_offsets, ZoneOffset* offset) {
    if (*name == '\0') return false;
    char path[kPathBytes];
    ZoneFile file{name, -1};
    if (*name != '/') {
        const char* directory = Variable(environment, "TZDIR");
        if (directory == nullptr || *directory == '\0') directory = kZoneDirectory;
        int length = 0;
        const char* parts[] = {directory, "/", name};
        for (const char* part : parts) {
            for (; *part != '\0'; ++part) {
                if (length == kPathBytes - 1) return false;
                path[length++] = *part;
            }
        }
        path[length] = '\0';
        file.path = path;
    }
    file.descriptor = open(file.path, O_RDONLY | O_CLOEXEC);
    if (file.descriptor < 0) return false;
    // The length, as the C library learns it.
    struct stat status;
    bool used = false;
    if (StatusOfOpenFile(file.descriptor, &status) == 0) {
        ZoneBytes bytes{ReadZoneFile, RewindZoneFile, &file, status.st_size};
        used = ReadZoneOffset(&bytes, t, default_offsets, offset);
    }
    close(file.descriptor);
    return used;
}

}  // namespace

// The C library tries TZ as a zone file first, and only then as a TZ string; an empty TZ
// is the zone named "Universal", a leading colon is dropped.
ZoneOffset LocalOffsetAt(const char* const* environment, std::int64_t utc_seconds) {
    ZoneOffset offset{0, 0};
    if (utc_seconds < -kFarthest || utc_seconds > kFarthest) return offset;
    const char* zone = Variable(environment, "TZ");
    if (zone != nullptr && *zone == '\0') zone = "Universal";
    if (zone != nullptr && *zone == ':') ++zone;
    if (zone == nullptr) zone = kSystemZone;
    // Without the system's zone file, or for ":" alone, it is UTC.
    if (ReadNamedZone(environment, zone, utc_seconds, nullptr, &offset) || *zone == '\0' ||
        SameText(zone, kSystemZone)) {
        return offset;
    }
    TzRules rules{};
    ParseTzRules(zone, &rules);
    const std::int32_t default_offsets[2] = {rules.standard.offset, rules.daylight.offset};
    if (rules.wants_default_rules &&
        ReadNamedZone(environment, kDefaultRules, utc_seconds, default_offsets, &offset)) {
        return offset;
    }
    offset.utc_offset = TzRulesOffsetAt(rules, utc_seconds);
    offset.leap_seconds = 0;
    return offset;
}

void LocalDateAt(std::int64_t local_seconds, CalendarDate* date) {
    const CivilDate civil = CivilDateAt(local_seconds);
    date->year = static_cast<std::uint16_t>(civil.year);
    date->month = static_cast<std::uint16_t>(civil.month);
    date->day = static_cast<std::uint16_t>(civil.day);
    date->day_of_week = static_cast<std::uint16_t>(civil.weekday);
}
