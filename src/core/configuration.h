#pragma once
#include "core/bounded_text.h"

using FooterTextValue = BoundedText<255>;

// The three values of the configuration file, as the run reads them and the bulletin uses them.
struct Configuration {
    BoundedText<255> BulletinDir;
    BoundedText<8> BulletinName;
    FooterTextValue FooterText;
};
