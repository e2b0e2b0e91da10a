/*
 * Hands the command line to the interaction runner once help and version are dealt with.
 */
#include <intcheck/library/information.h>
#include <intcheck/runner/runner.h>

int main(int argc, char** argv) {
  intcheck::AnswerHelpAndVersion(argc, argv, "intcheck-interact",
                                 intcheck::RunnerHelp);
  intcheck::RunInteractions(argc, argv);
}
