/*
 * Compares one integer of any size under the CMS convention. A call for help or version is handled
 * first, then the check is started, and the comparison comes last because the streams are usable
 * only once a check has begun.
 */
#include <intcheck/compare/compare.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/information.h>

constexpr char Help[] =
    "usage: intcheck-cms input correct_output contestant_output\n"
    "\n"
    "A CMS checker for tasks whose answer is one integer of any size:\n"
    "compares the contestant's integer with the jury's exactly, writes the\n"
    "outcome (1.0 or 0.0) to standard output and translate:success or\n"
    "translate:wrong to standard error.\n"
    "\n"
    "exit status: 0 the check was made (the outcome is on standard output);\n"
    "1 checker failure (a fault of the jury's files or of the call), its\n"
    "reason on standard error.\n";

int main(int argc, char** argv) {
  intcheck::AnswerHelpAndVersion(argc, argv, "intcheck-cms", Help);
  // This convention puts the jury's file second and the contestant's third.
  intcheck::StartCheckThrowingNothing(argc, argv, intcheck::ConventionCms);
  intcheck::CompareIntegersOfAnySize();
}
