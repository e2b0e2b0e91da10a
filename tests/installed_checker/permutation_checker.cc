// A checker of a permutation of 1..N, N from the input, on the installed
// readers: N integers that are not a permutation score half.

#include <intcheck/library/command_line.h>
#include <intcheck/library/verdict.h>
#include <intcheck/readers/readers.h>

#include <vector>

using namespace intcheck;

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  const int64_t n = ReadInt64(inputStream, "n");
  std::vector<bool> seen(n > 0 ? n + 1
                               : 1);  // a checker's own code may allocate
  bool permutation = true;
  ForEachValue(n, "the permutation", [&](int64_t, const ValueName& name) {
    const int64_t value = ReadInt64(outputStream, name);  // the 3rd value ...
    const bool inRange = value >= 1 && value <= n;
    permutation = permutation && inRange && !seen[value];
    seen[inRange ? value : 0] = true;
  });
  if constexpr (BuiltConvention == ConventionClassic) {
    if (!permutation) {  // the classic convention has no scores
      Finish(PartialVerdict(50), u8"not a permutation");
    }
  } else if (!permutation) {
    FinishWithScore({1, 2}, u8"not a permutation");  // half the points
  }
  Finish(VerdictOk, u8"");
}
