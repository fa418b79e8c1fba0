#pragma once
#include "host/io_result.h"

// The error code a failed operation reports, from the system's GetLastError().
IoResult ErrorCodeOf(unsigned long system_error);
