// A checker of answers that are two integers of any size, "min max", on the
// installed readers: a wrong answer names the one that differs.

#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartCheck(argc, argv);  // in the convention the build names
  ExpectInteger("min");    // any size, compared exactly
  ExpectInteger("max");
  Finish(VerdictOk, "");  // a format error if more than blanks follow
}
