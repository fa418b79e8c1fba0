#pragma once
#include <cstdint>
#include <string>

// DOS spells paths with backslashes; here every one of them is a "/". The whole path is
// used: a path cut short would name a file the user never asked for.
std::string HostPath(const char* path, std::uint16_t length);
