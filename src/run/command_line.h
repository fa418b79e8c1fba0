#pragma once
#include <cstdint>

// What the first command-line argument asks for. Board schedulers pass arguments of their
// own, so anything but these runs the program as usual.
enum class Request : std::uint8_t { kRun, kHelp, kVersion };

// How the system's own programs are called and what they call the screen: DOS and Windows
// users ask for help with "/?".
enum class CommandStyle : std::uint8_t { kPosix, kWindows, kDos };

Request RequestOf(const char* argument, std::uint16_t length, CommandStyle style);

// The usage text in the system's words, or the version on standard output, each line ended the
// host's way, then the end of the program with status 0, or with the error code of a write that
// failed. No file is touched.
[[noreturn]] void AnswerRequest(Request request, CommandStyle style);
