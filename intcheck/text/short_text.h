#pragma once

// ShortText: the checker's one string type, a byte string of at most 255
// bytes: in code page 866 where the texts are Russian, in UTF-8 where they
// are English (their phrases are ASCII, the same bytes in both). Whatever
// would go beyond 255 bytes is cut without notice, as every name, message,
// token and description is.

#include <cstdint>

#include <intcheck/text/cp866.h>
#include <intcheck/text/utf8.h>

namespace intcheck {

struct ShortText {
  static constexpr int Capacity = 255;
  uint8_t length = 0;
  char bytes[Capacity] = {};

  // Adds one byte; once full, further bytes are dropped.
  constexpr void Append(char c) {
    if (length < Capacity) {
      bytes[length++] = c;
    }
  }

  constexpr void Append(const ShortText& text) {
    for (int i = 0; i < text.length; ++i) {
      Append(text.bytes[i]);
    }
  }
};

constexpr ShortText operator+(ShortText left, const ShortText& right) {
  left.Append(right);
  return left;
}

constexpr bool operator==(const ShortText& left, const ShortText& right) {
  if (left.length != right.length) {
    return false;
  }
  for (int i = 0; i < left.length; ++i) {
    if (left.bytes[i] != right.bytes[i]) {
      return false;
    }
  }
  return true;
}

namespace short_text_detail {
// Reached while a literal is encoded, each stops the build with a message
// that names it and the literal: the array is read out of its bounds at the
// character's code point, which the message gives; the function is not
// constexpr.
inline constexpr char CodePointOutsideCp866[1] = {};
void TextLongerThan255Bytes();
}  // namespace short_text_detail

// A text that Text made: CP866 in every convention, where a plain ShortText
// (a token) is in the active convention's encoding. It becomes a ShortText
// wherever one is taken; its own type lets a message decode it as CP866
// (Comment::Append). A copy into a ShortText, or a sum with another text, is
// a plain ShortText. The text is a member, not a base: clang 14 fails on a
// consteval result of a derived type taken as its base.
struct Cp866Text {
  ShortText text;
  constexpr operator ShortText() const { return text; }  // NOLINT: implicit
};

// A text written readably in the source, encoded to CP866 by the compiler.
// A character that CP866 lacks, or more than 255 of them, stops the build.
template <int N>
consteval Cp866Text Text(const char8_t (&utf8)[N]) {
  Cp866Text encoded;
  ShortText& text = encoded.text;
  for (int i = 0; i < N - 1;) {
    int used = 1;
    const int32_t c = DecodeUtf8(utf8 + i, N - 1 - i, &used);
    const int b = c < 0 ? -1 : Cp866FromUnicode(static_cast<char32_t>(c));
    if (b < 0) {
      text.Append(short_text_detail::CodePointOutsideCp866[c < 0 ? 0xFFFD : c]);
    }
    if (text.length == ShortText::Capacity) {
      short_text_detail::TextLongerThan255Bytes();
    }
    text.Append(static_cast<char>(b));
    i += used;
  }
  return encoded;
}

// A text made from a UTF-8 string such as a file name: each character that
// CP866 lacks, and each byte that is not valid UTF-8, becomes "?".
ShortText TextFromUtf8(const char* utf8);

// A text of the bytes of a string as they are, such as a file name shown in
// an English message; cut at 255 bytes.
ShortText RawText(const char* bytes);

// The text whole when it has at most limit characters (limit at least 5;
// in UTF-8, a byte that is not valid counts as one); otherwise its first and
// last characters around "...", limit characters in all, so that both ends of
// a long value stay readable.
ShortText ElideMiddle(const ShortText& text, int limit);

// The decimal form of a number: "-" when negative, no leading zeros.
ShortText DecimalText(int64_t value);

}  // namespace intcheck
