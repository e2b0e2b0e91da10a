#pragma once

// The local runner of interactions, intcheck-interact: runs an interactor
// as the problem package format's judges call it, "INTERACTOR INPUT ANSWER
// FEEDBACK_DIR [ARGUMENTS...]", joined to a contestant's program by pipes
// both ways, with a time limit; prints the transcript, the judge message
// and one verdict line, and exits with the verdict's code.

namespace intcheck {

// The usage text, for --help.
extern const char RunnerHelp[];

// What the runner's exit codes mean beyond the verdicts' (0 accepted,
// 1 wrong answer, 2 time limit exceeded, 3 run-time error, 4 judging
// error): the runner's own call was wrong, or the program cannot start.
inline constexpr int RunnerCallError = 5;

// Runs the command line (argv as main has it) and ends the process with
// the exit code.
[[noreturn]] void RunInteractions(int argc, char** argv);

}  // namespace intcheck
