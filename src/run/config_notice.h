#pragma once
#include "host/files.h"

// "CONFIGURATION FILE" / "MISSING OR BAD" in light red, for three seconds; unattended, one line
// on standard error that gives `cause` in the system's words.
void ShowConfigNotice(OpenCause cause);

// One line on standard error: the configuration holds an LF that ends no line (its lines end
// in LF alone, so the first value swallows the whole file), and how to mend it.
void ReportLoneLineFeed();
