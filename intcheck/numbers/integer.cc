/*
 * Converts a token in one pass: the sign and "$" settle the base and the largest magnitude
 * allowed, then digits accumulate under that limit. The output is written only on success.
 */
#include <intcheck/numbers/integer.h>

namespace intcheck {

namespace {

int DigitValue(char c, int base) {
  // 99 exceeds both bases, so a character that is no digit fails the same test as "a" in decimal.
  int digit = 99;
  if (c >= '0' && c <= '9') {
    digit = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    digit = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    digit = c - 'A' + 10;
  }
  return digit < base ? digit : -1;
}

}  // namespace

bool ParseInteger(const ShortText& token, int32_t* value) {
  int i = 0;
  const bool negative = token.length > 0 && token.bytes[0] == '-';
  if (token.length > 0 && (token.bytes[0] == '-' || token.bytes[0] == '+')) {
    ++i;
  }
  const bool hexadecimal = i < token.length && token.bytes[i] == '$';
  if (hexadecimal) {
    ++i;
  }
  if (i == token.length) {
    return false;
  }
  const int base = hexadecimal ? 16 : 10;
  // Decimal allows one more below zero than above it; hexadecimal is a bit
  // pattern of 32 bits.
  const uint64_t limit = hexadecimal ? 0xFFFFFFFFu
                         : negative  ? 0x80000000u
                                     : 0x7FFFFFFFu;
  uint64_t magnitude = 0;
  for (; i < token.length; ++i) {
    const int digit = DigitValue(token.bytes[i], base);
    if (digit < 0) {
      return false;
    }
    // The check below keeps magnitude within 32 bits between rounds, so this step cannot overflow
    // 64.
    magnitude = magnitude * static_cast<uint64_t>(base) + digit;
    if (magnitude > limit) {
      return false;
    }
  }
  // Negating unsigned keeps the lowest value defined: 0u - 0x80000000u is 0x80000000, which is
  // -2147483648.
  const uint32_t pattern = static_cast<uint32_t>(magnitude);
  *value = static_cast<int32_t>(negative ? 0u - pattern : pattern);
  return true;
}

}  // namespace intcheck
