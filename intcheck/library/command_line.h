#pragma once

// The checking library's start-up.

#include <intcheck/library/convention.h>

namespace intcheck {

// Starts a checker, first of all in its main, in the convention given or else
// the one its build names (BuiltConvention): the platform, the console
// where the convention shows verdicts there, then the command line
// (BindCommandLine). Reading a stream or ending the check before it is a
// checker error that says so.
void StartCheck(int argc, char** argv, Convention convention = BuiltConvention);

// Checks the command line of the active convention and opens the three
// streams. Classic: input, output and answer file, and optionally the result
// file (sets resultPath), opened in that order. Validator: input, answer and
// feedback folder (judgemessage.txt is created there first), the output on
// standard input. CMS: input, answer and output. A wrong number of parameters,
// or any argument after the validator's feedback folder, ends the check with
// a checker error that says so. Part of StartCheck.
void BindCommandLine();

// Whether StartCheck has started the platform and the console.
bool CheckStarted();

}  // namespace intcheck
