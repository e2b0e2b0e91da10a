#pragma once

// The checking library's start-up.

#include <intcheck/library/convention.h>

namespace intcheck {

// Starts a checker, first of all in its main: the platform, the console
// where the convention shows verdicts there, then the command line
// (BindCommandLine). Reading a stream or ending the check before it is a
// checker error that says so.
void StartCheck(int argc, char** argv,
                Convention convention = ConventionClassic);

// Checks the command line of the active convention and opens the three
// streams. Classic: input, output and answer file, and optionally the result
// file (sets resultPath), opened in that order. Validator: input, answer and
// feedback folder (judgemessage.txt is created there first), the output on
// standard input, then the flags after the folder (BindFlags). CMS: input,
// answer and output. A wrong number of parameters ends the check with a
// checker error that says so. Part of StartCheck.
void BindCommandLine();

// Whether StartCheck has started the platform and the console.
bool CheckStarted();

}  // namespace intcheck
