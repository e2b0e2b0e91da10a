#pragma once

// ShortText to and from the byte strings that tests build and compare.

#include <string>

#include <intcheck/text/short_text.h>

namespace intcheck {

// The first 255 bytes, as a ShortText keeps them.
inline ShortText TextOfBytes(const std::string& bytes) {
  ShortText text;
  for (const char c : bytes) {
    text.Append(c);
  }
  return text;
}

inline std::string BytesOfText(const ShortText& text) {
  return std::string(text.bytes, text.length);
}

}  // namespace intcheck
