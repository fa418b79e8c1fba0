#pragma once

// "CONFIGURATION FILE" / "MISSING OR BAD" in light red, for three seconds.
void ShowConfigNotice();
