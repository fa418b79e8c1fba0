#include "bulletin/compiled_rendition.h"

#include "shared/check_io.h"
#include "host/files.h"

namespace {

void AppendInsertion(Statement& statement, const Insertion& insertion,
                     const BulletinContent& content) {
    if (insertion.what == Inserted::kFooter) {
        AppendBounded(statement, *content.footer);
    } else if (insertion.what == Inserted::kItemLine) {
        // The item goes out as it is: its blanks as spaces, never as a cursor forward.
        AppendBounded(statement, content.item->lines[insertion.item_line]);
    }
}

// The compiled bytes of statement n.
struct FixedBytes {
    const char* bytes;
    std::uint16_t length;
};

FixedBytes FixedBytesOf(const RenditionView& rendition, std::uint8_t n) {
    return {rendition.bytes + rendition.start[n - 1],
            static_cast<std::uint16_t>(rendition.start[n] - rendition.start[n - 1])};
}

}  // namespace

void BuildRenditionStatement(const RenditionView& rendition, std::uint8_t n,
                             const BulletinContent& content, Statement& statement) {
    const auto [fixed, length] = FixedBytesOf(rendition, n);
    const Insertion insertion = rendition.insertions[n - 1];
    statement.length = 0;
    if (insertion.what == Inserted::kNothing) {
        AppendText(statement, fixed, length);
        return;
    }
    AppendText(statement, fixed, insertion.at);
    AppendInsertion(statement, insertion, content);
    AppendText(statement, fixed + insertion.at, length - insertion.at);
}

void WriteRendition(const FileObject& file, const RenditionView& rendition,
                    const BulletinContent& content, CheckSite first_statement_site) {
    Statement statement;
    for (std::uint8_t n = 1; n <= rendition.count; ++n) {
        const CheckSite site = static_cast<CheckSite>(first_statement_site + n - 1);
        if (rendition.insertions[n - 1].what == Inserted::kNothing) {
            // A fixed statement goes out straight from the compiled bytes.
            const FixedBytes fixed = FixedBytesOf(rendition, n);
            CheckIo(HostWrite(file.handle, reinterpret_cast<const std::uint8_t*>(fixed.bytes),
                              fixed.length),
                    site);
            continue;
        }
        BuildRenditionStatement(rendition, n, content, statement);
        CheckIo(HostWrite(file.handle, reinterpret_cast<const std::uint8_t*>(statement.bytes),
                          statement.length),
                site);
    }
}
