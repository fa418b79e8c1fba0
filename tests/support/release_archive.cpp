#include "support/release_archive.h"

#include <filesystem>
#include <stdexcept>

#include "support/program_run.h"

namespace support {

void UnpackReleaseArchive(const std::string& build_script, const std::string& program,
                          const std::string& folder) {
    TempDir output;
    ProgramRunOptions build;
    build.argv = {"sh", build_script, program, output.path};
    build.timeout_ms = 60000;
    const ProgramRun built = RunProgram(build);
    if (built.exit_status != 0) throw std::runtime_error(build_script + " failed: " + built.standard_error);
    std::string archive = built.standard_output;
    while (!archive.empty() && archive.back() == '\n') archive.pop_back();

    std::filesystem::create_directories(folder);
    ProgramRunOptions unpack;
    unpack.argv = {"unzip", "-q", archive, "-d", folder};
    const ProgramRun unpacked = RunProgram(unpack);
    if (unpacked.exit_status != 0) throw std::runtime_error("unzip " + archive + " failed: " + unpacked.standard_error);
}

}  // namespace support
