// The commands of the README and the doc/ pages, taken from them as they stand, so that the
// tests that run them and the page a sysop follows cannot drift apart.
#pragma once

#include <string>
#include <vector>

namespace support {

// The lines of `page`'s first fenced block under `heading` and then `subheading` (the heading
// alone when `subheading` is empty), e.g. ("## The first configuration", "### Windows").
// Throws when there is none.
std::vector<std::string> ReadmeBlock(const std::string& page, const std::string& heading,
                                     const std::string& subheading = "");

}  // namespace support
