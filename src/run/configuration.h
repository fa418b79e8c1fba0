#pragma once
#include "shared/bounded_text.h"
#include "shared/configuration_values.h"
#include "shared/file_object.h"
#include "host/io_result.h"
#include "host/files.h"

// The configuration file is read ahead in pieces of this many bytes, so that the rest of a
// long line is skipped in few reads. A build with little room for data (16-bit DOS: 64 KB for
// all data and the stack) defines a smaller piece.
#ifndef CORVATH_CONFIG_PIECE_BYTES
#define CORVATH_CONFIG_PIECE_BYTES 16384
#endif
constexpr std::uint16_t kConfigPieceBytes = CORVATH_CONFIG_PIECE_BYTES;

// The configuration file: a bound file object plus its read-ahead. Its memory is fixed
// whatever the size of the file.
struct ConfigFile {
    FileObject file;
    std::uint8_t buffer[kConfigPieceBytes];
    std::uint16_t filled;
    std::uint16_t position;
    bool at_end;
    // Why the latest presence test failed, for the notice.
    OpenCause open_cause;
    // Set when the lines read hold an LF that ends no line: a file written with LF line
    // ends, which reads as one long first line.
    bool lone_line_feed;
};

constexpr char kConfigFileName[] = "CORVATH1.CFG";

// Binds the file object afresh and opens the file for reading. A failure is no error: the
// result is false, the object is left closed and its `open_cause` says why.
bool ConfigExists(ConfigFile& config, const char* name);

// Reads one line of at most `bound` bytes into `value` and skips the rest of the line.
template <std::uint16_t Bound>
IoResult ReadConfigLine(ConfigFile& config, BoundedText<Bound>& value);

// The three lines, each read followed by its check.
void ReadConfiguration(ConfigFile& config, Configuration& configuration);
