#pragma once

// Integers of any size that fit in a token: an optional sign and decimal
// digits, leading zeros allowed. Compared exactly and shown in full, so a
// checker for answers beyond 32 or 64 bits needs no arithmetic of its own.

#include <cstdint>

#include <intcheck/text/short_text.h>

namespace intcheck {

struct LongInteger {
  bool negative = false;  // never set for zero
  ShortText digits;       // the magnitude without leading zeros; "0" for zero
};

// Converts the whole token: "+" or "-" at most once, then one or more digits
// 0 to 9. False when any of it does not match, "$" hexadecimal included.
bool ParseLongInteger(const ShortText& token, LongInteger* value);

// Less than zero, zero or more than zero as left is less than, equal to or
// greater than right.
int CompareLongIntegers(const LongInteger& left, const LongInteger& right);

// Whether the value lies in the signed 64-bit range, -2^63 to 2^63 - 1: for
// a checker whose answers are 64-bit integers, so that one beyond them is a
// problem of its stream.
bool LongIntegerFitsInt64(const LongInteger& value);

// How an integer token is written, beside its value. The canonical form,
// the one a strict reader takes, is "0" or an optional "-" and digits that
// do not start with 0: no "+", no leading zero, no "-0".
enum IntegerForm : uint8_t {
  IntegerCanonical,
  IntegerPlusSign,
  IntegerLeadingZero,
  IntegerNegativeZero,
};

// The form of the bytes of a token that ParseLongInteger takes (a sign at
// most, then digits): what the first reader, lenient or strict, parsed.
IntegerForm IntegerFormOf(const uint8_t* bytes, int count);

// The decimal form: "-" when negative, no leading zeros.
ShortText LongIntegerText(const LongInteger& value);

}  // namespace intcheck
