#pragma once

// The console's side of the signal policy (signal_policy.cpp); each but ActOnBreak is safe
// inside a signal handler.

enum class TerminalRelease {
    kRunEnds,          // the run is over: the last line is ended, whatever that takes,
                       // unless a Ctrl-C comes meanwhile
    kRunEndsBySignal,  // from a handler: what the terminal cannot take at once is dropped
    kRunStops,         // Ctrl-Z: as for a signal, but the drawing goes on after fg
};

// Puts the terminal back as the program found it and throws away the keys typed meanwhile.
// A run that drew ends its last line first, so that the shell's prompt starts on a line of its
// own. Restoring the settings needs no output, so a terminal that stopped taking output (a
// connection nobody reads) gets them back too.
void RestoreTerminal(TerminalRelease release);
// Continued in the foreground (fg) the keys are quiet again, whatever the shell set meanwhile;
// continued in the background the terminal stays the shell's.
void QuietTerminalAgain();
// A recorded Ctrl-C ends the run now: "^C" and the line end at the cursor, status 255. Used by
// the console after each write and by the watchdog thread of the bulletin writes, never from
// a handler.
void ActOnBreak();
