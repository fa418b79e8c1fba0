#pragma once
#include <cstdint>

#include "core/check_sites.h"
#include "host/io_result.h"

// The check after every file operation, shared by the configuration reader and the bulletin
// writer. It ends the run through the host's process interface, so that neither of them
// needs anything of the run.

// "Runtime error ", three digits, " at ", the location, "." and CR LF.
constexpr std::uint8_t kFailureMessageLength = 14 + 3 + 4 + kLocationLength + 1 + 2;
void FormatFailureMessage(IoResult code, CheckSite site, char* out);

// Returns on success; on failure reports it on standard output and ends the program with the
// error code as exit status.
void CheckIo(IoResult result, CheckSite site);
