#pragma once

// The name the program goes by in what it tells the user outside the console.
constexpr char kProgramName[] = "corvath1";

// The release, set once by the build from the project's version.
#ifndef CORVATH_VERSION
#error "the build defines CORVATH_VERSION"
#endif
constexpr char kProgramVersion[] = CORVATH_VERSION;
