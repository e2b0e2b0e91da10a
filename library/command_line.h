#pragma once

// The checking library's start-up.

namespace intcheck {

// Starts a checker, first of all in its main: the platform, the console,
// then the command line (BindCommandLine). Reading a stream or ending the
// check before it is a checker error that says so.
void StartCheck(int argc, char** argv);

// Checks the command line (input, output and answer file, and optionally the
// result file), sets resultPath and opens the three streams in that order.
// A wrong number of parameters ends the check with the usage message. Part
// of StartCheck.
void BindCommandLine();

// Whether StartCheck has started the platform and the console.
bool CheckStarted();

}  // namespace intcheck
