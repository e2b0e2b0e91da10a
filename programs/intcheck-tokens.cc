/*
 * Compares output with answer token by token as a validator. The accepted flags are declared
 * first, the start then takes the command line, and the rules are filled from the flags before the
 * comparison uses them.
 */
#include <intcheck/compare/tokens.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/information.h>

constexpr char Help[] =
    "usage: intcheck-tokens input_file answer_file feedback_dir [flags] "
    "< contestant_output\n"
    "\n"
    "The default output validator of the problem package format: compares\n"
    "the contestant's output (standard input) with the jury's answer\n"
    "(answer_file) token by token, and writes one line to\n"
    "feedback_dir/judgemessage.txt.\n"
    "\n"
    "flags: case_sensitive, space_change_sensitive, float_absolute_tolerance "
    "E,\n"
    "float_relative_tolerance E, float_tolerance E (both); a number within a\n"
    "tolerance is decided exactly.\n"
    "\n"
    "exit status: 42 accepted; 43 rejected; 1 judging error (a fault of the\n"
    "jury's files or of the call, an unknown or repeated flag).\n";

int main(int argc, char** argv) {
  intcheck::AnswerHelpAndVersion(argc, argv, "intcheck-tokens", Help);
  // Must precede the start, which is handed the command line these flags appear on.
  intcheck::DeclareFlags(intcheck::TokenFlags);
  intcheck::StartCheckThrowingNothing(argc, argv,
                                      intcheck::ConventionValidator);
  // Static and constinit: zeroed at compile time, with no initialization at run time.
  static constinit intcheck::TokenRules rules = {};
  intcheck::ReadTokenRules(&rules);
  intcheck::CompareTokens(rules);
}
