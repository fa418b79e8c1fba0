#pragma once
#include <cstdint>

#include "core/io_result.h"

// The error code a failed operation reports, from the system's GetLastError().
IoResult ErrorCodeOf(unsigned long system_error);

// A write that stores fewer bytes than it was handed: the disk is full.
constexpr IoResult kErrorDiskFull = 101;
