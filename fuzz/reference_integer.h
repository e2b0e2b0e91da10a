#pragma once

// An integer conversion written apart from the checker's, for the fuzz
// targets to hold it against: decimal by comparing digit strings with the
// range's bounds, hexadecimal through the C library.

#include <cstdint>
#include <cstdlib>
#include <string>

namespace intcheck {

inline bool ReferenceInteger(const std::string& token, int32_t* value) {
  std::string rest = token;
  bool negative = false;
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    negative = rest[0] == '-';
    rest.erase(0, 1);
  }
  const bool hexadecimal = !rest.empty() && rest[0] == '$';
  if (hexadecimal) {
    rest.erase(0, 1);
  }
  const char* digits = hexadecimal ? "0123456789abcdefABCDEF" : "0123456789";
  if (rest.empty() || rest.find_first_not_of(digits) != std::string::npos) {
    return false;
  }
  const size_t first = rest.find_first_not_of('0');
  rest = first == std::string::npos ? "0" : rest.substr(first);
  if (hexadecimal) {
    if (rest.size() > 8) {
      return false;
    }
    uint32_t pattern =
        static_cast<uint32_t>(strtoul(rest.c_str(), nullptr, 16));
    if (negative) {
      pattern = ~pattern + 1;
    }
    *value = static_cast<int32_t>(pattern);
    return true;
  }
  const std::string bound = negative ? "2147483648" : "2147483647";
  if (rest.size() > bound.size() ||
      (rest.size() == bound.size() && rest > bound)) {
    return false;
  }
  const long long magnitude = strtoll(rest.c_str(), nullptr, 10);
  *value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return true;
}

// A 64-bit integer, decimal only: an optional sign, then digits, leading
// zeros allowed; *digits is the count of digits after the sign.
inline bool ReferenceInt64(const std::string& token, int64_t* value,
                           size_t* digits) {
  std::string rest = token;
  bool negative = false;
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    negative = rest[0] == '-';
    rest.erase(0, 1);
  }
  *digits = rest.size();
  if (rest.empty() ||
      rest.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const size_t first = rest.find_first_not_of('0');
  rest = first == std::string::npos ? "0" : rest.substr(first);
  const std::string bound =
      negative ? "9223372036854775808" : "9223372036854775807";
  if (rest.size() > bound.size() ||
      (rest.size() == bound.size() && rest > bound)) {
    return false;
  }
  const unsigned long long magnitude = strtoull(rest.c_str(), nullptr, 10);
  *value = static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
  return true;
}

// Whether a token is written canonically: no "+", no leading zero, no "-0".
inline bool ReferenceCanonical(const std::string& token) {
  const size_t at = !token.empty() && token[0] == '-' ? 1 : 0;
  if (!token.empty() && token[0] == '+') {
    return false;
  }
  if (at < token.size() && token[at] == '0') {
    return token.size() == 1;
  }
  return true;
}

}  // namespace intcheck
