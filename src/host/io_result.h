#pragma once
#include <cstdint>

// Outcome of one file operation: 0 for success, otherwise an error code from 1 to 255.
using IoResult = std::uint8_t;

constexpr IoResult kIoSuccess = 0;
