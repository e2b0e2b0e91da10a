/*
 * Makes the exact integer comparison under the ejudge convention, in the order help or version,
 * start, comparison; the convention given at the start is what sets it apart from the other
 * integer checkers.
 */
#include <intcheck/compare/compare.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/information.h>

constexpr char Help[] =
    "usage: intcheck-ejudge input output correct [info...]\n"
    "\n"
    "An ejudge checker for problems whose answer is one integer of any size:\n"
    "compares the contestant's integer (output) with the jury's (correct)\n"
    "exactly and writes one line to standard error. The problem needs the\n"
    "setting use_corr, so that ejudge passes the correct answer.\n"
    "\n"
    "exit status: 0 accepted; 4 format error; 5 wrong answer; 6 checker\n"
    "error (a fault of the jury's files or of the call).\n";

int main(int argc, char** argv) {
  intcheck::AnswerHelpAndVersion(argc, argv, "intcheck-ejudge", Help);
  // Here the contestant's file is second and the jury's third, the reverse of CMS.
  intcheck::StartCheckThrowingNothing(argc, argv, intcheck::ConventionEjudge);
  intcheck::CompareIntegersOfAnySize();
}
