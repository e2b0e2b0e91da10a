// Fuzz target: the readers' one parser of 64-bit integers, in place in a
// buffer a word at a time (IntegerInPlace, in both strictness modes) and
// piece by piece (Int64Parse, with IntegerFormOf for the strict form), each
// held against the reference. The first byte of the input chooses the
// token's place against the words (0 to 15), the separators' rules, what
// follows the token and where the pieces split; the rest is the token, put
// in a buffer that ends where the bytes the parse may read end, so that a
// read beyond them is caught.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/reference_integer.h"
#include <intcheck/numbers/long_integer.h>
#include <intcheck/readers/token_scan.h>

namespace intcheck {

namespace {

using namespace token_scan;

[[noreturn]] void Fail(const std::string& token, const char* what,
                       long long found, long long expected) {
  fprintf(stderr, "token \"%s\": %s %lld, expected %lld\n", token.c_str(), what,
          found, expected);
  abort();
}

// What follows the token: separators of either rules, byte 26, and bytes
// that go on with it.
constexpr uint8_t Enders[] = {' ', '\n', '\t', '\r', '\v', 26, '7', '-'};

// The in-place parse at token's first byte, in one strictness mode, against
// the reference: the token it sees runs to the first byte that is not a
// token's by the classes; it must take exactly those of at most 19 digits,
// in that mode's form, that a blank or a line feed ends within the
// WordsWindow bytes it may read, with their value and end, and leave every
// other to the general path.
template <bool Canonical>
void CheckInPlace(const std::string& bytes, uint8_t ender, size_t place,
                  bool packageTokens) {
  const ByteClasses& classes = packageTokens ? PackageClasses : ClassicClasses;
  // The window the caller promises, and nothing beyond it: the bytes, the
  // ender, then filler that looks like more digits, so that a parse that
  // runs past the token's end is seen.
  std::vector<uint8_t> window(place + WordsWindow, '5');
  const size_t kept = bytes.size() < WordsWindow ? bytes.size() : WordsWindow;
  std::memcpy(window.data() + place, bytes.data(), kept);
  if (kept < WordsWindow) {
    window[place + kept] = ender;
  }
  size_t length = 0;
  while (length < WordsWindow &&
         classes.of[window[place + length]] == ByteToken) {
    ++length;
  }
  const std::string token(reinterpret_cast<const char*>(window.data() + place),
                          length);
  int64_t expected = 0;
  size_t digits = 0;
  const uint8_t after =
      length < WordsWindow ? classes.of[window[place + length]] : ByteToken;
  const bool expectedTaken = ReferenceInt64(token, &expected, &digits) &&
                             digits <= 19 &&
                             (after == ByteBlank || after == ByteLineFeed) &&
                             (!Canonical || ReferenceCanonical(token));
  int64_t value = 0x5A5A5A5A5A5A5A5A;
  const uint8_t* end = nullptr;
  const bool taken =
      IntegerInPlace<Canonical>(window.data() + place, classes, &value, &end);
  if (taken != expectedTaken) {
    Fail(token, Canonical ? "strict, taken" : "taken", taken, expectedTaken);
  }
  if (taken && value != expected) {
    Fail(token, "value", value, expected);
  }
  if (taken && end != window.data() + place + length) {
    Fail(token, "end at", end - window.data() - place,
         static_cast<long long>(length));
  }
}

// The piecewise parse, the token split into pieces at the places given,
// against the reference; with IntegerFormOf, the strict readers' form.
void CheckPieces(const std::string& token, uint8_t splits) {
  Int64Parse parse;
  size_t at = 0;
  while (at < token.size() && parse.valid) {
    size_t piece = 1 + (splits & 7);
    splits = static_cast<uint8_t>((splits >> 3) | (splits << 5));
    if (piece > token.size() - at) {
      piece = token.size() - at;
    }
    parse.Feed(reinterpret_cast<const uint8_t*>(token.data()) + at,
               static_cast<int>(piece));
    at += piece;
  }
  int64_t expected = 0;
  size_t digits = 0;
  const bool valid = parse.valid && parse.digits;
  const bool expectedValid = ReferenceInt64(token, &expected, &digits);
  if (valid != expectedValid) {
    Fail(token, "piecewise, valid", valid, expectedValid);
  }
  if (!valid) {
    return;
  }
  if (parse.Value() != expected) {
    Fail(token, "piecewise value", parse.Value(), expected);
  }
  const bool canonical =
      IntegerFormOf(reinterpret_cast<const uint8_t*>(token.data()),
                    static_cast<int>(token.size())) == IntegerCanonical;
  if (canonical != ReferenceCanonical(token)) {
    Fail(token, "canonical", canonical, ReferenceCanonical(token));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) {
    return 0;
  }
  const uint8_t choice = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t place = choice & 15;
  const uint8_t ender = Enders[(choice >> 4) & 7];
  const bool packageTokens = (choice & 128) != 0;
  CheckInPlace<false>(bytes, ender, place, packageTokens);
  CheckInPlace<true>(bytes, ender, place, packageTokens);
  CheckPieces(bytes, choice);
  return 0;
}

}  // namespace intcheck
