#pragma once

#include "corvath_version.h"

// The name the program goes by in what it tells the user outside the console.
constexpr char kProgramName[] = "corvath1";

// The release, as the build wrote it from the project's version.
constexpr char kProgramVersion[] = CORVATH_VERSION;
