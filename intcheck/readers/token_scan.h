#pragma once

// What the readers of one value and the strict readers of a validator share:
// the classes of bytes, the one parser of 64-bit integers (in place in the
// buffer, or piece by piece) and the taking of a token's runs. Internal to
// the readers.

#include <bit>
#include <cstdint>
#include <cstring>

#include <intcheck/library/check_stream.h>
#include <intcheck/numbers/digit_words.h>
#include <intcheck/numbers/powers_of_ten.h>
#include <intcheck/text/bytes.h>
#include <intcheck/text/short_text.h>

namespace intcheck::token_scan {

// What a byte is to the readers.
enum ByteClass : uint8_t { ByteToken, ByteBlank, ByteLineFeed, ByteEnd };

struct ByteClasses {
  uint8_t of[256] = {};
  // The classic tokens: four blanks, byte 26 the end of the data; or the
  // package format's: six whitespace bytes, byte 26 a token's.
  constexpr explicit ByteClasses(bool packageTokens) {
    of[uint8_t{'\t'}] = ByteBlank;
    of[uint8_t{'\r'}] = ByteBlank;
    of[uint8_t{' '}] = ByteBlank;
    of[uint8_t{'\n'}] = ByteLineFeed;
    if (packageTokens) {
      of[uint8_t{'\f'}] = ByteBlank;
      of[uint8_t{'\v'}] = ByteBlank;
    } else {
      of[EndMarker] = ByteEnd;
    }
  }
};

inline constexpr ByteClasses ClassicClasses(false);
inline constexpr ByteClasses PackageClasses(true);

inline const ByteClasses& ClassesOf(const CheckStream& stream) {
  return stream.packageTokens ? PackageClasses : ClassicClasses;
}

// The 64-bit integer at the start of a token, in one pass: false when the
// bytes are not one, or more than its digits.
struct Int64Parse {
  uint64_t magnitude = 0;
  bool negative = false;
  bool valid = true;
  bool started = false;  // past the sign
  bool digits = false;   // a digit seen

  void Feed(const uint8_t* bytes, int count) {
    int i = 0;
    if (!started && count > 0) {
      started = true;
      if (bytes[0] == '-' || bytes[0] == '+') {
        negative = bytes[0] == '-';
        i = 1;
      }
    }
    // 2^63 / 10 and the last digit of 2^63 - 1; a negative value may end
    // in one more.
    constexpr uint64_t Tenth = 922337203685477580u;
    const unsigned lastDigit = negative ? 8 : 7;
    for (; i < count; ++i) {
      const unsigned digit = static_cast<unsigned>(bytes[i]) - '0';
      if (digit > 9 ||
          (magnitude >= Tenth && (magnitude > Tenth || digit > lastDigit))) {
        valid = false;
        return;
      }
      magnitude = magnitude * 10 + digit;
      digits = true;
    }
  }

  int64_t Value() const {
    return negative ? static_cast<int64_t>(0 - magnitude)
                    : static_cast<int64_t>(magnitude);
  }
};

// In place, a word of eight bytes at a time: ReadInt64 reads this many
// bytes from a token's first one; a token nearer the end of the data in the
// buffer takes the general path.
inline constexpr int WordsWindow = 32;

// The 64-bit integer that starts at token, when it is one of at most 19
// digits (which fit in 64 bits unsigned) ended by a blank or a line feed,
// which *end is set to; WordsWindow bytes from token must be readable. Any
// other token, leading zeros beyond 19 digits included, is left to the
// general path, and so is one not in the canonical form (IntegerFormOf)
// when Canonical is set.
template <bool Canonical = false>
inline bool IntegerInPlace(const uint8_t* token, const ByteClasses& classes,
                           int64_t* value, const uint8_t** end) {
  const bool negative = *token == '-';
  const uint8_t* const digits = token + (negative || *token == '+');
  const uint64_t first = DigitWord(digits);
  const uint64_t second = DigitWord(digits + 8);
  const int firstCount = DigitsInWord(first);
  const int rest = firstCount == 8 ? DigitsInWord(second) : 0;
  int count = firstCount + rest;
  uint64_t magnitude = WordValue(first, firstCount) * PowersOfTen64[rest] +
                       WordValue(second, rest);
  if (count == 16) {
    const uint64_t third = DigitWord(digits + 16);
    const int thirdCount = DigitsInWord(third);
    count += thirdCount;
    magnitude =
        magnitude * PowersOfTen64[thirdCount] + WordValue(third, thirdCount);
    if (count > 19 || magnitude > (uint64_t{1} << 63) - !negative) {
      return false;
    }
  }
  const uint8_t after = classes.of[digits[count]];
  if (count == 0 || (after != ByteBlank && after != ByteLineFeed)) {
    return false;
  }
  if (Canonical &&
      (*token == '+' || (*digits == '0' && (count > 1 || negative)))) {
    return false;
  }
  // The sign applied without a branch: the signs of the data are random.
  const uint64_t flip = 0 - uint64_t{negative};
  *value = static_cast<int64_t>((magnitude ^ flip) - flip);
  *end = digits + count;
  return true;
}

// Takes the token at the look-ahead a run of the buffer at a time, whatever
// its length, handing each run to take(bytes, count); the runs of the
// stream's own TakeTokenPiece are a byte long in the classic tokens.
template <class Take>
void TakeTokenRuns(CheckStream& stream, Take take) {
  const ByteClasses& classes = ClassesOf(stream);
  while (!stream.AtEnd() && classes.of[stream.current] == ByteToken) {
    // The run of token bytes from the look-ahead on lies in the buffer.
    const int start = stream.position - 1;
    int end = stream.position;
    while (end < stream.filled && classes.of[stream.buffer[end]] == ByteToken) {
      ++end;
    }
    take(stream.buffer + start, end - start);
    stream.position = end;
    stream.TakeChar();
  }
}

// A token's first 255 bytes, kept while it is read: a copy of each run,
// where a ShortText would first clear all 255 bytes and then take one at a
// time.
struct TokenStart {
  int length = 0;
  char bytes[ShortText::Capacity];

  // Keeps what fits of a run: false when some of it did not.
  bool Keep(const uint8_t* run, int count) {
    const int room = ShortText::Capacity - length;
    const int kept = count < room ? count : room;
    std::memcpy(bytes + length, run, kept);
    length += kept;
    return kept == count;
  }

  ShortText Text() const {
    ShortText text;
    std::memcpy(text.bytes, bytes, length);
    text.length = static_cast<uint8_t>(length);
    return text;
  }
};

// Ends a token that lies in the buffer before end, a blank or a line feed
// there: that becomes the look-ahead, as TakeChar would make it.
inline void EndTokenAt(CheckStream& stream, const uint8_t* end) {
  stream.current = *end;
  stream.position = static_cast<int>(end - stream.buffer) + 1;
}

}  // namespace intcheck::token_scan
