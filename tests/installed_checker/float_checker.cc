// A checker of N floating-point values, N from the input, on the installed
// readers: each within the tolerance that the default output validator's
// flags give (float_tolerance 10^-6 without them), decided exactly.

#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

using namespace intcheck;

int main(int argc, char** argv) {
  DeclareFlags(ToleranceFlags);
  StartCheck(argc, argv);
  // The default output validator's flags; float_tolerance 1e-6 without them.
  const Tolerance tolerance = ToleranceFromFlags("1e-6");
  const int64_t n = ReadInt64(inputStream, "n");
  ForEachValue(n, "the answer", [&](int64_t, const ValueName& name) {
    ExpectReal(name, tolerance);  // the answer's value, then the output's
  });
  Finish(VerdictOk, "");
}
