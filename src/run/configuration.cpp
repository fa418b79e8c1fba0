#include "run/configuration.h"

#include "core/check_io.h"
#include "host/files.h"

namespace {

constexpr std::uint8_t kCarriageReturn = 0x0D;
constexpr std::uint8_t kLineFeed = 0x0A;
constexpr std::uint8_t kEndOfFile = 0x1A;

// Looks at the next byte without taking it. False at the end of the file or on a failed
// read, which then stands in `result`.
bool PeekByte(ConfigFile& config, std::uint8_t& byte, IoResult& result) {
    if (config.position == config.filled) {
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
    }
    byte = config.buffer[config.position];
    return true;
}

void TakeByte(ConfigFile& config) {
    ++config.position;
}

}  // namespace

bool ConfigExists(ConfigFile& config, const char* name) {
    BindFile(config.file, name, static_cast<std::uint16_t>(LiteralLength(name)));
    config.filled = 0;
    config.position = 0;
    config.at_end = false;
    std::int32_t handle = kNoHandle;
    if (HostOpenRead(config.file.path.bytes, config.file.path.length, &handle) != kIoSuccess) {
        return false;
    }
    config.file.handle = handle;
    return true;
}

template <std::uint16_t Bound>
IoResult ReadConfigLine(ConfigFile& config, BoundedText<Bound>& value) {
    IoResult result = kIoSuccess;
    std::uint8_t byte = 0;
    std::uint16_t length = 0;
    char collected[Bound];
    // The value: up to a CR, an end-of-file byte, the bound or the end of the file.
    while (length < Bound && PeekByte(config, byte, result) && byte != kCarriageReturn &&
           byte != kEndOfFile) {
        collected[length++] = static_cast<char>(byte);
        TakeByte(config);
    }
    // The rest of the line, up to and including its line end; an end-of-file byte stays.
    while (result == kIoSuccess && PeekByte(config, byte, result) && byte != kEndOfFile) {
        TakeByte(config);
        if (byte == kCarriageReturn) {
            if (PeekByte(config, byte, result) && byte == kLineFeed) TakeByte(config);
            break;
        }
    }
    AssignText(value, collected, length);
    return result;
}

template IoResult ReadConfigLine<255>(ConfigFile&, BoundedText<255>&);
template IoResult ReadConfigLine<8>(ConfigFile&, BoundedText<8>&);

void ReadConfiguration(ConfigFile& config, Configuration& configuration) {
    CheckIo(ReadConfigLine(config, configuration.BulletinDir), kSiteReadBulletinDir);
    CheckIo(ReadConfigLine(config, configuration.BulletinName), kSiteReadBulletinName);
    CheckIo(ReadConfigLine(config, configuration.FooterText), kSiteReadFooterText);
}
