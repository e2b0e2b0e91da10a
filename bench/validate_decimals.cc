// The benchmark's input validator of decimals: a line with n, then n
// decimals in [-10^6, 10^6] with 1 to 9 digits after the point, one a
// line.

#include <intcheck/library/command_line.h>
#include <intcheck/readers/strict.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  const int64_t n = ReadStrictInt64(inputStream, "n", 1, 100000000);
  ExpectNewline(inputStream);
  for (int64_t i = 0; i < n; ++i) {
    ReadStrictDecimal(inputStream, "x", "-1e6", "1e6", 1, 9);
    ExpectNewline(inputStream);
  }
  Finish(VerdictOk, u8"");
}
