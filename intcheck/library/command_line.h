#pragma once

// The checking library's start-up.

#include <intcheck/library/convention.h>

namespace intcheck {

// Starts a checker, first of all in its main: the platform, the console
// where the convention shows verdicts there, then the command line
// (BindCommandLine). Reading a stream or ending the check before it is a
// checker error that says so; so is a check that ends after it any way but
// Finish (a return from main, a call of exit).
void StartCheck(int argc, char** argv, Convention convention);

// Starts a checker in the convention it is built for (BuiltConvention), so
// that the build, not the source, chooses it. Classic and ejudge take the
// same arguments: only the build tells them apart.
inline void StartCheck(int argc, char** argv) {
  StartCheck(argc, argv, BuiltConvention);
}

// Checks the command line of the active convention and opens the three
// streams. Classic: input, output and answer file, and optionally the result
// file (sets resultPath), opened in that order. Validator: input, answer and
// feedback folder (judgemessage.txt is created there first), the output on
// standard input, then the flags after the folder (BindFlags). CMS: input,
// answer and output. Ejudge: input, output and answer, and whatever ejudge
// adds after them, which is ignored; without the answer (a problem without
// use_corr) a checker error that names use_corr. A wrong number of
// parameters ends the check with a checker error that says so. Part of
// StartCheck.
void BindCommandLine();

// Whether StartCheck has started the platform and the console.
bool CheckStarted();

}  // namespace intcheck
