// Big sum's input validator, on the library's strict readers: one line "a b"
// and nothing more, two integers from -10^19 to 10^19, each written without
// a plus sign, a leading zero or -0. The build joins it with the library
// into one source, the package's input_validators/validate.cc.
#include <intcheck/library/command_line.h>
#include <intcheck/readers/strict.h>

using namespace intcheck;

constexpr const char* Lowest = "-10000000000000000000";  // -10^19
constexpr const char* Highest = "10000000000000000000";  // 10^19

int main(int argc, char** argv) {
  StartCheck(argc, argv);
  ReadStrictInteger(inputStream, "a", Lowest, Highest);
  ExpectSpace(inputStream);
  ReadStrictInteger(inputStream, "b", Lowest, Highest);
  ExpectNewline(inputStream);
  Finish(VerdictOk, u8"");  // and nothing after the line
}
