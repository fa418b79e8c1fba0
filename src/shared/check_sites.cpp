#include "shared/check_sites.h"

namespace {

void FormatHex4(std::uint16_t value, char* out) {
    const char* digits = "0123456789ABCDEF";
    for (int i = 3; i >= 0; --i) {
        out[i] = digits[value & 0xF];
        value = static_cast<std::uint16_t>(value >> 4);
    }
}

}  // namespace

// Locations read like segment:offset pairs: one segment per file the checks guard, in the
// order the run meets them (0012 the configuration, 01A4 the ANSI file, 01B9 the plain
// file), and in each an offset from 0031 up, 1B further for each check in the order of the
// checks (the ANSI file's 37 run from 0031 to 03FD). The numbers were picked once, for 1.0,
// to look like addresses, and stand for nothing else; but the README and both README.TXT
// quote 01A4:0031 (a missing bulletin directory), and a sysop who wrote a location down
// must find it again in every release. So none of them changes, and a new check takes the
// next offset of its file.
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
