#include "run/configuration.h"

#include "shared/check_io.h"
#include "host/files.h"

namespace {

constexpr std::uint8_t kCarriageReturn = 0x0D;
constexpr std::uint8_t kLineFeed = 0x0A;
constexpr std::uint8_t kEndOfFile = 0x1A;

// Makes sure the next byte is in the read-ahead, reading the next piece when it is used up.
// False at the end of the file or on a failed read, which then stands in `result`.
bool EnsureNextByte(ConfigFile& config, IoResult& result) {
    if (config.position < config.filled) return true;
    if (config.at_end) return false;
    std::uint16_t count = 0;
    result = HostRead(config.file.handle, config.buffer, sizeof config.buffer, &count);
    if (result != kIoSuccess || count == 0) {
        // A failed read does not count as the end: the run ends at the check anyway.
        config.at_end = result == kIoSuccess;
        return false;
    }
    config.filled = count;
    config.position = 0;
    return true;
}

bool IsValueEnd(std::uint8_t byte) {
    return byte == kCarriageReturn || byte == kEndOfFile;
}

// Every LF the reader meets ends no line: the one of a CR LF is taken with its CR.
void NoteLineFeed(ConfigFile& config, std::uint8_t byte) {
    if (byte == kLineFeed) config.lone_line_feed = true;
}

}  // namespace

bool ConfigExists(ConfigFile& config, const char* name) {
    BindFile(config.file, name, static_cast<std::uint16_t>(LiteralLength(name)));
    config.filled = 0;
    config.position = 0;
    config.at_end = false;
    config.lone_line_feed = false;
    std::int32_t handle = kNoHandle;
    if (HostOpenRead(config.file.path.bytes, config.file.path.length, &handle,
                     &config.open_cause) != kIoSuccess) {
        return false;
    }
    config.file.handle = handle;
    return true;
}

template <std::uint16_t Bound>
IoResult ReadConfigLine(ConfigFile& config, BoundedText<Bound>& value) {
    IoResult result = kIoSuccess;
    std::uint16_t length = 0;
    char collected[Bound];
    // The value: up to a CR, an end-of-file byte, the bound or the end of the file.
    while (length < Bound && EnsureNextByte(config, result) &&
           !IsValueEnd(config.buffer[config.position])) {
        NoteLineFeed(config, config.buffer[config.position]);
        collected[length++] = static_cast<char>(config.buffer[config.position++]);
    }
    // The rest of the line, a whole piece at a time, up to and including its line end; an
    // end-of-file byte stays.
    while (result == kIoSuccess && EnsureNextByte(config, result)) {
        std::uint16_t at = config.position;
        while (at < config.filled && !IsValueEnd(config.buffer[at])) {
            NoteLineFeed(config, config.buffer[at++]);
        }
        config.position = at;
        if (at == config.filled) continue;  // the line goes on in the next piece
        if (config.buffer[at] == kCarriageReturn) {
            ++config.position;
            if (EnsureNextByte(config, result) && config.buffer[config.position] == kLineFeed) {
                ++config.position;
            }
        }
        break;
    }
    AssignText(value, collected, length);
    return result;
}

template IoResult ReadConfigLine(ConfigFile&, BulletinDirValue&);
template IoResult ReadConfigLine(ConfigFile&, BulletinNameValue&);
// The footer is read by the directory's instance: a bound of its own needs one of its own.
static_assert(kFooterTextBound == kBulletinDirBound);

void ReadConfiguration(ConfigFile& config, Configuration& configuration) {
    CheckIo(ReadConfigLine(config, configuration.BulletinDir), kSiteReadBulletinDir);
    CheckIo(ReadConfigLine(config, configuration.BulletinName), kSiteReadBulletinName);
    CheckIo(ReadConfigLine(config, configuration.FooterText), kSiteReadFooterText);
}
