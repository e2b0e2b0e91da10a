// The benchmark's checker on the readers: N floating-point numbers, N from
// the input, each within a relative tolerance of 10^-6 of the answer's.

#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  Tolerance tolerance;
  tolerance.hasRelative = true;
  tolerance.relative = RealFromJury("1e-6", "the tolerance");
  const int64_t n = ReadInt64(inputStream, "n");
  ForEachValue(n, "the values", [&](int64_t, const ValueName& name) {
    ExpectReal(name, tolerance);
  });
  Finish(VerdictOk, "");
}
