// Fuzz target: the strict decimals of a validator (ReadStrictDecimal), each
// token read by a whole input validator through the fuzzing platform twice:
// once with line feeds after it, so that it lies in the buffer with room to
// be read in place, once alone, which the general path reads. The two must
// end alike, with the same message, and a value taken must be the same
// number, digit for digit, and the reference's (reference_decimal.h): taken
// exactly when the token is in the fixed form ("-" at most, "0" or digits
// not starting with 0, then "." and one or more digits or nothing; no
// negative zero), with from minDecimals to maxDecimals digits after the
// point and its exact value within the bounds. The input's first byte
// chooses the bounds (from a list, or the token itself as one of them), the
// second the counts of decimals; the rest is the token.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_platform.h"
#include "fuzz/reference_decimal.h"
#include "fuzz/whole_check.h"
#include <intcheck/library/command_line.h>
#include <intcheck/library/strict_stream.h>
#include <intcheck/readers/strict.h>

namespace intcheck {

namespace {

// Bounds where the reads in place turn: integers and not, at several
// counts of decimals, equal, beyond 64 bits, far apart.
const char* const Bounds[][2] = {
    {"-1e6", "1e6"},
    {"-1", "1"},
    {"0", "1000"},
    {"-0.25", "12.5e-1"},
    {"-1e19", "1e19"},
    {"0.0005", "1e30"},
    {"-1e30", "-0.0005"},
    {"-2.5", "1234567.1234567"},
    {"1", "1"},
    {"-1e-9", "1e-9"},
    {"12345678.87654321", "12345678.87654322"},
    {"-9999999.99999999", "-0.00000001"},
    {"-123.456", "123.456"},
    {"-1e-30", "5e2"},
    {"0.1", "0.10000001"},
    {"-18446744073709551616", "18446744073709551615"},
};

// What the validator was given and what it took.
const char* low = "";
const char* high = "";
int minDecimals = 0;
int maxDecimals = 0;
bool taken = false;
Real value;

int ValidatorMain(int argc, char** argv) {
  StartCheck(argc, argv, ConventionInputValidator);
  value =
      ReadStrictDecimal(inputStream, "x", low, high, minDecimals, maxDecimals);
  taken = true;
  while (!inputStream.AtEnd()) {
    ExpectNewline(inputStream);
  }
  Finish(VerdictOk, u8"");
}

struct Run {
  int exitCode = 0;
  bool taken = false;
  std::string output;
  std::string error;
  bool negative = false;
  int count = 0;
  int64_t exponent = 0;
  uint64_t coefficient = 0;
  std::string digits;
};

Run Validate(const std::string& data) {
  FileSetup input;
  input.bytes = data;
  fuzzWorld.fileCount = 0;
  fuzzWorld.standardInput = AddFuzzFile(input, "stdin");
  fuzzWorld.chunk = CheckStream::BufferSize;
  fuzzWorld.absentBySystem = false;
  fuzzWorld.createFails = false;
  fuzzWorld.writeFails = false;
  fuzzWorld.closeFails = false;
  fuzzWorld.replaceFails = false;
  fuzzWorld.standardOutputFails = false;
  fuzzWorld.standardErrorFails = false;
  std::string name = "validator";
  char* argv[] = {name.data(), nullptr};
  ResetLibrary();
  taken = false;
  Run run;
  run.exitCode = FuzzRunProcess(ValidatorMain, 1, argv);
  run.taken = taken;
  run.output.assign(fuzzWorld.standardOutput.bytes,
                    fuzzWorld.standardOutput.count);
  run.error.assign(fuzzWorld.standardError.bytes,
                   fuzzWorld.standardError.count);
  if (taken) {
    run.negative = value.negative;
    run.count = value.count;
    run.exponent = value.exponent;
    run.coefficient = value.coefficient;
    for (int i = 0; i < value.count; ++i) {
      run.digits += static_cast<char>('0' + value.digits[i]);
    }
  }
  return run;
}

[[noreturn]] void Fail(const std::string& token, const std::string& what) {
  fprintf(stderr, "token \"%s\", bounds %s %s, decimals %d to %d: %s\n",
          Printable(token).c_str(), low, high, minDecimals, maxDecimals,
          what.c_str());
  abort();
}

std::string Shown(const Run& run) {
  char line[160];
  snprintf(line, sizeof line, "exit %d, %s, %d digits \"", run.exitCode,
           run.taken ? "taken" : "not taken", run.count);
  std::string shown = line;
  snprintf(line, sizeof line, "\", exponent %lld, coefficient %llu, ",
           static_cast<long long>(run.exponent),
           static_cast<unsigned long long>(run.coefficient));
  return shown + run.digits + line + "\"" + Printable(run.output) + "\" \"" +
         Printable(run.error) + "\"";
}

bool IsWhitespace(unsigned char c) { return c == ' ' || (c >= 9 && c <= 13); }

// The fixed form, and the count of digits after the point.
bool FixedForm(const std::string& token, int* decimals) {
  size_t at = token.size() > 0 && token[0] == '-' ? 1 : 0;
  const size_t wholeStart = at;
  while (at < token.size() && token[at] >= '0' && token[at] <= '9') {
    ++at;
  }
  const size_t wholeDigits = at - wholeStart;
  if (wholeDigits == 0 || (wholeDigits > 1 && token[wholeStart] == '0')) {
    return false;
  }
  *decimals = 0;
  if (at == token.size()) {
    return true;
  }
  if (token[at] != '.') {
    return false;
  }
  const size_t fractionStart = ++at;
  while (at < token.size() && token[at] >= '0' && token[at] <= '9') {
    ++at;
  }
  *decimals = static_cast<int>(at - fractionStart);
  return at == token.size() && *decimals > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t Header = 2;
  if (size < Header + 1 || size > Header + 200) {
    return 0;
  }
  const std::string token(reinterpret_cast<const char*>(data + Header),
                          size - Header);
  for (const char c : token) {
    if (IsWhitespace(static_cast<unsigned char>(c))) {
      return 0;  // more than one token, or none
    }
  }
  const uint8_t choice = data[0];
  low = Bounds[choice & 15][0];
  high = Bounds[choice & 15][1];
  // The token itself as a bound, when it is a number of the grammar.
  ReferenceDecimal asBound;
  ReferenceParseDecimal(token, &asBound);
  const bool tokenBound = asBound.status == ReferenceNumber &&
                          asBound.hasValue && token.size() < 64;
  if (tokenBound && (choice & 0x30) == 0x10) {
    low = token.c_str();
  } else if (tokenBound && (choice & 0x30) == 0x20) {
    high = token.c_str();
  }
  minDecimals = data[1] & 15;
  maxDecimals = minDecimals + (data[1] >> 4);

  const Run inPlace = Validate(token + std::string(64, '\n'));
  const Run general = Validate(token + "\n");
  if (inPlace.exitCode != general.exitCode || inPlace.taken != general.taken ||
      inPlace.output != general.output || inPlace.error != general.error ||
      inPlace.negative != general.negative || inPlace.count != general.count ||
      inPlace.exponent != general.exponent ||
      inPlace.coefficient != general.coefficient ||
      inPlace.digits != general.digits) {
    Fail(token, "read in place " + Shown(inPlace) + "; by the general path " +
                    Shown(general));
  }

  // The reference's verdict, the bounds written in the package grammar.
  ReferenceDecimal number;
  ReferenceParseDecimal(token, &number);
  ReferenceDecimal lowest;
  ReferenceDecimal highest;
  ReferenceParseDecimal(low, &lowest);
  ReferenceParseDecimal(high, &highest);
  if (!lowest.hasValue || !highest.hasValue) {
    Fail(token, "a bound the reference cannot hold");
  }
  int decimals = 0;
  const bool fixed = FixedForm(token, &decimals);
  const bool negativeZero =
      fixed && token[0] == '-' && number.hasValue && mpq_sgn(number.value) == 0;
  const bool valid = fixed && !negativeZero && number.hasValue &&
                     decimals >= minDecimals && decimals <= maxDecimals &&
                     mpq_cmp(number.value, lowest.value) >= 0 &&
                     mpq_cmp(number.value, highest.value) <= 0;
  if (valid != (general.exitCode == 42) || valid != general.taken) {
    Fail(token, std::string(valid ? "valid" : "invalid") +
                    " by the reference, " + Shown(general));
  }
  if (valid) {
    const int64_t exponent = static_cast<int64_t>(number.exponent);
    if (general.negative != number.negative ||
        general.digits != number.digits ||
        (!number.digits.empty() && general.exponent != exponent) ||
        (number.digits.size() <= 19 &&
         general.coefficient !=
             (number.digits.empty() ? 0 : std::stoull(number.digits)))) {
      Fail(token, "not the reference's number, " + Shown(general));
    }
  }
  return 0;
}

}  // namespace intcheck
