/*
 * Turns how the two sides of a pass ended into one verdict and reason, and a verdict into words
 * and an exit code. DecidePass rules out the interactor's faults first, then the program's
 * failures, then a rejection, so each later test relies on the earlier ones having returned.
 * Nothing is kept between calls.
 */
#include <intcheck/runner/outcome.h>

namespace intcheck {

namespace {

PassOutcome Outcome(RunVerdict verdict, RunReason reason) {
  PassOutcome outcome;
  outcome.verdict = verdict;
  outcome.reason = reason;
  return outcome;
}

bool ProgramFailed(const SideOutcome& program) {
  return program.end == SideSignaled ||
         (program.end == SideExited && program.code != 0);
}

}  // namespace

PassOutcome DecidePass(const SideOutcome& interactor,
                       const SideOutcome& program, bool nextPassAsked,
                       bool lastPass) {
  switch (interactor.end) {
    case SideSignaled:
      return Outcome(RunJudgingError, ReasonInteractorSignal);
    case SideKilledAtLimit:
    case SideKilledAfterVerdict:
      return Outcome(RunJudgingError, ReasonInteractorWallLimit);
    case SideExited:
      break;
  }
  if (interactor.code != InteractorAccepts &&
      interactor.code != InteractorRejects) {
    return Outcome(RunJudgingError, ReasonInteractorCode);
  }
  const bool accepts = interactor.code == InteractorAccepts;
  if (nextPassAsked && !accepts) {
    return Outcome(RunJudgingError, ReasonPassAfterRejection);
  }
  const bool wroteToNobody = program.end == SideSignaled && program.brokenPipe;
  // An interactor seen ending at 1000000 still lets a program seen ending at 1050000 count as
  // first, but not one at 1050001.
  const bool programFirst = program.end != SideKilledAfterVerdict &&
                            !wroteToNobody &&
                            program.at <= interactor.at + SimultaneousEnds;
  // After an acceptance a failing program counts however late it ended; after a rejection it
  // counts only if it came first.
  if (programFirst || accepts) {
    if (program.end == SideKilledAtLimit) {
      return Outcome(RunTimeLimit, ReasonProgramTimeLimit);
    }
    if (ProgramFailed(program)) {
      return Outcome(RunRunTimeError, programFirst ? ReasonProgramCrashed
                                                   : ReasonProgramCrashedLate);
    }
  }
  if (!accepts) {
    return Outcome(RunWrongAnswer, ReasonInteractor);
  }
  if (nextPassAsked && lastPass) {
    return Outcome(RunJudgingError, ReasonTooManyPasses);
  }
  PassOutcome outcome = Outcome(RunAccepted, ReasonInteractor);
  outcome.nextPass = nextPassAsked;
  return outcome;
}

const char* RunVerdictName(RunVerdict verdict) {
  // Indexed by the enum's value, as Codes below is: a verdict added or moved in RunVerdict needs
  // the same change in both tables.
  static constexpr const char* Names[] = {"accepted", "wrong answer",
                                          "time limit exceeded",
                                          "run-time error", "judging error"};
  return Names[verdict];
}

int RunVerdictExitCode(RunVerdict verdict) {
  static constexpr int Codes[] = {0, 1, 2, 3, 4};
  return Codes[verdict];
}

}  // namespace intcheck
