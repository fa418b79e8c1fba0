#pragma once

// Puts the console back as the program found it: its modes, colours and code page, with
// the keys typed meanwhile thrown away. Safe to call from the control handler's thread.
void RestoreConsole();
