/*
 * Prepares process, console and command line, in that order, then compares integers.
 */
#include "compare/compare.h"
#include "library/command_line.h"
#include "platform/console.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  ProcessStart(argc, argv);
  ConsoleBind();
  BindCommandLine();
  CompareIntegers();
}
