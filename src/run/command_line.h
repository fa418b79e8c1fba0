#pragma once
#include <cstdint>

// What the first command-line argument asks for. Board schedulers pass arguments of their
// own, so anything but these runs the program as usual.
enum class Request : std::uint8_t { kRun, kHelp, kVersion };

// Whether "/?" asks for help too, as DOS and Windows users expect.
enum class SlashQuestion : std::uint8_t { kIsAnArgument, kAsksForHelp };

Request RequestOf(const char* argument, std::uint16_t length, SlashQuestion slash_question);

// The usage text or the version on standard output, each line ended the host's way, then the
// end of the program with status 0, or with the error code of a write that failed. No file
// is touched.
[[noreturn]] void AnswerRequest(Request request);
