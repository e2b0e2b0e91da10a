#pragma once

// CharSet: a set of byte values 0 to 255.

#include <cstdint>

namespace intcheck {

struct CharSet {
  uint64_t words[4] = {};

  // The set of the bytes of a literal, its closing NUL excepted.
  template <int N>
  static constexpr CharSet Of(const char (&members)[N]) {
    CharSet set;
    for (int i = 0; i < N - 1; ++i) {
      const uint8_t b = static_cast<uint8_t>(members[i]);
      set.words[b >> 6] |= uint64_t{1} << (b & 63);
    }
    return set;
  }

  constexpr bool Contains(uint8_t b) const {
    return (words[b >> 6] >> (b & 63)) & 1;
  }
};

inline constexpr CharSet NoChars = {};

// Tab, line feed, carriage return and space: what separates tokens in the
// classic convention.
inline constexpr CharSet BlankChars = CharSet::Of("\t\n\r ");

// The whitespace of the problem package format, which separates tokens in
// the other conventions: space, form feed, line feed, carriage return, tab
// and vertical tab.
inline constexpr CharSet WhitespaceChars = CharSet::Of(" \f\n\r\t\v");

}  // namespace intcheck
