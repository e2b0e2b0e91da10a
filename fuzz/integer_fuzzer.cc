// Fuzz target: the integer conversion alone. Every token, accepted or not,
// is held against the reference conversion: both must agree on whether it is
// an integer and on its value.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/reference_integer.h"
#include <intcheck/numbers/integer.h>

namespace intcheck {

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ShortText token;
  for (size_t i = 0; i < size && i < ShortText::Capacity; ++i) {
    token.Append(static_cast<char>(data[i]));
  }
  const std::string text(token.bytes, token.length);
  int32_t value = 0x5A5A5A5A;
  int32_t expected = 0;
  const bool valid = ParseInteger(token, &value);
  const bool expectedValid = ReferenceInteger(text, &expected);
  if (valid != expectedValid || (valid && value != expected)) {
    fprintf(stderr,
            "token \"%s\": accepted %d value %d, expected %d value %d\n",
            text.c_str(), valid, value, expectedValid, expected);
    abort();
  }
  return 0;
}

}  // namespace intcheck
