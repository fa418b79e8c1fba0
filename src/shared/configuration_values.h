#pragma once
#include <cstdint>

#include "shared/bounded_text.h"

// The longest value of each line of the configuration file: the rest of a longer line is
// skipped.
constexpr std::uint16_t kBulletinDirBound = 255;
constexpr std::uint16_t kBulletinNameBound = 8;
constexpr std::uint16_t kFooterTextBound = 255;

using BulletinDirValue = BoundedText<kBulletinDirBound>;
using BulletinNameValue = BoundedText<kBulletinNameBound>;
using FooterTextValue = BoundedText<kFooterTextBound>;

// The three values of the configuration file, as the run reads them and the bulletin uses them.
struct Configuration {
    BulletinDirValue BulletinDir;
    BulletinNameValue BulletinName;
    FooterTextValue FooterText;
};
