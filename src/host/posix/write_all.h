#pragma once
#include <cstddef>

#include "host/io_result.h"

// Hands all bytes to the descriptor, going on after short writes and interruptions, until the
// system takes no more. Returns 0 or the errno of the failed write; `written` is what it took.
int WriteAll(int fd, const void* bytes, std::size_t length, std::size_t* written = nullptr);

// The same as the outcome of a file operation.
IoResult WriteAllOutcome(int fd, const void* bytes, std::size_t length);
