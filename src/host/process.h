#pragma once
#include <cstdint>

// Standard output carries the failure message, or the answer to --help or --version.
void HostWriteStandardOutput(const char* bytes, std::uint16_t length);
// One line on standard error, ended the host's own way. Only an unattended run uses it.
void HostWriteErrorLine(const char* text, std::uint16_t length);
[[noreturn]] void HostExit(std::uint8_t status);
