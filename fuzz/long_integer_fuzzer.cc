// Fuzz target: integers of any size, read, shown and compared. The input is
// two tokens, split at its first space; the second may hold any byte, so
// every byte is tried inside a token. Each token's acceptance, shown text
// and whether it fits in 64 bits, and the order of the two both ways round,
// are held against the reference written apart from the library; so are the
// order of each value with itself and with its shown text read back.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/reference_long_integer.h"
#include <intcheck/numbers/long_integer.h>

namespace intcheck {

namespace {

ShortText Token(const uint8_t* data, size_t size) {
  ShortText token;
  for (size_t i = 0; i < size; ++i) {
    token.Append(static_cast<char>(data[i]));
  }
  return token;
}

std::string String(const ShortText& text) {
  return std::string(text.bytes, text.length);
}

int Sign(int order) { return (order > 0) - (order < 0); }

[[noreturn]] void Fail(const char* what, const std::string& left,
                       const std::string& right, int found, int expected) {
  fprintf(stderr, "%s: \"%s\" and \"%s\": %d, expected %d\n", what,
          left.c_str(), right.c_str(), found, expected);
  abort();
}

// Holds one token against the reference; true when it is an integer.
bool CheckOne(const ShortText& token, LongInteger* value,
              ReferenceLongInteger* expected) {
  const std::string text = String(token);
  const bool valid = ParseLongInteger(token, value);
  const bool expectedValid = ReferenceParseLongInteger(text, expected);
  if (valid != expectedValid) {
    Fail("acceptance", text, "", valid, expectedValid);
  }
  if (!valid) {
    return false;
  }
  const std::string shown = String(LongIntegerText(*value));
  if (shown != expected->Text()) {
    fprintf(stderr, "token \"%s\" shown as \"%s\", expected \"%s\"\n",
            text.c_str(), shown.c_str(), expected->Text().c_str());
    abort();
  }
  if (LongIntegerFitsInt64(*value) != ReferenceFitsInt64(*expected)) {
    Fail("in the 64-bit range", text, "", LongIntegerFitsInt64(*value),
         ReferenceFitsInt64(*expected));
  }
  LongInteger again;
  if (!ParseLongInteger(LongIntegerText(*value), &again) ||
      CompareLongIntegers(*value, again) != 0 ||
      CompareLongIntegers(*value, *value) != 0) {
    Fail("equal to itself and to its shown text", text, shown, 1, 0);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t split = 0;
  while (split < size && data[split] != ' ') {
    ++split;
  }
  const size_t rest = split < size ? split + 1 : size;
  const ShortText leftToken = Token(data, split);
  const ShortText rightToken = Token(data + rest, size - rest);
  LongInteger left, right;
  ReferenceLongInteger expectedLeft, expectedRight;
  const bool leftValid = CheckOne(leftToken, &left, &expectedLeft);
  const bool rightValid = CheckOne(rightToken, &right, &expectedRight);
  if (!leftValid || !rightValid) {
    return 0;
  }
  const int order = Sign(CompareLongIntegers(left, right));
  const int reverse = Sign(CompareLongIntegers(right, left));
  const int expected = ReferenceCompare(expectedLeft, expectedRight);
  if (order != expected) {
    Fail("order", String(leftToken), String(rightToken), order, expected);
  }
  if (reverse != -expected) {
    Fail("reverse order", String(rightToken), String(leftToken), reverse,
         -expected);
  }
  return 0;
}

}  // namespace intcheck
