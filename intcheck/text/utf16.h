#pragma once

// Conversions between UTF-16, the encoding of the Windows command line and
// file names, and the UTF-8 that the rest of the checker takes. A lone
// surrogate, which a file name may hold, is carried through UTF-8 as the
// three bytes of its own code, so every name survives the round trip.

#include <cstdint>

#include <intcheck/text/utf8.h>

namespace intcheck {

// Converts count units to UTF-8 with a closing NUL. Returns the number of
// bytes before the NUL, or -1 when they would not fit in capacity bytes.
template <typename Unit>
constexpr int Utf8FromUtf16(const Unit* units, int count, char* out,
                            int capacity) {
  int used = 0;
  for (int i = 0; i < count; ++i) {
    uint32_t c = static_cast<uint16_t>(units[i]);
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < count) {
      const uint32_t low = static_cast<uint16_t>(units[i + 1]);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    const int length = Utf8Length(c);
    if (used + length + 1 > capacity) {
      return -1;
    }
    used += EncodeUtf8(c, out + used);
  }
  out[used] = '\0';
  return used;
}

// Converts a NUL-terminated UTF-8 text to UTF-16 with a closing NUL, the
// three-byte form of a lone surrogate included; any other byte that is not
// valid UTF-8 becomes U+FFFD. Returns the number of units before the NUL,
// or -1 when they would not fit in capacity units.
template <typename Unit>
constexpr int Utf16FromUtf8(const char* utf8, Unit* out, int capacity) {
  int count = 0;
  while (utf8[count] != '\0') {
    ++count;
  }
  int used = 0;
  for (int i = 0; i < count;) {
    int length = 1;
    int32_t c = DecodeUtf8(utf8 + i, count - i, &length);
    const uint8_t second =
        i + 1 < count ? static_cast<uint8_t>(utf8[i + 1]) : 0;
    const uint8_t third = i + 2 < count ? static_cast<uint8_t>(utf8[i + 2]) : 0;
    if (c < 0 && static_cast<uint8_t>(utf8[i]) == 0xED &&
        (second & 0xE0) == 0xA0 && (third & 0xC0) == 0x80) {
      c = 0xD000 | ((second & 0x3F) << 6) | (third & 0x3F);
      length = 3;
    } else if (c < 0) {
      c = 0xFFFD;
    }
    const int units = c >= 0x10000 ? 2 : 1;
    if (used + units + 1 > capacity) {
      return -1;
    }
    if (units == 2) {
      out[used++] = static_cast<Unit>(0xD800 + ((c - 0x10000) >> 10));
      out[used++] = static_cast<Unit>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out[used++] = static_cast<Unit>(c);
    }
    i += length;
  }
  out[used] = Unit{0};
  return used;
}

}  // namespace intcheck
