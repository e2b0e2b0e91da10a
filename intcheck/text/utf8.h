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

// Whether a message line may hold code point c as it is: not a control
// character (below 0x20, 0x7F, the C1 controls 0x80 to 0x9F), nor the
// Latin-1 signs 0xA0 to 0xBF (no-break space, soft hyphen, guillemets),
// which CMS refuses in a message with the controls; not a line or paragraph
// separator, a direction mark (the Arabic letter mark U+061C among them),
// embedding, override or isolate, which would break or reorder the line a
// web page shows, nor a byte order mark or a noncharacter.
constexpr bool IsSafeInMessage(int32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0xBF);
  const bool layout = c == 0x061C || c == 0x200E || c == 0x200F ||
                      c == 0x2028 || c == 0x2029 ||
                      (c >= 0x202A && c <= 0x202E) ||
                      (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
  const bool noncharacter =
      (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
  return !control && !layout && !noncharacter;
}

// Writes bytes[0..count) as text fit for one line of a log or a message
// file: each character IsSafeInMessage allows as it is, every other one,
// like each byte that is not valid UTF-8, as U+FFFD. out has room for
// 3 * count bytes; returns the number written.
constexpr int EncodeSafeUtf8(const char* bytes, int count, char* out) {
  int written = 0;
  for (int i = 0; i < count;) {
    int used = 1;
    const int32_t c = DecodeUtf8(bytes + i, count - i, &used);
    if (!IsSafeInMessage(c)) {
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
