#pragma once

// Puts the terminal back as the program found it and throws away the keys typed meanwhile;
// safe inside a signal handler.
void RestoreTerminal();
