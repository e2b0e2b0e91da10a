// Which end of an interaction wins, for the orders of ends that a real run
// cannot be made to show every time: ends seen together, a SIGPIPE seen
// before the interactor's end, a kill after the verdict.

#include <intcheck/runner/outcome.h>

#include <gtest/gtest.h>

namespace {

using intcheck::DecidePass;
using intcheck::PassOutcome;
using intcheck::SideOutcome;

// Builds the ends of an interactor and of a program by hand, gives each pair to DecidePass and
// holds the verdict and the leave for another pass against a table. Exited, Signaled and Killed
// make the pairs; no process is started, so the times are plain numbers that matter only against
// each other and against SimultaneousEnds. A second test checks that acceptance is the one verdict
// of those listed whose exit code is zero.
constexpr int Sigpipe = 13;

// Leaves the kind of end and brokenPipe at SideOutcome's defaults, so these rows rely on the
// default end being an ordinary exit.
SideOutcome Exited(int code, int64_t at) {
  SideOutcome side;
  side.code = code;
  side.at = at;
  return side;
}

// The broken pipe mark follows from the number: Signaled(Sigpipe, 4) sets it and Signaled(11, 1)
// does not.
SideOutcome Signaled(int number, int64_t at) {
  SideOutcome side;
  side.end = intcheck::SideSignaled;
  side.code = number;
  side.brokenPipe = number == Sigpipe;
  side.at = at;
  return side;
}

// The code is 9 for either reason, so only the end tells them apart: SideKilledAtLimit gives
// RunTimeLimit even after an acceptance, SideKilledAfterVerdict leaves the rejection standing.
SideOutcome Killed(intcheck::SideEnd end, int64_t at) {
  SideOutcome side;
  side.end = end;
  side.code = 9;
  side.at = at;
  return side;
}

TEST(DecidePassTest, WhichEndWins) {
  struct Case {
    const char* what;
    SideOutcome interactor;
    SideOutcome program;
    // A request for another pass is granted only beside an acceptance with no crash, and not in
    // the last pass.
    bool nextPass;
    bool lastPass;
    intcheck::RunVerdict verdict;
    bool again;
  };
  // The window is inclusive: with a rejection at 5, a crash at 5 + SimultaneousEnds still counts
  // as first, and one at 6 + SimultaneousEnds comes after it. The interactor's code 1 is a judging
  // error even where the crash is earlier.
  const Case cases[] = {
      {"accepted, the program exits 0 after", Exited(42, 1), Exited(0, 2),
       false, false, intcheck::RunAccepted, false},
      {"the program exits 0 first, then accepted", Exited(42, 2), Exited(0, 1),
       false, false, intcheck::RunAccepted, false},
      {"a rejection first, then a crash", Exited(43, 1),
       Signaled(11, 2 + intcheck::SimultaneousEnds), false, false,
       intcheck::RunWrongAnswer, false},
      {"a crash first, then a rejection", Exited(43, 2), Signaled(11, 1), false,
       false, intcheck::RunRunTimeError, false},
      {"a crash seen with the rejection counts first", Exited(43, 5),
       Exited(1, 5), false, false, intcheck::RunRunTimeError, false},
      {"a crash seen a moment after the rejection too", Exited(43, 5),
       Exited(1, 5 + intcheck::SimultaneousEnds), false, false,
       intcheck::RunRunTimeError, false},
      {"a crash seen later came after the rejection", Exited(43, 5),
       Exited(1, 6 + intcheck::SimultaneousEnds), false, false,
       intcheck::RunWrongAnswer, false},
      {"SIGPIPE seen first still came after the rejection", Exited(43, 5),
       Signaled(Sigpipe, 4), false, false, intcheck::RunWrongAnswer, false},
      {"SIGPIPE after an acceptance fails it", Exited(42, 4),
       Signaled(Sigpipe, 5), false, false, intcheck::RunRunTimeError, false},
      {"the limit first, then a rejection", Exited(43, 2),
       Killed(intcheck::SideKilledAtLimit, 1), false, false,
       intcheck::RunTimeLimit, false},
      {"the limit after an acceptance", Exited(42, 1),
       Killed(intcheck::SideKilledAtLimit, 2), false, false,
       intcheck::RunTimeLimit, false},
      {"killed once rejected", Exited(43, 1),
       Killed(intcheck::SideKilledAfterVerdict, 2), false, false,
       intcheck::RunWrongAnswer, false},
      {"the interactor's fault wins over a crash first", Exited(1, 2),
       Signaled(11, 1), false, false, intcheck::RunJudgingError, false},
      {"an interactor ended by a signal", Signaled(Sigpipe, 1), Exited(0, 2),
       false, false, intcheck::RunJudgingError, false},
      {"an interactor at the wall limit",
       Killed(intcheck::SideKilledAtLimit, 3), Exited(0, 1), false, false,
       intcheck::RunJudgingError, false},
      {"another pass", Exited(42, 1), Exited(0, 2), true, false,
       intcheck::RunAccepted, true},
      {"another pass after the last", Exited(42, 1), Exited(0, 2), true, true,
       intcheck::RunJudgingError, false},
      {"another pass with a rejection", Exited(43, 1), Exited(0, 2), true,
       false, intcheck::RunJudgingError, false},
      {"no pass after a crash", Exited(42, 2), Exited(3, 1), true, false,
       intcheck::RunRunTimeError, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PassOutcome outcome =
        DecidePass(c.interactor, c.program, c.nextPass, c.lastPass);
    EXPECT_EQ(c.verdict, outcome.verdict);
    EXPECT_EQ(c.again, outcome.nextPass);
  }
}

TEST(DecidePassTest, ExitCodesAreZeroOnlyForAcceptance) {
  EXPECT_EQ(0, intcheck::RunVerdictExitCode(intcheck::RunAccepted));
  // The verdicts are listed by hand, so a new one is checked only once it is added here.
  for (const auto verdict :
       {intcheck::RunWrongAnswer, intcheck::RunTimeLimit,
        intcheck::RunRunTimeError, intcheck::RunJudgingError}) {
    EXPECT_NE(0, intcheck::RunVerdictExitCode(verdict))
        << intcheck::RunVerdictName(verdict);
  }
}

}  // namespace
