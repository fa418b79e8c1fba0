#pragma once
#include <cstdint>

// The error code a failed operation reports, from the C library's errno.
std::uint8_t ErrorCodeFromErrno(int error_number);

// A write that stores fewer bytes than it was handed: the disk is full.
constexpr std::uint8_t kErrorDiskFull = 101;
