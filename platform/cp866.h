#pragma once

// Code page 866, the encoding of every text of the checker. Portable: the
// console of each platform shows these glyphs, and texts made from UTF-8
// (literals in the source, file names) are encoded through the same table.

#include <cstdint>

// The glyph of each byte as the PC text screen draws it, as a Unicode code
// point: the PC symbols for the control bytes, ASCII, then the Cyrillic page.
inline constexpr char16_t Cp866Glyphs[256] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

// The CP866 byte of a Unicode character, or -1 when the code page lacks it.
// ASCII, control characters included, maps to itself; the PC symbols drawn
// for control bytes are glyphs only and do not map back.
constexpr int Cp866FromUnicode(char32_t c) {
  if (c < 0x80) {
    return static_cast<int>(c);
  }
  for (int b = 0x80; b < 0x100; ++b) {
    if (Cp866Glyphs[b] == c) {
      return b;
    }
  }
  return -1;
}

// What the console shows for a byte: CR, LF, BEL and BS act as themselves;
// every other byte is drawn as its glyph.
constexpr char16_t ConsoleGlyph(uint8_t b) {
  const bool control = b == 7 || b == 8 || b == 10 || b == 13;
  return control ? char16_t{b} : Cp866Glyphs[b];
}

// Writes a code point (at most 0x10FFFF) as UTF-8; returns the byte count.
constexpr int EncodeUtf8(char32_t c, char* out) {
  const int length = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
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

// Encodes CP866 bytes as the console shows them, in UTF-8: from
// bytes[*next] on, as many as fit in capacity bytes of out (at least 3).
// Advances *next past them and returns the number of bytes written.
constexpr int EncodeConsoleText(const char* bytes, int count, int* next,
                                char* out, int capacity) {
  int used = 0;
  for (; *next < count && used <= capacity - 3; ++*next) {
    used += EncodeUtf8(ConsoleGlyph(static_cast<uint8_t>(bytes[*next])),
                       out + used);
  }
  return used;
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
