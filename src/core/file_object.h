#pragma once
#include <cstdint>

#include "core/bounded_text.h"

// The longest path: a 255-character directory, the separator, an 8-character name and ".ANS".
constexpr std::uint16_t kPathBound = 255 + 1 + 8 + 4;
using PathText = BoundedText<kPathBound>;

// The handle of a file object that is bound and not open.
constexpr std::int32_t kNoHandle = -1;

// A path bound to a host file handle. Binding touches no file.
struct FileObject {
    PathText path;
    std::int32_t handle;
};

inline void BindFile(FileObject& file, const char* path, std::uint16_t length) {
    AssignText(file.path, path, length);
    file.handle = kNoHandle;
}
