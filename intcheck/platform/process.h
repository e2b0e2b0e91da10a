#pragma once

// The process: its command line and its end.

#include <cstdint>

namespace intcheck {

// Takes the command line and arranges that an interruption by the user ends
// the process with exit code 255, and that a request to end it (a time
// limit, a closed terminal or console, a shutdown) ends it as that request
// does; either puts the console and the speaker back first. An interruption
// the caller had ignored stays ignored. Called first of all.
void ProcessStart(int argc, char** argv);

// The number of parameters after the program's own path.
int ProcessParameterCount();

// Parameter index as given, in UTF-8; 0 is the program's own path.
const char* ProcessParameter(int index);

// Ends the process with the given exit code, leaving the console as it was
// found.
[[noreturn]] void ProcessExit(uint8_t code);

// Has handler run when the process ends any way but ProcessExit: a return
// from main, or a call of exit. At most one handler; a later call replaces it.
void ProcessOnOtherEnd(void (*handler)());

// Has handler run when the process aborts (abort, a failed assert), in
// place of the abnormal end; handler ends the process itself.
void ProcessOnAbort(void (*handler)());

// Has handler run first when a request to end the process or an
// interruption ends it (SIGTERM, SIGHUP, SIGINT; on Windows Ctrl-C and the
// console's close, logoff and shutdown): it may only do what a signal
// handler may, such as remove a file. At most one handler; a later call
// replaces it. A kill that cannot be caught (SIGKILL) runs nothing.
void ProcessOnEndingRequest(void (*handler)());

// The process's identifier, unique among the processes running on the
// system.
uint64_t ProcessIdentifier();

// The value of the environment variable name, in UTF-8; nullptr when it is
// not set.
const char* ProcessEnvironmentVariable(const char* name);

}  // namespace intcheck
