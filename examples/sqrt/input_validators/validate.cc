// Square root's input validator, on the library's strict readers: one line
// "n" and nothing more, an integer from 0 to 10^18 written without a sign
// or a leading zero. The build joins it with the library into one source,
// the package's input_validators/validate.cc.
#include <cstdint>

#include <intcheck/library/command_line.h>
#include <intcheck/readers/strict.h>

using namespace intcheck;

constexpr int64_t Highest = 1000000000000000000;  // 10^18

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  ReadStrictInt64(inputStream, "n", 0, Highest);
  ExpectNewline(inputStream);
  Finish(VerdictOk, u8"");  // and nothing after the line
}
