#pragma once

// What each signal does to a run is set in three stages, as the run learns what it has: at
// the start, once the console is prepared, and once there is a terminal to give back.
void SetSignalsAtStart();
void SetSignalsForConsole();
void SetSignalsForTerminal();

// Ctrl-C (SIGINT) was pressed; the console acts on it at its next write.
bool BreakRequested();

// Between the two (the bulletin writes), the signals from outside that would end the run wait,
// and Ctrl-C with them; each for a second at most, then it ends the run all the same.
void HoldSignalsThatWait();
void ReleaseSignalsThatWaited();
