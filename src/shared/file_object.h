#pragma once
#include <cstdint>

#include "shared/bounded_text.h"
#include "shared/configuration_values.h"

// A bulletin file's extension: ".ANS" or ".ASC".
constexpr std::uint16_t kBulletinExtensionLength = 4;
// The longest path: the directory, the separator, the base name and the extension.
constexpr std::uint16_t kPathBound =
    kBulletinDirBound + 1 + kBulletinNameBound + kBulletinExtensionLength;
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
