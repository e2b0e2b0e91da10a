#pragma once

// Decimal integer tokens of any length, taken piece by piece as a stream
// delivers them: their syntax (that of ParseLongInteger), the order of two
// of them and what a message shows of each, in constant memory. Pure: the
// pieces come from the caller, each valid until the caller's next Feed of
// the same side.

#include <cstdint>

#include <intcheck/text/short_text.h>

namespace intcheck {

// The decimal form of a count, such as a digit or a line number.
ShortText CountText(int64_t count);

// The number of digits 0 to 9 at the start of bytes[0..count).
int LeadingDigits(const uint8_t* bytes, int count);

// One token as the comparison has taken it so far.
struct IntegerTokenSide {
  // Bytes of the token's two ends kept for a message about a long token.
  static constexpr int EndBytes = 100;
  // Significant digits kept from the start, for a value shown whole (at most
  // 40 characters) or by its start.
  static constexpr int HeadDigits = 40;
  // Digits kept from the first difference on, that one included.
  static constexpr int AfterDigits = 11;

  enum Phase : uint8_t { PhaseSign, PhaseZeros, PhaseDigits, PhaseInvalid };
  Phase phase = PhaseSign;
  bool minus = false;           // a "-" opens the token
  bool anyDigit = false;        // a digit, leading zero or not, was seen
  bool ended = false;           // the token's end was fed
  int64_t length = 0;           // bytes of the token fed
  int64_t digits = 0;           // significant digits passed: no leading zeros
  ShortText head;               // the token's first 255 bytes
  uint8_t tail[EndBytes] = {};  // its last bytes, a ring at length
  ShortText digitHead;          // the first HeadDigits significant digits
  ShortText afterDifference;    // from the first differing digit on
  // Significant digits of the last piece not yet passed.
  const uint8_t* pending = nullptr;
  int pendingLength = 0;

  // Whether the whole token, once ended, is an integer.
  bool Valid() const { return phase != PhaseInvalid && anyDigit; }
  // Negative: a "-" and a value other than zero.
  bool Negative() const { return minus && digits > 0; }
  // The token's bytes for a message: whole up to 255 bytes, else both ends,
  // which cut in the middle (MessageValue) read as the whole token would.
  ShortText Token() const;
};

// Two integer tokens, left and right (the contestant's and the jury's),
// compared digit by digit as their pieces come: the first differing digit is
// found where both have as many significant digits; the counts decide before
// it. The caller feeds each side that Wants a piece, and the end of its
// token as a piece of length 0, until both have ended.
struct IntegerTokenComparison {
  static constexpr int BeforeDigits = 10;

  IntegerTokenSide sides[2];
  int64_t compared = 0;      // significant digits compared on both sides
  int difference = 0;        // the order of the first differing digits
  int64_t differenceAt = 0;  // its 1-based place among significant digits
  ShortText before;          // up to BeforeDigits equal digits before it

  bool Wants(int side) const {
    return !sides[side].ended && sides[side].pendingLength == 0;
  }
  bool Ended(int side) const { return sides[side].ended; }
  bool Invalid(int side) const {
    return sides[side].phase == IntegerTokenSide::PhaseInvalid;
  }

  // The next piece of a side's token; length 0 ends it.
  void Feed(int side, const uint8_t* bytes, int length);

  // Once both have ended and are valid: less than zero, zero or more than
  // zero as left is less than, equal to or greater than right.
  int Order() const;

  // A side's value as a message shows it: whole up to 40 characters. A longer
  // one shows, when both have the same sign and number of digits, the digits
  // around the first difference and its place, "...1234500000... (digit 41
  // of 81)"; otherwise its first 20 digits and its length,
  // "10000000000000000000... (81 digits)".
  ShortText Shown(int side) const;

 private:
  void Match();
  void Pass(int side, int count);
};

}  // namespace intcheck
