#include "reference_reading.h"

#include <cstddef>

namespace {

constexpr std::size_t kBounds[3] = {255, 8, 255};
constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kEndOfFile = '\x1A';
constexpr int kEnd = -1;

// The values: everything in front of the first 0x1A, split at CR or CR LF, each of the first
// three lines cut at its bound. An LF alone is part of its line.
void SplitValues(const std::string& content, ReferenceReading& reading) {
    const std::string readable = content.substr(0, content.find(kEndOfFile));
    std::size_t start = 0;
    for (int line = 0; line < 3; ++line) {
        if (start >= readable.size()) break;  // behind the end every value is empty
        const std::size_t cr = readable.find(kCr, start);
        const std::size_t stop = cr == std::string::npos ? readable.size() : cr;
        const std::string whole_line = readable.substr(start, stop - start);
        reading.values[line] = whole_line.substr(0, kBounds[line]);
        if (whole_line.find(kLf) != std::string::npos) reading.lone_line_feed = true;
        start = stop + 1;
        if (start < readable.size() && readable[start] == kLf) ++start;
    }
}

// Where each line's reading looks: byte by byte, collecting up to the bound without looking
// further, then skipping to the line end; the end of the file is looked at like a byte.
void WalkLooks(const std::string& content, ReferenceReading& reading) {
    reading.first_look.assign(content.size() + 1, -1);
    std::size_t at = 0;
    for (int line = 0; line < 3; ++line) {
        const auto look = [&]() -> int {
            if (reading.first_look[at] < 0) reading.first_look[at] = line;
            return at < content.size() ? static_cast<unsigned char>(content[at]) : kEnd;
        };
        for (std::size_t taken = 0; taken < kBounds[line]; ++taken, ++at) {
            const int byte = look();
            if (byte == kEnd || byte == kCr || byte == kEndOfFile) break;
        }
        for (;;) {
            const int byte = look();
            if (byte == kEnd || byte == kEndOfFile) break;
            ++at;
            if (byte == kCr) {
                if (look() == kLf) ++at;
                break;
            }
        }
    }
}

}  // namespace

ReferenceReading ReadAsDocumented(const std::string& content) {
    ReferenceReading reading;
    SplitValues(content, reading);
    WalkLooks(content, reading);
    return reading;
}
