// Runs DOS programs in a headless DOSBox: drive C is a fresh temporary directory holding the
// DOS build and the helper programs, and one batch file runs the commands of a test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/terminal.h"

namespace dos_tests {

// The text screen as SCREEN DUMP wrote it: video memory, the cursor (here 1-based) and
// whether a key waits in the keyboard buffer.
struct DosScreen {
    std::uint8_t character[25][80];
    std::uint8_t attribute[25][80];
    int cursor_column;
    int cursor_row;
    bool key_waiting;
    std::string row_text(int row) const;
};

class DosSession {
  public:
    DosSession();
    // A host path inside drive C.
    std::string file(const std::string& name) const { return drive_ + "/" + name; }
    // Runs the batch lines (each one DOS command) and then leaves DOSBox.
    support::ProgramRun Run(const std::vector<std::string>& commands, int timeout_ms = 60000);
    // The lines that record the exit status of the command before them under a tag of
    // up to four letters; ExitStatus reads it back after the run, -1 if none was recorded.
    static std::vector<std::string> RecordExitStatus(const std::string& tag);
    int ExitStatus(const std::string& tag) const;
    DosScreen ReadScreen(const std::string& name = "SCREEN.DMP") const;
    // Every file and directory name on drive C, recursively, relative to it.
    std::vector<std::string> Listing() const;

  private:
    support::TempDir dir_;
    std::string drive_;
};

// The lines of DOSBox's log that report a read or write outside the emulated memory.
std::string IllegalAccesses(const std::string& log);

// The commands of a batch file, then more of them.
std::vector<std::string> Then(std::vector<std::string> commands,
                              const std::vector<std::string>& more);
// The Linux build on a pseudo-terminal.
support::TerminalRun RunLinuxBuildOnTerminal(const std::string& directory,
                                             std::vector<support::Keystroke> keys = {});

// Differences between the screens: characters and foreground colours of non-blank cells.
// Every DOS cell must also have `background` and no blink. The cursors are left to the tests:
// on a terminal a run that drew ends with a line end, and on DOS it stays after the text.
std::vector<std::string> ScreenDifferences(const DosScreen& dos, const support::Screen& linux_screen,
                                           int background);

}  // namespace dos_tests
