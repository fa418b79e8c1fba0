// The failure message the program prints when the check at `site` finds error `code`, as the
// core formats it. The locations as released are pinned apart from this, written out
// (tests/program/check_site_test.cpp).
#pragma once

#include <string>

#include "shared/check_io.h"

namespace support {

inline std::string FailureMessage(int code, CheckSite site) {
    char message[kFailureMessageLength];
    FormatFailureMessage(static_cast<IoResult>(code), site, message);
    return std::string(message, kFailureMessageLength);
}

}  // namespace support
