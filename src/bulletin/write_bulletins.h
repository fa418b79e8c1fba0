#pragma once
#include "calendar/item_calendar.h"
#include "shared/configuration_values.h"
#include "shared/file_object.h"

// BulletinDir, a backslash, BulletinName and the extension, joined exactly as they are.
void BuildBulletinPath(const Configuration& configuration, const char* extension, PathText& path);

// Creates, fills and closes the ANSI file, then the plain file; every operation checked.
void WriteBulletins(const Configuration& configuration, const DailyItem& item);
