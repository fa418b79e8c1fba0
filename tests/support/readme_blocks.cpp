#include "support/readme_blocks.h"

#include <sstream>
#include <stdexcept>

#include "support/program_run.h"

namespace support {

namespace {

// A fence opens or closes a block; inside a list item it is indented with the item.
bool IsFence(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    return first != std::string::npos && line.compare(first, 3, "```") == 0;
}

}  // namespace

std::vector<std::string> ReadmeBlock(const std::string& page, const std::string& heading,
                                     const std::string& subheading) {
    std::istringstream text(ReadFile(page));
    std::vector<std::string> block;
    bool in_heading = false, in_subheading = false, inside = false;
    for (std::string line; std::getline(text, line);) {
        if (inside) {
            if (IsFence(line)) return block;
            block.push_back(line);
        } else if (line == heading) {
            in_heading = true;
            in_subheading = subheading.empty();
        } else if (in_heading && line == subheading) {
            in_subheading = true;
        } else if (in_subheading && IsFence(line)) {
            inside = true;
        }
    }
    throw std::runtime_error(page + ": no block under " + heading + " " + subheading);
}

}  // namespace support
