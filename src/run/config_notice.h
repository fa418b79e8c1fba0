#pragma once
#include "host/files.h"

// "CONFIGURATION FILE" / "MISSING OR BAD" in light red, for three seconds; unattended, one line
// on standard error that gives `cause` in the system's words.
void ShowConfigNotice(OpenCause cause);
