#pragma once

// The judges' message texts made apart from the library, for the fuzz target
// to hold it against: characters found by the table of well-formed UTF-8
// byte sequences (Unicode's Table 3-7), each byte outside one a character of
// its own; a long value cut in the middle by characters; and a message made
// safe by replacing each such byte and each character a message line may not
// hold with U+FFFD.

#include <cstddef>
#include <string>
#include <vector>

namespace intcheck {

// The byte ranges of one well-formed sequence, by its first byte.
struct ReferenceSequence {
  unsigned char firstLow, firstHigh;
  size_t length;
  unsigned char secondLow, secondHigh;  // the later bytes are 80 to BF
};

inline constexpr ReferenceSequence ReferenceSequences[] = {
    {0x00, 0x7F, 1, 0, 0},       {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// The length of the character at text[i]: the well-formed sequence that
// starts there, else the one byte.
inline size_t ReferenceCharacterLength(const std::string& text, size_t i) {
  const auto byte = [&](size_t k) {
    return static_cast<unsigned char>(text[i + k]);
  };
  for (const ReferenceSequence& s : ReferenceSequences) {
    if (byte(0) < s.firstLow || byte(0) > s.firstHigh) {
      continue;
    }
    if (i + s.length > text.size()) {
      return 1;
    }
    for (size_t k = 1; k < s.length; ++k) {
      const unsigned char low = k == 1 ? s.secondLow : 0x80;
      const unsigned char high = k == 1 ? s.secondHigh : 0xBF;
      if (byte(k) < low || byte(k) > high) {
        return 1;
      }
    }
    return s.length;
  }
  return 1;
}

// At most 40 characters: a longer value as its first 19 and last 18 around
// "...".
inline std::string ReferenceShown(const std::string& value) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < value.size();
       i += ReferenceCharacterLength(value, i)) {
    starts.push_back(i);
  }
  if (starts.size() <= 40) {
    return value;
  }
  return value.substr(0, starts[19]) + "..." +
         value.substr(starts[starts.size() - 18]);
}

// The code point of the well-formed sequence of length bytes at text[i].
inline char32_t ReferenceCodePoint(const std::string& text, size_t i,
                                   size_t length) {
  const unsigned char LeadMasks[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = static_cast<unsigned char>(text[i]) & LeadMasks[length];
  for (size_t k = 1; k < length; ++k) {
    c = c * 64 + (static_cast<unsigned char>(text[i + k]) - 0x80);
  }
  return c;
}

// The ranges of code points no message line holds: the C0 controls, DEL,
// the C1 controls and the Latin-1 signs up to U+00BF (CMS refuses them),
// the direction marks (U+061C among them), the line and paragraph separators,
// the embeddings and overrides, the isolates, the byte order mark and the
// noncharacters.
struct ReferenceRange {
  char32_t low, high;
};

inline constexpr ReferenceRange ReferenceUnsafe[] = {
    {0x00, 0x1F},     {0x7F, 0xBF},     {0x061C, 0x061C}, {0x200E, 0x200F},
    {0x2028, 0x202E}, {0x2066, 0x2069}, {0xFDD0, 0xFDEF}, {0xFEFF, 0xFEFF},
};

inline bool ReferenceIsUnsafe(char32_t c) {
  for (const ReferenceRange& range : ReferenceUnsafe) {
    if (c >= range.low && c <= range.high) {
      return true;
    }
  }
  // U+FFFE and U+FFFF of every plane.
  return c % 0x10000 >= 0xFFFE;
}

// Valid UTF-8 of safe characters only: each unsafe one and each byte
// outside a sequence becomes U+FFFD.
inline std::string ReferenceSafe(const std::string& text) {
  std::string safe;
  for (size_t i = 0, length = 0; i < text.size(); i += length) {
    length = ReferenceCharacterLength(text, i);
    const auto first = static_cast<unsigned char>(text[i]);
    const bool invalid = length == 1 && first >= 0x80;
    if (invalid || ReferenceIsUnsafe(ReferenceCodePoint(text, i, length))) {
      safe += "\xEF\xBF\xBD";
    } else {
      safe.append(text, i, length);
    }
  }
  return safe;
}

// Cut at 255 bytes, as every text of the checker is.
inline std::string ReferenceCut(const std::string& text) {
  return text.substr(0, 255);
}

}  // namespace intcheck
