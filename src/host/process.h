#pragma once
#include <cstdint>

#include "host/io_result.h"

// How a line of the program's own text ends on standard output and error: LF on POSIX, CR LF
// on DOS and Windows. (The failure message and the bulletin files end theirs with CR LF
// everywhere.)
extern const char kHostLineEnd[];

// Standard output carries the failure message, or the answer to --help or --version;
// standard error what an unattended run or a failed answer has to say. Each is written as a
// bulletin file is, and a failed write yields the error code that one would.
IoResult HostWriteStandardOutput(const char* bytes, std::uint16_t length);
IoResult HostWriteStandardError(const char* bytes, std::uint16_t length);
[[noreturn]] void HostExit(std::uint8_t status);
