#pragma once
#include <cstdint>

// Standard output carries the failure message and nothing else.
void HostWriteStandardOutput(const char* bytes, std::uint16_t length);
[[noreturn]] void HostExit(std::uint8_t status);
