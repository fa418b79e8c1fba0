#include "core/check_sites.h"

namespace {

void FormatHex4(std::uint16_t value, char* out) {
    const char* digits = "0123456789ABCDEF";
    for (int i = 3; i >= 0; --i) {
        out[i] = digits[value & 0xF];
        value = static_cast<std::uint16_t>(value >> 4);
    }
}

}  // namespace

// Locations read like segment:offset pairs: one segment per file the checks guard, and
// offsets that grow with the order of the checks inside it.
void FormatCheckSiteLocation(CheckSite site, char* out) {
    std::uint16_t segment;
    std::uint16_t index;
    if (site < kSiteAnsiCreate) {
        segment = 0x0012;
        index = site;
    } else if (site < kSitePlainCreate) {
        segment = 0x01A4;
        index = static_cast<std::uint16_t>(site - kSiteAnsiCreate);
    } else {
        segment = 0x01B9;
        index = static_cast<std::uint16_t>(site - kSitePlainCreate);
    }
    FormatHex4(segment, out);
    out[4] = ':';
    FormatHex4(static_cast<std::uint16_t>(0x0031 + index * 0x1B), out + 5);
}
