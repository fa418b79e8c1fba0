#pragma once
#include <cstddef>

// Hands all bytes to the descriptor, going on after short writes and interruptions.
// Returns 0, the errno of the failed write, or -1 when the system took nothing.
int WriteAll(int fd, const void* bytes, std::size_t length);
