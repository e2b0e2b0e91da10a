#pragma once

// The checking library's start-up.

#include <cstdint>

#include <intcheck/library/convention.h>

namespace intcheck {

// When a jury's file, the input or the answer, that cannot be opened ends
// the check.
enum JuryFileCheck : uint8_t {
  // In StartCheck, whatever the checker reads first: a checker error that
  // names the file and says why ("cannot open the file answer: no such
  // file, or a loop of links"). The jury's files open before the output.
  JuryFilesCheckedAtStart,
  // Only where the checker reads it: the file is then at its end, and the
  // read's own problem says so. The classic program intcheck keeps this
  // rule: it never reads the input, and judges a malformed output before it
  // reads the answer.
  JuryFilesCheckedWhenRead,
};

// Starts a checker, first of all in its main: the platform, the console
// where the convention shows verdicts there, then the command line
// (BindCommandLine). Reading a stream or ending the check before it is a
// checker error that says so; so is a check that ends after it any way but
// Finish (a return from main, a call of exit), a second StartCheck, an
// exception that nothing caught (with its what()) and a call of abort. Under
// CMS the setter's own standard error is silenced (FileSilenceStandardError),
// so that its first line stays the contestant's message.
void StartCheck(int argc, char** argv, Convention convention,
                JuryFileCheck juryFiles = JuryFilesCheckedAtStart);

// StartCheck for a checker that throws nothing, as the bundled programs
// (built without exceptions): the same start-up, an abort caught, but no
// handler of std::terminate, so that the exception run-time is not linked
// in and its emergency pool is not allocated before main.
void StartCheckThrowingNothing(
    int argc, char** argv, Convention convention,
    JuryFileCheck juryFiles = JuryFilesCheckedAtStart);

// Starts a checker in the convention it is built for (BuiltConvention), so
// that the build, not the source, chooses it. Classic and ejudge take the
// same arguments: only the build tells them apart.
inline void StartCheck(int argc, char** argv) {
  StartCheck(argc, argv, BuiltConvention);
}

// Checks the command line of the active convention and opens the three
// streams, the jury's files first under JuryFilesCheckedAtStart. Classic:
// input, output and answer file, and optionally the result file (sets
// resultPath), opened in that order under JuryFilesCheckedWhenRead. Validator:
// input, answer and feedback folder (judgemessage.txt is created there first),
// the output on standard input, then the flags after the folder (BindFlags).
// CMS: input, answer and output. Ejudge: input, output and answer, and whatever
// ejudge adds after them, which is ignored; without the answer (a problem
// without use_corr) a checker error that names use_corr. Input and plain
// validators: the arguments (BindValidatorArguments), the data on standard
// input as inputStream. Answer validator: the input file, then the
// arguments, the answer on standard input as answerStream. A wrong number of
// parameters ends the check with a checker error that says so. Part of
// StartCheck.
void BindCommandLine();

// Whether StartCheck has started the platform and the console.
bool CheckStarted();

// StartCheck's start-up without the command line (BindCommandLine) and
// without the handler of uncaught exceptions, for StartInteraction, which
// binds its own.
void BeginCheck(int argc, char** argv, Convention convention,
                JuryFileCheck juryFiles);

// BindCommandLine's call of the problem package format's validator, for an
// interactor: the contestant's output on standard input read lazily
// (CheckStream::OpenLazily).
void BindValidatorInteraction();

}  // namespace intcheck
