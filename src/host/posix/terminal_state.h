#pragma once

// Puts the terminal back as the program found it; safe inside a signal handler.
void RestoreTerminal();
