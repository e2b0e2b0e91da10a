#include <intcheck/numbers/long_integer.h>

namespace intcheck {

bool ParseLongInteger(const ShortText& token, LongInteger* value) {
  int i = 0;
  const bool negative = token.length > 0 && token.bytes[0] == '-';
  if (token.length > 0 && (token.bytes[0] == '-' || token.bytes[0] == '+')) {
    ++i;
  }
  if (i == token.length) {
    return false;
  }
  for (int j = i; j < token.length; ++j) {
    if (token.bytes[j] < '0' || token.bytes[j] > '9') {
      return false;
    }
  }
  // Leading zeros are dropped, but the last digit is kept: 000 is 0.
  while (i < token.length - 1 && token.bytes[i] == '0') {
    ++i;
  }
  value->digits = {};
  for (; i < token.length; ++i) {
    value->digits.Append(token.bytes[i]);
  }
  value->negative = negative && value->digits.bytes[0] != '0';
  return true;
}

int CompareLongIntegers(const LongInteger& left, const LongInteger& right) {
  if (left.negative != right.negative) {
    return left.negative ? -1 : 1;
  }
  // Without leading zeros, the longer magnitude is the greater; of two as
  // long, the first digit that differs decides.
  int magnitude = left.digits.length - right.digits.length;
  for (int i = 0; magnitude == 0 && i < left.digits.length; ++i) {
    magnitude = left.digits.bytes[i] - right.digits.bytes[i];
  }
  const int sign = (magnitude > 0) - (magnitude < 0);
  return left.negative ? -sign : sign;
}

bool LongIntegerFitsInt64(const LongInteger& value) {
  // 2^63 - 1 and 2^63 have 19 digits: a magnitude as long fits when it is no
  // greater, digit for digit.
  const char* const limit =
      value.negative ? "9223372036854775808" : "9223372036854775807";
  constexpr int LimitLength = 19;
  if (value.digits.length != LimitLength) {
    return value.digits.length < LimitLength;
  }
  for (int i = 0; i < LimitLength; ++i) {
    if (value.digits.bytes[i] != limit[i]) {
      return value.digits.bytes[i] < limit[i];
    }
  }
  return true;
}

IntegerForm IntegerFormOf(const uint8_t* bytes, int count) {
  if (count > 0 && bytes[0] == '+') {
    return IntegerPlusSign;
  }
  const int first = count > 0 && bytes[0] == '-' ? 1 : 0;
  if (first < count && bytes[first] == '0') {
    return count - first > 1 ? IntegerLeadingZero
           : first == 1      ? IntegerNegativeZero
                             : IntegerCanonical;
  }
  return IntegerCanonical;
}

ShortText LongIntegerText(const LongInteger& value) {
  ShortText text;
  if (value.negative) {
    text.Append('-');
  }
  text.Append(value.digits);
  return text;
}

}  // namespace intcheck
