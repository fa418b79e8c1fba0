// The Windows host's error map under wine, row by row: each system error the map names gives
// the status the README lists for it, and every other number below 16384 the status of any
// other input or output error. The rows wine can bring about for real (a missing folder, a
// directory or a held file where a bulletin goes, an absent printer port, a handle that cannot
// be written, a full disk) end real runs in windows_test.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "wine_run.h"

namespace {

struct SystemError {
    const char* name;
    unsigned long number;  // as winerror.h defines it

    bool operator<(const SystemError& other) const { return number < other.number; }
};

TEST(WindowsErrorMap, GivesTheStatusesSysopsLookUp) {
    const struct {
        int status;
        const char* meaning;  // the README's words for it, shortened
        std::set<SystemError> errors;
    } statuses[] = {
        {2, "file not found", {{"ERROR_FILE_NOT_FOUND", 2}}},
        {3, "path not found",
         {{"ERROR_PATH_NOT_FOUND", 3},
          {"ERROR_INVALID_NAME", 123},
          {"ERROR_BAD_PATHNAME", 161},
          {"ERROR_FILENAME_EXCED_RANGE", 206}}},
        {4, "too many open files", {{"ERROR_TOO_MANY_OPEN_FILES", 4}}},
        {5, "access denied",
         {{"ERROR_ACCESS_DENIED", 5},
          {"ERROR_SHARING_VIOLATION", 32},
          {"ERROR_LOCK_VIOLATION", 33}}},
        {6, "invalid handle", {{"ERROR_INVALID_HANDLE", 6}}},
        {101, "disk full", {{"ERROR_HANDLE_DISK_FULL", 39}, {"ERROR_DISK_FULL", 112}}},
        {150, "read-only file system", {{"ERROR_WRITE_PROTECT", 19}}},
        {152, "device not ready", {{"ERROR_NOT_READY", 21}}},
        {162, "any other input or output error",
         {{"ERROR_GEN_FAILURE", 31},
          {"ERROR_INVALID_PARAMETER", 87},
          {"ERROR_NOT_ENOUGH_MEMORY", 8}}},
    };
    std::map<unsigned long, std::pair<int, std::string>> expected;
    for (unsigned long error = 1; error < 16384; ++error) expected[error] = {162, "any other"};
    for (const auto& s : statuses) {
        for (const auto& error : s.errors) {
            expected[error.number] = {s.status, std::string(error.name) + " is " + s.meaning};
        }
    }

    support::TempDir dir;
    const auto run = wine_tests::RunWindowsProgram(ERROR_MAP_EXE, dir.path, {});
    ASSERT_EQ(run.exit_status, 0) << run.standard_error;
    std::map<unsigned long, int> mapped;
    std::istringstream lines(run.standard_output);
    unsigned long error;
    int status;
    while (lines >> error >> status) mapped[error] = status;
    ASSERT_EQ(mapped.size(), 16384u) << run.standard_output.substr(0, 200);
    for (const auto& [number, status_and_meaning] : expected) {
        EXPECT_EQ(mapped[number], status_and_meaning.first)
            << "system error " << number << ": " << status_and_meaning.second;
    }
}

}  // namespace
