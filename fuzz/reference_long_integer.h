#pragma once

// Integers of any size read and ordered apart from the library, for the fuzz
// target to hold it against: the syntax by a match over the whole string,
// the value kept as a sign and a digit string cut of its leading zeros; the
// 64-bit range and the order through 128-bit arithmetic for magnitudes of up
// to 38 digits, and the order by digit strings padded to one width beyond.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace intcheck {

struct ReferenceLongInteger {
  bool negative = false;
  std::string magnitude;  // no leading zeros; "0" for zero

  std::string Text() const { return (negative ? "-" : "") + magnitude; }
};

inline bool ReferenceParseLongInteger(const std::string& token,
                                      ReferenceLongInteger* value) {
  const size_t signs = token.find_first_of("+-") == 0 ? 1 : 0;
  const std::string digits = token.substr(signs);
  if (digits.empty() ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const size_t first = digits.find_first_not_of('0');
  value->magnitude = first == std::string::npos ? "0" : digits.substr(first);
  value->negative = token[0] == '-' && value->magnitude != "0";
  return true;
}

__extension__ typedef __int128 ReferenceInt128;

// Magnitudes of up to 38 digits are below 2^127.
inline constexpr size_t ReferenceInt128Digits = 38;

inline ReferenceInt128 ReferenceValue(const ReferenceLongInteger& value) {
  ReferenceInt128 result = 0;
  for (const char digit : value.magnitude) {
    result = result * 10 + (digit - '0');
  }
  return value.negative ? -result : result;
}

inline bool ReferenceFitsInt64(const ReferenceLongInteger& value) {
  if (value.magnitude.size() > ReferenceInt128Digits) {
    return false;
  }
  const ReferenceInt128 number = ReferenceValue(value);
  return number >= INT64_MIN && number <= INT64_MAX;
}

// -1, 0 or 1 as left is less than, equal to or greater than right.
inline int ReferenceCompare(const ReferenceLongInteger& left,
                            const ReferenceLongInteger& right) {
  if (left.magnitude.size() <= ReferenceInt128Digits &&
      right.magnitude.size() <= ReferenceInt128Digits) {
    const ReferenceInt128 a = ReferenceValue(left);
    const ReferenceInt128 b = ReferenceValue(right);
    return (a > b) - (a < b);
  }
  const size_t width = std::max(left.magnitude.size(), right.magnitude.size());
  // Each side as a signed key: a negative magnitude is written in nines'
  // complement behind a "0", a positive one behind a "1", so that the order
  // of the keys as strings is the order of the values.
  const auto key = [width](const ReferenceLongInteger& value) {
    std::string padded =
        std::string(width - value.magnitude.size(), '0') + value.magnitude;
    if (!value.negative) {
      return "1" + padded;
    }
    for (char& digit : padded) {
      digit = static_cast<char>('9' - (digit - '0'));
    }
    return "0" + padded;
  };
  const int order = key(left).compare(key(right));
  return (order > 0) - (order < 0);
}

}  // namespace intcheck
