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
  std::vector<bool> seen(n > 0 ? n + 1 : 1);  // a checker's code may allocate
  bool permutation = true;
  ForEachValue(n, "the permutation", [&](int64_t, const ValueName& name) {
    const int64_t value = ReadInt64(outputStream, name);  // the 3rd value ...
    permutation = permutation && value >= 1 && value <= n && !seen[value];
    seen[permutation ? value : 0] = true;  // once false, no matter
  });
  if (!permutation) {
    if constexpr (BuiltConvention == ConventionClassic) {  // it has no scores
      Finish(PartialVerdict(50), "not a permutation");
    } else {
      FinishWithScore({1, 2}, "not a permutation");  // half the points
    }
  }
  Finish(VerdictOk, "");
}
