/*
 * Builds ShortText values from strings and numbers, and shortens them for display. Results are
 * returned by value and grow through Append, which enforces the capacity. ElideMiddle walks its
 * text twice as UTF-8, first counting characters, then copying both ends.
 */
#include <intcheck/text/short_text.h>

namespace intcheck {

ShortText TextFromUtf8(const char* utf8) {
  int count = 0;
  while (utf8[count] != '\0') {
    ++count;
  }
  ShortText text;
  for (int i = 0; i < count && text.length < ShortText::Capacity;) {
    int used = 1;
    // A byte that fails to decode leaves used at 1, so the loop still advances and gives one "?"
    // per bad byte.
    const int32_t c = DecodeUtf8(utf8 + i, count - i, &used);
    const int b = c < 0 ? -1 : Cp866FromUnicode(static_cast<char32_t>(c));
    text.Append(b < 0 ? '?' : static_cast<char>(b));
    i += used;
  }
  return text;
}

ShortText RawText(const char* bytes) {
  ShortText text;
  for (int i = 0; bytes[i] != '\0' && i < ShortText::Capacity; ++i) {
    text.Append(bytes[i]);
  }
  return text;
}

ShortText ElideMiddle(const ShortText& text, int limit) {
  int characters = 0;
  for (int i = 0; i < text.length; ++characters) {
    int used = 1;
    DecodeUtf8(text.bytes + i, text.length - i, &used);
    i += used;
  }
  if (characters <= limit) {
    return text;
  }
  const int head = (limit - 2) / 2;
  // With limit 10 and 12 characters, head is 4 and tailStart 9: characters 0 to 3, the dots, then
  // 9 to 11.
  const int tailStart = characters - (limit - 3 - head);
  ShortText elided;
  for (int i = 0, index = 0; i < text.length; ++index) {
    int used = 1;
    DecodeUtf8(text.bytes + i, text.length - i, &used);
    if (index == head) {
      elided.Append(Text(u8"..."));
    }
    for (int j = 0; j < used && (index < head || index >= tailStart); ++j) {
      elided.Append(text.bytes[i + j]);
    }
    i += used;
  }
  return elided;
}

ShortText DecimalText(int64_t value) {
  // The largest magnitude, 2^63, has 19 digits; the sign goes straight to the text.
  char digits[20];
  int count = 0;
  // Works on the magnitude as unsigned, so the lowest value has one too.
  uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(value)
                                 : static_cast<uint64_t>(value);
  // Runs once even for zero, which gives "0"; digits come out lowest first, hence the backward
  // copy below.
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  ShortText text;
  if (value < 0) {
    text.Append('-');
  }
  while (count > 0) {
    text.Append(digits[--count]);
  }
  return text;
}

}  // namespace intcheck
