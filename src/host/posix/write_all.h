#pragma once
#include <cstddef>

#include "host/io_result.h"

// Hands all bytes to the descriptor, going on after short writes and interruptions.
// Returns 0, the errno of the failed write, or -1 when the system took nothing.
int WriteAll(int fd, const void* bytes, std::size_t length);

// The same as the outcome of a file operation: a write that stores fewer bytes than it was
// handed is a full disk.
IoResult WriteAllOutcome(int fd, const void* bytes, std::size_t length);
