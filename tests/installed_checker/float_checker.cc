// A checker of N floating-point values, N from the input, on the installed
// readers: each within the tolerance that the flag float_tolerance gives
// (absolute or relative, 10^-6 without it), decided exactly.

#include <intcheck/library/command_line.h>
#include <intcheck/library/flags.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

using namespace intcheck;

constexpr Flag Flags[] = {{"float_tolerance", true}};

int main(int argc, char** argv) {
  DeclareFlags(Flags);
  StartCheck(argc, argv);
  const char* given = FlagValue("float_tolerance");
  const Real bound = RealFromJury(given ? given : "1e-6", "float_tolerance");
  const Tolerance tolerance = {true, true, bound, bound};
  const int64_t n = ReadInt64(inputStream, "n");
  ForEachValue(n, "the answer", [&](int64_t, const ValueName& name) {
    ExpectReal(name, tolerance);  // the answer's value, then the output's
  });
  Finish(VerdictOk, "");
}
