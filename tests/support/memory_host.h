#pragma once
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The file and process host held in memory, for the configuration reader under the fuzzer and
// for tests that need a file to fail part-way. The file's bytes arrive in reads of scripted
// sizes, the open or one read can fail, and anything else done with files breaks a rule.
// memory_files.cpp holds the files, memory_process.cpp the process: a test that keeps the
// real process links only the first.
namespace memory_host {

struct Script {
    std::string content;
    std::uint8_t largest_read;  // 0: every read fills what is asked
    std::uint8_t size_seed;     // picks each read's size from 1 to largest_read
    bool open_fails;
    std::uint16_t failing_read;  // 1-based; 0: no read fails
    std::uint8_t failure;        // the error code of the failed open or read
};

struct Record {
    std::string opened_path;
    int opens;
    std::int32_t handle;             // the one a successful open handed out
    std::vector<std::size_t> reads;  // the offset each read started at
    bool failed;                     // the failing read was reached
    std::size_t failed_at;
    std::string standard_output;
    bool exited;
    std::uint8_t status;
};

void Start(const Script& script);
const Record& Recorded();

// HostExit jumps here with 1; the caller sets it before calling into the reader.
extern std::jmp_buf exit_point;

namespace detail {
extern Record record;
}  // namespace detail

}  // namespace memory_host
