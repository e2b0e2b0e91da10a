#pragma once

// The process: its command line and its end.

#include <cstdint>

namespace intcheck {

// Takes the command line and arranges that an interruption by the user ends
// the process with exit code 255; called first of all.
void ProcessStart(int argc, char** argv);

// The number of parameters after the program's own path.
int ProcessParameterCount();

// Parameter index as given, in UTF-8; 0 is the program's own path.
const char* ProcessParameter(int index);

// Ends the process with the given exit code, leaving the console as it was
// found.
[[noreturn]] void ProcessExit(uint8_t code);

}  // namespace intcheck
