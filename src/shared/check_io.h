#pragma once
#include <cstdint>

#include "shared/bounded_text.h"
#include "shared/check_sites.h"
#include "shared/file_line_end.h"
#include "host/io_result.h"

// The check after every file operation, shared by the configuration reader and the bulletin
// writer. It ends the run through the host's process interface, so that neither of them
// needs anything of the run.

// "Runtime error ", the code in three digits, " at ", the location, "." and the line end.
constexpr char kFailureHead[] = "Runtime error ";
constexpr std::uint8_t kFailureCodeDigits = 3;
constexpr char kFailureAt[] = " at ";
constexpr char kFailureTail[] = ".";
constexpr auto kFailureMessageLength = static_cast<std::uint8_t>(
    LiteralLength(kFailureHead) + kFailureCodeDigits + LiteralLength(kFailureAt) +
    kLocationLength + LiteralLength(kFailureTail) + LiteralLength(kFileLineEnd));
void FormatFailureMessage(IoResult code, CheckSite site, char* out);

// Returns on success; on failure reports it on standard output and ends the program with the
// error code as exit status.
void CheckIo(IoResult result, CheckSite site);
