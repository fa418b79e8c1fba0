#pragma once
#include <cstdint>

#include "bulletin/ansi_encoding.h"
#include "bulletin/statement.h"
#include "calendar/item_calendar.h"
#include "core/file_object.h"
#include "run/configuration.h"

// What a rendition reads besides the picture.
struct BulletinContent {
    const DailyItem* item;
    const FooterTextValue* footer;
};

// Write statement n (1 to 35) of the ANSI rendition. Statements are built in order, the
// state carrying what earlier ones left in force.
void BuildAnsiStatement(std::uint8_t n, const BulletinContent& content, AnsiState& state,
                        Statement& statement);
// Write statement n (1 to 30) of the plain rendition.
void BuildPlainStatement(std::uint8_t n, const BulletinContent& content, Statement& statement);

// Each statement goes to the file in one write, followed by its check.
void WriteAnsiRendition(const FileObject& file, const BulletinContent& content);
void WritePlainRendition(const FileObject& file, const BulletinContent& content);
