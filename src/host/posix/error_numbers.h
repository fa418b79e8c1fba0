#pragma once
#include "host/io_result.h"

// The error code a failed operation reports, from the C library's errno.
IoResult ErrorCodeOf(int error_number);
