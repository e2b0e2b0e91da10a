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

}  // namespace intcheck
