#include "support/release_archive.h"

#include <filesystem>
#include <sstream>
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

std::vector<std::string> ReadmeBlock(const std::string& readme, const std::string& heading,
                                     const std::string& subheading) {
    std::istringstream text(ReadFile(readme));
    std::vector<std::string> block;
    bool in_heading = false, in_subheading = false, inside = false;
    for (std::string line; std::getline(text, line);) {
        if (inside) {
            if (line.starts_with("```")) return block;
            block.push_back(line);
        } else if (line == heading) {
            in_heading = true;
        } else if (in_heading && line == subheading) {
            in_subheading = true;
        } else if (in_subheading && line.starts_with("```")) {
            inside = true;
        }
    }
    throw std::runtime_error(readme + ": no block under " + heading + ", " + subheading);
}

}  // namespace support
