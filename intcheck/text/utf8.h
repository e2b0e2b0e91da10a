#pragma once

// UTF-8, the encoding of file names, of the console's output on Linux and of
// texts written in the source: the one encoder and decoder of the checker.

#include <cstdint>

namespace intcheck {

// The number of bytes of a code point (at most 0x10FFFF) in UTF-8.
constexpr int Utf8Length(char32_t c) {
  return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// Writes a code point (at most 0x10FFFF) as UTF-8; returns the byte count.
constexpr int EncodeUtf8(char32_t c, char* out) {
  const int length = Utf8Length(c);
  if (length == 1) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  constexpr uint8_t Leads[5] = {0, 0, 0xC0, 0xE0, 0xF0};
  out[0] = static_cast<char>(Leads[length] | (c >> (6 * (length - 1))));
  for (int i = 1; i < length; ++i) {
    out[i] = static_cast<char>(0x80 | ((c >> (6 * (length - 1 - i))) & 0x3F));
  }
  return length;
}

// Decodes one UTF-8 sequence from bytes[0..count) and stores its length in
// *used (at least 1). Returns the code point, or -1 for a byte that does not
// start a valid, shortest-form sequence; *used is then 1.
template <typename Byte>
constexpr int32_t DecodeUtf8(const Byte* bytes, int count, int* used) {
  const uint8_t lead = static_cast<uint8_t>(bytes[0]);
  *used = 1;
  if (lead < 0x80) {
    return lead;
  }
  int length = 0;
  int32_t c = 0;
  int32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return -1;
  }
  if (count < length) {
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    const uint8_t next = static_cast<uint8_t>(bytes[i]);
    if ((next & 0xC0) != 0x80) {
      return -1;
    }
    c = (c << 6) | (next & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    return -1;
  }
  *used = length;
  return c;
}

// Writes bytes[0..count) as text fit for a line of a log or a message file:
// each valid character as it is, but each control character (below 0x20,
// 0x7F, 0x80 to 0x9F), like each byte that is not valid UTF-8, as U+FFFD.
// out has room for 3 * count bytes; returns the number written.
constexpr int EncodeSafeUtf8(const char* bytes, int count, char* out) {
  int written = 0;
  for (int i = 0; i < count;) {
    int used = 1;
    const int32_t c = DecodeUtf8(bytes + i, count - i, &used);
    const bool control = c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
    if (control) {
      written += EncodeUtf8(0xFFFD, out + written);
    } else {
      for (int j = 0; j < used; ++j) {
        out[written++] = bytes[i + j];
      }
    }
    i += used;
  }
  return written;
}

}  // namespace intcheck
