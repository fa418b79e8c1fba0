#pragma once

// How every line the program writes into a file ends, on every system, and the failure
// message on standard output with it.
constexpr char kFileLineEnd[] = "\r\n";
