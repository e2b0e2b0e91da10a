#include <intcheck/compare/compare.h>
#include <intcheck/library/command_line.h>

int main(int argc, char** argv) {
  // Its rule of old: a missing input is no fault, a missing answer is met
  // only when read, after the output.
  intcheck::StartCheckThrowingNothing(argc, argv, intcheck::BuiltConvention,
                                      intcheck::JuryFilesCheckedWhenRead);
  intcheck::CompareIntegers();
}
