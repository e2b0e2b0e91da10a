#pragma once

// Which end wins: the verdict of one pass of an interaction from how its
// two sides ended and in which order, as the package format's judges decide
// it when both an interactor and a contestant's program end.

#include <cstdint>

namespace intcheck {

enum RunVerdict : uint8_t {
  RunAccepted,
  RunWrongAnswer,
  RunTimeLimit,
  RunRunTimeError,
  RunJudgingError,
};

// How one side ended.
enum SideEnd : uint8_t {
  SideExited,             // exited by itself; code is its exit code
  SideSignaled,           // a signal ended it; code is the signal
  SideKilledAtLimit,      // the runner killed it at its time limit
  SideKilledAfterVerdict  // the program, killed once the verdict was known
};

struct SideOutcome {
  SideEnd end = SideExited;
  int code = 0;
  bool brokenPipe = false;  // the signal was SIGPIPE
  // When the end was seen, in microseconds; two ends seen together have
  // the same time.
  int64_t at = 0;
};

// Why the verdict is what it is, for the line that gives it.
enum RunReason : uint8_t {
  ReasonInteractor,           // the interactor's verdict (42 or 43)
  ReasonProgramCrashed,       // the program's exit code or signal, first
  ReasonProgramCrashedLate,   // the program failed after an acceptance
  ReasonProgramTimeLimit,     // the program ran to its time limit
  ReasonInteractorCode,       // the interactor exited with another code
  ReasonInteractorSignal,     // a signal ended the interactor
  ReasonInteractorWallLimit,  // the interactor ran to the wall limit
  ReasonPassAfterRejection,   // nextpass.in written with a rejection
  ReasonTooManyPasses,        // another pass asked after the last allowed
};

struct PassOutcome {
  RunVerdict verdict = RunJudgingError;
  RunReason reason = ReasonInteractor;
  bool nextPass = false;  // accepted, and the program is to run again
};

// Two ends seen within this many microseconds of each other are taken as
// one: a process is seen ending a moment after its pipes close, so the
// side that reacts to that close can be seen ending first.
inline constexpr int64_t SimultaneousEnds = 50000;

// The interactor's exit codes in the package format.
inline constexpr int InteractorAccepts = 42;
inline constexpr int InteractorRejects = 43;

// Decides one pass: a fault of the interactor is a judging error whatever
// the program did; otherwise the side that ended first wins (a program that
// crashed or ran out of time first: its verdict; an interactor's rejection
// first: wrong answer, whatever the program does next), and an acceptance
// stands only when the program exits with 0 too. Two ends seen together
// (within SimultaneousEnds) count the program's first, as a crash makes the
// interactor end; but a program ended by SIGPIPE wrote to an interactor
// that had gone, and ended after it. nextPassAsked: the interactor left
// nextpass.in; lastPass: no further pass is allowed.
PassOutcome DecidePass(const SideOutcome& interactor,
                       const SideOutcome& program, bool nextPassAsked,
                       bool lastPass);

// The verdict's words: "accepted", "wrong answer", ...
const char* RunVerdictName(RunVerdict verdict);

// The runner's exit code for a verdict: 0 only for an acceptance.
int RunVerdictExitCode(RunVerdict verdict);

}  // namespace intcheck
