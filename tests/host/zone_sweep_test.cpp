// Every zone file the system has, read by us and by the C library at the moments that matter:
// each change of offset in a spread of years (the last ones from the files' TZ strings), the
// local new year, and moments long before and after all transitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "host/local_time_oracle.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;

constexpr char kZoneDirectory[] = "/usr/share/zoneinfo";

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Relative names of the zone files under `directory`, one for each distinct content.
std::vector<std::string> ZoneNames(const fs::path& directory) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        if (!entry.is_regular_file() || entry.is_symlink()) continue;
        std::string bytes = Contents(entry.path());
        if (bytes.compare(0, 4, "TZif") != 0 || !seen.insert(std::move(bytes)).second) continue;
        names.push_back(fs::relative(entry.path(), directory).string());
    }
    return names;
}

void Sweep(const std::vector<std::string>& names, const char* tzdir,
           const std::vector<int>& years) {
    for (const std::string& name : names) {
        oracle::UseTimeZone(name.c_str(), tzdir);
        const std::string differences = oracle::Differences(name, oracle::ProbeMoments(years));
        EXPECT_EQ(differences, "");
    }
}

// Around now, where the fat files end (2037) and their TZ strings take over, and later.
const std::vector<int> kYears = {1970, 1996, 2007, 2024, 2025, 2026, 2027, 2037, 2038, 2039, 2100};

TEST(ZoneSweep, EveryInstalledZoneGivesTheCLibrarysLocalTime) {
    ASSERT_TRUE(fs::is_directory(kZoneDirectory))
        << kZoneDirectory << " is missing: the tzdata package must be installed";
    const std::vector<std::string> names = ZoneNames(kZoneDirectory);
    // Hundreds of zones, and their leap-second variants under right/.
    ASSERT_GT(names.size(), 300U);
    ASSERT_TRUE(std::count_if(names.begin(), names.end(),
                              [](const std::string& n) { return n.rfind("right/", 0) == 0; }) > 0);
    Sweep(names, nullptr, kYears);
}

// The same zones compiled "slim", as some systems ship them: after 2007 their times come
// from each file's TZ string alone. They are found through TZDIR, under names the system's
// directory does not have.
TEST(ZoneSweep, SlimZonesUnderTzdirGiveTheCLibrarysLocalTime) {
    ASSERT_TRUE(fs::exists(std::string(kZoneDirectory) + "/tzdata.zi"));
    support::TempDir dir;
    support::ProgramRunOptions options;
    options.argv = {fs::exists("/usr/sbin/zic") ? "/usr/sbin/zic" : "zic",
                    "-b",
                    "slim",
                    "-d",
                    dir.file("slim"),
                    std::string(kZoneDirectory) + "/tzdata.zi"};
    ASSERT_EQ(support::RunProgram(options).exit_status, 0);
    std::vector<std::string> names = ZoneNames(dir.file("slim"));
    ASSERT_GT(names.size(), 300U);
    for (std::string& name : names) name = "slim/" + name;
    Sweep(names, dir.path.c_str(), {1996, 2007, 2025, 2026, 2038});
    oracle::UseTimeZone(nullptr);
}

}  // namespace
