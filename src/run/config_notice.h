#pragma once

// "CONFIGURATION FILE" / "MISSING OR BAD" in light red, for three seconds.
void ShowConfigNotice();

// One line on standard error: the configuration holds an LF that ends no line (its lines end
// in LF alone, so the first value swallows the whole file), and how to mend it.
void ReportLoneLineFeed();
