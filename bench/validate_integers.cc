// The benchmark's input validator of integers: a line with n, then n
// integers in [-10^9, 10^9], ten a line, one space apart.

#include <intcheck/library/command_line.h>
#include <intcheck/readers/strict.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  const int64_t n = ReadStrictInt64(inputStream, "n", 1, 100000000);
  ExpectNewline(inputStream);
  for (int64_t i = 0; i < n; i += 10) {
    const int64_t count = n - i < 10 ? n - i : 10;
    ForEachStrictInt64(inputStream, "a", count, -1000000000, 1000000000,
                       OrderAny, [](int64_t, int64_t) {});
    ExpectNewline(inputStream);
  }
  Finish(VerdictOk, u8"");
}
