// Runs the real binary without a terminal and captures what it prints, plus small file helpers
// for tests that look at what it wrote.
#pragma once

#include <string>
#include <vector>

namespace support {

// A fresh directory under $TMPDIR (or /tmp), removed with its contents on destruction.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string path;
    std::string file(const std::string& name) const;  // path + "/" + name
};

struct ProgramRun {
    int exit_status = -1;  // exit code, -1 if the program did not exit normally
    int term_signal = 0;   // signal that ended it, 0 if none
    std::string standard_output;
    std::string standard_error;
    int elapsed_ms = 0;
    bool timed_out = false;
};

struct ProgramRunOptions {
    std::vector<std::string> argv;               // argv[0] is looked up in PATH if it has no '/'
    std::string working_directory;               // empty: inherit
    std::vector<std::string> extra_environment;  // "NAME=value", overriding the current one
    bool new_session = true;                     // setsid(): no controlling terminal
    long file_size_limit = -1;                   // RLIMIT_FSIZE in bytes when >= 0
    int timeout_ms = 20000;  // the child (and its process group with new_session) is killed
    std::vector<std::string> prefix;  // prepended to argv, e.g. {"strace", "-o", "trace.txt"}
};

// Standard input is /dev/null. Throws std::runtime_error if the program cannot be executed.
ProgramRun RunProgram(const ProgramRunOptions& options);

// Throw std::runtime_error when the file cannot be read or written.
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

}  // namespace support
