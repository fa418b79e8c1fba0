// A release archive as a sysop meets it: built by its packaging script, unpacked into a
// folder.
#pragma once

#include <string>

namespace support {

// Runs the packaging script (packaging/windows/build-zip.sh, packaging/dos/build-zip.sh) on
// the program and unpacks the archive it wrote into `folder`. Throws when either fails.
void UnpackReleaseArchive(const std::string& build_script, const std::string& program,
                          const std::string& folder);

}  // namespace support
