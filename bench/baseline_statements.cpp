// Prints today's bulletin statements for the sample footer as a C header, so that the minimal
// baseline program writes exactly what the real one writes today.
#include <cstdio>

#include "bulletin/rendition.h"
#include "calendar/select_daily_item.h"
#include "host/clock.h"

namespace {

void PrintStatement(const Statement& statement) {
    std::printf("    {%u, \"", statement.length);
    for (std::uint16_t i = 0; i < statement.length; ++i)
        std::printf("\\x%02X", static_cast<unsigned char>(statement.bytes[i]));
    std::printf("\"},\n");
}

}  // namespace

int main() {
    CalendarDate today{};  // as the program finds it, TZ included
    HostReadToday(&today);
    DailyItem item{};
    SelectDailyItem(today.month, today, item);
    FooterTextValue footer{};
    AssignText(footer, "Call us at 555-0100, 24 hours a day!", 36);
    const BulletinContent content = {&item, &footer};
    Statement statement;
    std::printf("struct baseline_statement { unsigned length; const char* bytes; };\n");
    std::printf("static const struct baseline_statement ansi_statements[] = {\n");
    for (std::uint8_t n = 1; n <= kAnsiRendition.count; ++n) {
        BuildRenditionStatement(kAnsiRendition, n, content, statement);
        PrintStatement(statement);
    }
    std::printf("};\nstatic const struct baseline_statement plain_statements[] = {\n");
    for (std::uint8_t n = 1; n <= kPlainRendition.count; ++n) {
        BuildRenditionStatement(kPlainRendition, n, content, statement);
        PrintStatement(statement);
    }
    std::printf("};\n");
}
