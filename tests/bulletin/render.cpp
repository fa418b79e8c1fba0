#include "bulletin/render.h"

#include <ctime>

#include "bulletin/rendition.h"
#include "calendar/select_daily_item.h"

namespace render {

DailyItem Item(const std::string& line1, const std::string& line2, const std::string& line3) {
    DailyItem item{};
    AssignText(item.lines[0], line1.data(), line1.size());
    AssignText(item.lines[1], line2.data(), line2.size());
    AssignText(item.lines[2], line3.data(), line3.size());
    return item;
}

FooterTextValue Footer(const std::string& text) {
    FooterTextValue footer{};
    AssignText(footer, text.data(), text.size());
    return footer;
}

namespace {

std::vector<std::string> Statements(const RenditionView& rendition, const DailyItem& item,
                                    const FooterTextValue& footer) {
    const BulletinContent content = {&item, &footer};
    std::vector<std::string> statements;
    for (std::uint8_t n = 1; n <= rendition.count; ++n) {
        Statement statement{};
        BuildRenditionStatement(rendition, n, content, statement);
        statements.emplace_back(statement.bytes, statement.length);
    }
    return statements;
}

}  // namespace

std::vector<std::string> AnsiStatements(const DailyItem& item, const FooterTextValue& footer) {
    return Statements(kAnsiRendition, item, footer);
}

std::vector<std::string> PlainStatements(const DailyItem& item, const FooterTextValue& footer) {
    return Statements(kPlainRendition, item, footer);
}

namespace {
std::string Join(const std::vector<std::string>& parts) {
    std::string all;
    for (const auto& part : parts) all += part;
    return all;
}
}  // namespace

std::string Ansi(const DailyItem& item, const FooterTextValue& footer) {
    return Join(AnsiStatements(item, footer));
}
std::string Plain(const DailyItem& item, const FooterTextValue& footer) {
    return Join(PlainStatements(item, footer));
}

DailyItem ItemFor(int month, int day) {
    DailyItem item{};
    const CalendarDate date = {static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day)};
    SelectDailyItem(date.month, date, item);
    return item;
}

DailyItem ItemForToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ItemFor(local.tm_mon + 1, local.tm_mday);
}

}  // namespace render
