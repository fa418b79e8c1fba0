#pragma once
#include <string>
#include <vector>

// The configuration file read the simplest way its rules allow, for comparison with the
// real reader.
struct ReferenceReading {
    std::string values[3];  // BulletinDir, BulletinName, FooterText
    // The three lines as read, line ends and cut rests included, hold an LF that does not
    // directly follow a CR.
    bool lone_line_feed = false;
    // For each offset from 0 to the size of the file (the end), the line (0 to 2) whose
    // reading first needs to know what stands there; -1 where no reading looks.
    std::vector<int> first_look;
};

ReferenceReading ReadAsDocumented(const std::string& content);
