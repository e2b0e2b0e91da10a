#pragma once

// What the POSIX process code needs of the console: putting the terminal's
// attributes back and silencing the speaker before the process ends.
// Async-signal-safe.
void ConsoleRestore();
