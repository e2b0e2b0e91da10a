#pragma once

// The strict readers of a validator of data: each value read exactly as
// written, from the look-ahead on (nothing is skipped before it; the
// separators are asked for with ExpectSpace and ExpectNewline), in its one
// canonical form and within inclusive bounds. A refusal names the value,
// the rule or bound it breaks and the line and column of the value's first
// byte, and ends the check by the stream's role: in the data a validator
// judges, the data is invalid; in a jury's file, the validator has failed.
//   n: 0 is below the lowest value 1 (line 1, column 1)
// A token is a run of bytes other than the six whitespace bytes; NUL and
// byte 26 are a token's bytes like any other. When the call asks for a
// constraints file (bounds.h), each read notes its value under the name.
// Nothing here allocates.
//
//   const int64_t n = ReadStrictInt64(inputStream, "n", 1, 100000);
//   ExpectNewline(inputStream);
//   ForEachStrictInt64(inputStream, "a", n, -1000000000, 1000000000,
//                      OrderAny, [](int64_t, int64_t) {});
//   ExpectNewline(inputStream);
//   Finish(VerdictOk, u8"");  // and the end of the data is checked

#include <algorithm>
#include <cstdint>

#include <intcheck/library/char_set.h>
#include <intcheck/library/check_stream.h>
#include <intcheck/library/strict_stream.h>
#include <intcheck/numbers/long_integer.h>
#include <intcheck/readers/readers.h>
#include <intcheck/text/short_text.h>

namespace intcheck {

// A 64-bit integer in [low, high], written as "0" or an optional "-" and
// digits without a leading 0: no "+", no leading zero, no "-0".
int64_t ReadStrictInt64(CheckStream& stream, const ValueName& name, int64_t low,
                        int64_t high);

// An integer of any size up to 255 digits, in the same form, in [low, high],
// the bounds written the same way (a bound that is not is a fault of the
// validator).
LongInteger ReadStrictInteger(CheckStream& stream, const ValueName& name,
                              const char* low, const char* high);

// A decimal number in the fixed form, "-" at most, an integer part of "0" or
// digits without a leading 0, then optionally "." and digits (no "+", no
// exponent, no "-0.0", neither ".5" nor "5."), with from minDecimals to
// maxDecimals digits after the point, and its exact value in [low, high].
// The bounds are written in the package format's grammar ("-1e9", "0.5");
// no text of it is NaN or infinite, so neither is ever in range.
Real ReadStrictDecimal(CheckStream& stream, const ValueName& name,
                       const char* low, const char* high, int minDecimals,
                       int maxDecimals);

// A token of minLength to maxLength bytes (maxLength at most WordCapacity),
// every byte in chars: all 256 byte values are looked up in the set, those
// from 0x80 up included.
ShortText ReadStrictString(CheckStream& stream, const ValueName& name,
                           int minLength, int maxLength, const CharSet& chars);

// The same of a token of any length, which is not kept: its length.
int64_t ExpectStrictString(CheckStream& stream, const ValueName& name,
                           int64_t minLength, int64_t maxLength,
                           const CharSet& chars);

// The bytes up to the next line feed, which is taken and is not among them:
// minLength to maxLength bytes (at most LineCapacity), each in chars (a
// carriage return only if chars holds it). No line feed before the end of
// the data is a refusal.
ShortText ReadStrictLine(CheckStream& stream, const ValueName& name,
                         int minLength, int maxLength, const CharSet& chars);

// Some handy sets for strings and lines.
inline constexpr CharSet LowercaseChars =
    CharSet::Of("abcdefghijklmnopqrstuvwxyz");
inline constexpr CharSet UppercaseChars =
    CharSet::Of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
inline constexpr CharSet DigitChars = CharSet::Of("0123456789");
// The printable ASCII bytes, the space included.
inline constexpr CharSet PrintableChars = CharSet::Of(
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
    "abcdefghijklmnopqrstuvwxyz{|}~");

// The order a sequence of integers must be in.
enum SequenceOrder : uint8_t {
  OrderAny,
  OrderNonDecreasing,  // each value at least the one before it
  OrderIncreasing,     // each value greater than the one before it
};

// Ends the check for a value of a sequence out of order: its place and the
// value before it.
[[noreturn]] void FailOrder(const CheckStream& stream, const ValueName& name,
                            int64_t offset, int64_t value, int64_t previous,
                            SequenceOrder order);

// The offset of the look-ahead, which a value read strictly starts at.
inline int64_t ValueOffset(const CheckStream& stream) {
  return stream.LookAheadOffset();
}

// The values of a sequence from index on, as many as lie whole in the
// stream's buffer, up to capacity, read in place in one pass into values:
// each in [low, high], in the order asked for after *previous (the value
// before index, which is updated), after a space but for index 0. Stops
// before the first value that takes more, or is refused, which the caller
// then reads by itself; returns how many were read. Part of
// ForEachStrictInt64.
int ReadStrictInt64Run(CheckStream& stream, const ValueName& name,
                       int64_t index, int64_t count, int64_t low, int64_t high,
                       SequenceOrder order, int64_t* previous, int64_t* values,
                       int capacity);

// count integers in [low, high] one space apart (none before the first or
// after the last), each named by its index from 1, in the order asked for,
// in constant memory: each(i, value) is called for i from 0 on.
template <class Each>
void ForEachStrictInt64(CheckStream& stream, const ValueName& name,
                        int64_t count, int64_t low, int64_t high,
                        SequenceOrder order, Each each) {
  constexpr int RunCapacity = 64;
  int64_t run[RunCapacity];
  int64_t previous = 0;
  for (int64_t i = 0; i < count; ++i) {
    const int taken = ReadStrictInt64Run(stream, name, i, count, low, high,
                                         order, &previous, run, RunCapacity);
    for (int k = 0; k < taken; ++k) {
      each(i + k, run[k]);
    }
    i += taken;
    if (i == count) {
      break;
    }
    if (taken == RunCapacity) {
      --i;  // the loop's step: the next run starts at i
      continue;
    }
    if (i > 0) {
      ExpectSpace(stream);
    }
    const ValueName valueName(name, i + 1);
    const int64_t offset = ValueOffset(stream);
    const int64_t value = ReadStrictInt64(stream, valueName, low, high);
    if (i > 0 && order != OrderAny &&
        (value < previous || (order == OrderIncreasing && value == previous))) {
      FailOrder(stream, valueName, offset, value, previous, order);
    }
    previous = value;
    each(i, value);
  }
}

// Ends the check with a checker error: count values where the caller's
// storage holds capacity.
[[noreturn]] void FailStorage(const ValueName& name, int64_t count,
                              int64_t capacity);

// ForEachStrictInt64 into values[0..count), the caller's storage.
template <int N>
void ReadStrictInt64s(CheckStream& stream, const ValueName& name, int64_t count,
                      int64_t low, int64_t high, SequenceOrder order,
                      int64_t (&values)[N]) {
  if (count > N) {
    FailStorage(name, count, N);
  }
  ForEachStrictInt64(stream, name, count, low, high, order,
                     [&](int64_t i, int64_t value) { values[i] = value; });
}

// Ends the check for two equal values of a sequence that must be distinct:
// their indexes from 1 and the value.
[[noreturn]] void FailNotDistinct(const CheckStream& stream,
                                  const ValueName& name, int64_t first,
                                  int64_t second, int64_t value);

// ReadStrictInt64s of values that must be pairwise distinct. In general that
// takes memory for every value: here the caller's, 16 bytes a value, values
// in the order read and sorted a copy of them, sorted in O(count log count).
// The least value that repeats is refused, with its first two indexes.
template <int N>
void ReadDistinctInt64s(CheckStream& stream, const ValueName& name,
                        int64_t count, int64_t low, int64_t high,
                        int64_t (&values)[N], int64_t (&sorted)[N]) {
  ReadStrictInt64s(stream, name, count, low, high, OrderAny, values);
  std::copy(values, values + count, sorted);
  std::sort(sorted, sorted + count);
  const int64_t* const repeated = std::adjacent_find(sorted, sorted + count);
  if (repeated == sorted + count) {
    return;
  }
  // The least value that repeats, at its first two places.
  const int64_t value = *repeated;
  const int64_t firstAt = std::find(values, values + count, value) - values;
  const int64_t secondAt =
      std::find(values + firstAt + 1, values + count, value) - values;
  FailNotDistinct(stream, name, firstAt + 1, secondAt + 1, value);
}

}  // namespace intcheck
