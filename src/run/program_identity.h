#pragma once

// The name the program goes by in what it tells the user outside the console.
constexpr char kProgramName[] = "corvath1";
