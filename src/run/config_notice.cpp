#include "run/config_notice.h"

#include "core/bounded_text.h"
#include "host/console.h"

void ShowConfigNotice() {
    constexpr char kFirstLine[] = "CONFIGURATION FILE";
    constexpr char kSecondLine[] = "MISSING OR BAD";
    ClearConsole();
    MoveCursor(31, 12);
    SetTextColor(12);
    WriteText(kFirstLine, LiteralLength(kFirstLine));
    MoveCursor(33, 13);
    WriteText(kSecondLine, LiteralLength(kSecondLine));
    WaitMs(3000);
}
