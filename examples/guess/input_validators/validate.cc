// Guess the number's input validator, on the library's strict readers: one
// line "n secret" and nothing more, 1 <= secret <= n <= 10^9, each written
// without a plus sign or a leading zero. The build joins it with the
// library into one source, the package's input_validators/validate.cc.
#include <cstdint>

#include <intcheck/library/command_line.h>
#include <intcheck/readers/strict.h>

using namespace intcheck;

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  const int64_t n = ReadStrictInt64(inputStream, "n", 1, 1000000000);
  ExpectSpace(inputStream);
  ReadStrictInt64(inputStream, "the secret number", 1, n);
  ExpectNewline(inputStream);
  Finish(VerdictOk, u8"");  // and nothing after the line
}
