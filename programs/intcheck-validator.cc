/*
 * Compares one integer of any size as a validator, with the contestant's output on standard input.
 * The check starts before the flag is looked up, and the flag's value then decides how strict the
 * comparison is about whitespace.
 */
#include <intcheck/compare/compare.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/flags.h>
#include <intcheck/library/information.h>

constexpr char Help[] =
    "usage: intcheck-validator input_file answer_file feedback_dir [flags] "
    "< contestant_output\n"
    "\n"
    "An output validator of the problem package format for problems whose\n"
    "answer is one integer of any size: compares the contestant's integer\n"
    "(standard input) with the jury's (answer_file) exactly, and writes one\n"
    "line to feedback_dir/judgemessage.txt (to standard error too on a\n"
    "terminal, or for a judging error).\n"
    "\n"
    "flags after feedback_dir: case_sensitive (no effect on integers) and\n"
    "space_change_sensitive (the whitespace around the value must be the\n"
    "answer's); any other is a judging error.\n"
    "\n"
    "exit status: 42 accepted; 43 wrong answer or format error; 1 judging\n"
    "error (a fault of the jury's files or of the call).\n";

int main(int argc, char** argv) {
  intcheck::AnswerHelpAndVersion(argc, argv, "intcheck-validator", Help);
  intcheck::StartCheckThrowingNothing(argc, argv,
                                      intcheck::ConventionValidator);
  // Without the flag, "7" followed by a space matches an answer of "7"; with it, the surrounding
  // whitespace must match too. The call has to end the process itself, since returning from main
  // would give 0, not 42 or 43.
  intcheck::CompareIntegersOfAnySize(
      intcheck::FlagGiven(intcheck::FlagSpaceChangeSensitive));
}
