// A release archive as a sysop meets it: built by its packaging script, unpacked into a
// folder, and the README's own first steps for it.
#pragma once

#include <string>
#include <vector>

namespace support {

// Runs the packaging script (packaging/windows/build-zip.sh, packaging/dos/build-zip.sh) on
// the program and unpacks the archive it wrote into `folder`. Throws when either fails.
void UnpackReleaseArchive(const std::string& build_script, const std::string& program,
                          const std::string& folder);

// The lines of the first fenced block under `heading` and then `subheading` in the README,
// e.g. ("## The first configuration", "### Windows").
std::vector<std::string> ReadmeBlock(const std::string& readme, const std::string& heading,
                                     const std::string& subheading);

}  // namespace support
