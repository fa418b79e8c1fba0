#pragma once
#include <cstdint>

#include "host/io_result.h"

// File access as the operating system provides it. Paths arrive as the configuration spells
// them (backslash separators); the host makes them fit its file system.

// Why an open for reading failed, in the host's own numbers; kNoOpenCause after a success.
using OpenCause = std::int32_t;
constexpr OpenCause kNoOpenCause = 0;

// Opens an existing file for reading only. Fails for anything but a regular file; `cause`
// then says why.
IoResult HostOpenRead(const char* path, std::uint16_t length, std::int32_t* handle,
                      OpenCause* cause);
// The cause of a failed HostOpenRead in the system's own words, into `out`; 0 characters
// for none, or when the file simply does not exist.
std::uint16_t HostOpenReadCause(OpenCause cause, char* out, std::uint16_t capacity);
// Reads up to capacity bytes; a count of 0 with success is the end of the file.
IoResult HostRead(std::int32_t handle, std::uint8_t* buffer, std::uint16_t capacity,
                  std::uint16_t* count);
// Creates a new empty file, or cuts an existing one to length 0.
IoResult HostCreate(const char* path, std::uint16_t length, std::int32_t* handle);
// Stores all bytes with one request; storing fewer is a full disk.
IoResult HostWrite(std::int32_t handle, const std::uint8_t* bytes, std::uint16_t length);
IoResult HostClose(std::int32_t handle);
// The bulletin files are about to be written, or have been: between the two, whatever would
// end the run from outside waits, so that a run leaves both files complete or both as they
// were. It then acts as it would have. A failed operation in between still ends the run.
void HostBeginFileWrites();
void HostEndFileWrites();
