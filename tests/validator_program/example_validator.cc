// The README's input validator: a line with n (1 to 200000) and a decimal
// w (0 to 1000, at most 3 digits after the point), then n distinct integers
// of at most 10^9 in magnitude, one space apart, and a line of 1 to 20
// lowercase letters.

#include <intcheck/library/command_line.h>
#include <intcheck/readers/strict.h>

using namespace intcheck;

int64_t values[200000];
int64_t sorted[200000];

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  const int64_t n = ReadStrictInt64(inputStream, "n", 1, 200000);
  ExpectSpace(inputStream);
  ReadStrictDecimal(inputStream, "w", "0", "1000", 0, 3);
  ExpectNewline(inputStream);
  ReadDistinctInt64s(inputStream, "a", n, -1000000000, 1000000000, values,
                     sorted);
  ExpectNewline(inputStream);
  ReadStrictLine(inputStream, "name", 1, 20, LowercaseChars);
  Finish(VerdictOk, u8"");
}
