#pragma once

// The whole run, from preparing the console to the exit status. Does not return.
[[noreturn]] void RunSequence();
