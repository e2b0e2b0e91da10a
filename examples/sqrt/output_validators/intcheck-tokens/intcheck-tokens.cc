// Joined by intcheck-join from the sources its #line directives name;
// change those, not this file.
// Build: c++ -std=c++20 -O2 THIS_FILE -o PROGRAM (a C++20 compiler on Linux).
//
// MIT License
//
// Copyright (c) 2026 intcheck maintainers
//
// Permission is hereby granted, free of charge, to any person obtaining a copy
// of this software and associated documentation files (the "Software"), to deal
// in the Software without restriction, including without limitation the rights
// to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
// copies of the Software, and to permit persons to whom the Software is
// furnished to do so, subject to the following conditions:
//
// The above copyright notice and this permission notice shall be included in all
// copies or substantial portions of the Software.
//
// THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
// IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
// FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
// AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
// LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
// OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
// SOFTWARE.

#define INTCHECK_CONVENTION ConventionValidator
#line 1 "intcheck/text/short_text.cc"
#line 1 "intcheck/text/short_text.h"


// ShortText: the checker's one string type, a byte string of at most 255
// bytes: in code page 866 where the texts are Russian, in UTF-8 where they
// are English (their phrases are ASCII, the same bytes in both). Whatever
// would go beyond 255 bytes is cut without notice, as every name, message,
// token and description is.

#include <cstdint>

#line 1 "intcheck/text/cp866.h"


// Code page 866, the encoding of every text of the checker. Portable: the
// console of each platform shows these glyphs, and texts made from UTF-8
// (literals in the source, file names) are encoded through the same table.

#include <cstdint>

#line 1 "intcheck/text/utf8.h"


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
#line 10 "intcheck/text/cp866.h"

namespace intcheck {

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

// What the console shows for a byte: its glyph, whatever the byte, CR, LF,
// BEL and BS too, so that no text, a name or a contestant's token least of
// all, can start a line, move the cursor back over the verdict or sound
// like a checker error. Only in the checker's own line ends (lineEnd) do CR
// and LF act.
constexpr char16_t ConsoleGlyph(uint8_t b, bool lineEnd) {
  const bool control = lineEnd && (b == 10 || b == 13);
  return control ? char16_t{b} : Cp866Glyphs[b];
}

// Encodes CP866 bytes as the console shows them, in UTF-8: from
// bytes[*next] on, as many as fit in capacity bytes of out (at least 3).
// Advances *next past them and returns the number of bytes written.
constexpr int EncodeConsoleText(const char* bytes, int count, int* next,
                                char* out, int capacity, bool lineEnd) {
  int used = 0;
  for (; *next < count && used <= capacity - 3; ++*next) {
    used += EncodeUtf8(
        ConsoleGlyph(static_cast<uint8_t>(bytes[*next]), lineEnd), out + used);
  }
  return used;
}

}  // namespace intcheck
#line 12 "intcheck/text/short_text.h"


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
#line 2 "intcheck/text/short_text.cc"

namespace intcheck {

ShortText TextFromUtf8(const char* utf8) {
  int count = 0;
  while (utf8[count] != '\0') {
    ++count;
  }
  ShortText text;
  for (int i = 0; i < count && text.length < ShortText::Capacity;) {
    int used = 1;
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
  char digits[20];
  int count = 0;
  // Works on the magnitude as unsigned, so the lowest value has one too.
  uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(value)
                                 : static_cast<uint64_t>(value);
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
#line 1 "intcheck/numbers/decimal.cc"
#line 1 "intcheck/numbers/decimal.h"


// Decimal numbers as the problem package format writes floats, kept exactly,
// and the exact decision of whether a contestant's value lies within a
// tolerance of the jury's. The grammar (decimal only):
//   float        {sign}? {significand} {exponent}?
//   significand  {digit}* "." {digit}+ | {digit}+ "." | {digit}+
//   exponent     [Ee] {sign}? {digit}+        sign [+-]   digit [0-9]
// so "1.", ".5", "-0", "+.5e-3" are numbers and "0x1p-2", "inf", "nan", "1e",
// "." are not. Nothing here is rounded to a binary floating-point number:
// 0.3 against 0.4 with an absolute tolerance of 0.1 is accepted, 10^20 + 1
// against 10^20 with 0.5 is not.

#include <cstdint>



namespace intcheck {

// The most significant digits a number may have: those from its first
// digit that is not 0 to its last, so that leading zeros, and zeros at the
// end of the significand, may run to any length.
inline constexpr int DecimalDigitLimit = 1000;
// The greatest magnitude of a number's exponent as scientific notation
// writes it (d.ddd × 10^e), after the point's place is taken into account.
inline constexpr int64_t DecimalExponentLimit = 1000000000000000000;

// A number: sign, significant digits and the exponent of the first one, so
// that the value is d1.d2d3...dn × 10^exponent. Zero has no digits.
struct Decimal {
  bool negative = false;  // never set for zero
  int count = 0;          // significant digits; 0 for zero
  int64_t exponent = 0;   // within ±DecimalExponentLimit; 0 for zero
  // The digits d1...dn as one integer when count is at most 19, else 0.
  uint64_t coefficient = 0;
  // Values 0 to 9, the first and the last never 0; those past count are
  // left as they were, so that a number is made without filling 1000 bytes.
  uint8_t digits[DecimalDigitLimit];
};

enum DecimalStatus : uint8_t {
  DecimalNumber,        // in the grammar and within the limits
  DecimalNotInGrammar,  // not a float of the grammar
  // In the grammar but beyond a limit, which the caller names: a
  // contestant's answer refused, or the jury's a judging error.
  DecimalTooManyDigits,      // more than DecimalDigitLimit significant
  DecimalExponentOutOfRange  // beyond ±DecimalExponentLimit
};

// How a number was written, beside its value, for a reader that takes only
// the fixed form: "-" at most, the integer part "0" or digits that do not
// start with 0, then optionally "." and one or more digits; no exponent, no
// "+", no negative zero ("-0.00"). Counts are of written digits.
struct DecimalForm {
  bool plus = false;
  bool minus = false;
  bool leadingZero = false;  // the integer part has a 0 before another digit
  bool point = false;
  bool exponent = false;
  int64_t integerDigits = 0;
  int64_t fractionDigits = 0;
};

enum DecimalFormFault : uint8_t {
  DecimalFormFixed,  // the fixed form
  DecimalFormPlus,
  DecimalFormExponent,
  DecimalFormLeadingZero,
  DecimalFormNoIntegerDigit,   // ".5"
  DecimalFormNoFractionDigit,  // "5."
  DecimalFormNegativeZero,
};

// What keeps a number of the grammar, of this form and value, from being
// in the fixed form.
DecimalFormFault DecimalFormFaultOf(const DecimalForm& form,
                                    const Decimal& number);

// Reads one token handed in pieces of any size, in constant memory, so that
// a token of any length is read from a stream's buffer as it comes.
class DecimalParser {
 public:
  // Takes the next bytes of the token.
  void Feed(const char* bytes, int count);
  // Ends the token: whether it is a number, which is then in *number, and
  // how it was written, in *form when asked for. The parser is ready for
  // the next token.
  DecimalStatus End(Decimal* number, DecimalForm* form = nullptr);

 private:
  enum State : uint8_t {
    StateStart,
    StateSign,
    StateInteger,
    StatePoint,  // a point with no digit before it
    StateFraction,
    StateExponentMark,
    StateExponentSign,
    StateExponent,
    StateInvalid
  };
  State state_ = StateStart;
  bool negative_ = false;
  bool exponentNegative_ = false;
  bool tooManyDigits_ = false;
  int count_ = 0;
  // Digits from the first significant one up to the point, zeros after the
  // point before the first significant digit, and zeros after the last
  // significant digit so far, which count only if another follows.
  int64_t beforePoint_ = 0;
  int64_t leadingZeros_ = 0;
  int64_t pendingZeros_ = 0;
  int64_t exponent_ = 0;  // the written exponent, held at a bound beyond it
  // Whether coefficient_ holds digits_[0..count_) as one integer: set when
  // the token's first piece was read whole by FeedWhole.
  bool hasCoefficient_ = false;
  uint64_t coefficient_ = 0;
  DecimalForm form_;
  bool firstIntegerZero_ = false;
  uint8_t digits_[DecimalDigitLimit];

  bool FeedWhole(const char* bytes, int count);
  void Digit(int digit, bool beforePoint);
  void Reset();
};

// The whole of bytes as one token.
DecimalStatus ParseDecimal(const char* bytes, int count, Decimal* number);

// Less than zero, zero or more than zero as left is less than, equal to or
// greater than right.
int CompareDecimals(const Decimal& left, const Decimal& right);

// The tolerances of a comparison, each one optional. Negative ones are the
// caller's to refuse; here they accept nothing that the other does not.
struct DecimalTolerance {
  bool hasAbsolute = false;
  bool hasRelative = false;
  Decimal absolute;
  Decimal relative;
};

// Whether |output − answer| ≤ absolute, or ≤ relative × |answer|, within
// either when both are set; with neither, whether the two are equal. Exact.
bool DecimalWithinTolerance(const Decimal& output, const Decimal& answer,
                            const DecimalTolerance& tolerance);

// |output − answer| and |output − answer| / |answer| to six significant
// digits, for messages: "1.00000e-1", "0" for none, "inf" for a difference
// relative to a zero answer. Close to the exact value, not always rounded
// as it would round.
ShortText DecimalDifferenceText(const Decimal& output, const Decimal& answer);
ShortText DecimalRelativeDifferenceText(const Decimal& output,
                                        const Decimal& answer);

// The value for messages: plain ("-0.00125", "1500") when its exponent is
// from -6 to 20, else scientific ("1.5e+300"); exact up to 40 significant
// digits, beyond them the first 40 and "...".
ShortText DecimalValueText(const Decimal& number);

}  // namespace intcheck
#line 2 "intcheck/numbers/decimal.cc"

#include <cstring>

namespace intcheck {

namespace {

__extension__ typedef unsigned __int128 Wide;

// A written exponent is held here once it passes it: beyond any exponent
// in range after the point's place is added, and far from overflowing.
constexpr int64_t ExponentHold = 4000000000000000000;

// Coefficients of at most this many digits take the fast path, in 128 bits.
constexpr int FastDigits = 19;
// Aligned values of at most this many digits: their sum stays below 10^38.
constexpr int FastAlignedDigits = 37;

struct PowersOfTen {
  Wide values[39];
};

constexpr PowersOfTen MakePowersOfTen() {
  PowersOfTen powers{};
  Wide power = 1;
  for (Wide& value : powers.values) {
    value = power;
    power *= 10;
  }
  return powers;
}

constexpr PowersOfTen Pow10 = MakePowersOfTen();

// A value of the fast path: value × 10^low, value below 10^38.
struct Scaled {
  Wide value = 0;
  int64_t low = 0;
};

int64_t LowOf(const Decimal& number) {
  return number.exponent - number.count + 1;
}

Scaled ScaledOf(const Decimal& number) {
  return {number.coefficient, LowOf(number)};
}

// Orders two non-negative values: the one of the higher exponent is
// brought to the other's, unless that reaches 10^38, above the other.
int CompareScaled(Scaled left, Scaled right) {
  if (left.value == 0 || right.value == 0) {
    return (left.value != 0) - (right.value != 0);
  }
  if (left.low >= right.low) {
    const int64_t shift = left.low - right.low;
    if (shift > 38 || left.value >= Pow10.values[38 - shift]) {
      return 1;
    }
    left.value *= Pow10.values[shift];
  } else {
    const int64_t shift = right.low - left.low;
    if (shift > 38 || right.value >= Pow10.values[38 - shift]) {
      return -1;
    }
    right.value *= Pow10.values[shift];
  }
  return (left.value > right.value) - (left.value < right.value);
}

// |output − answer| exactly in 128 bits, when both are short and close
// enough in magnitude; false otherwise.
bool FastDifference(const Decimal& output, const Decimal& answer,
                    Scaled* difference) {
  if (output.count > FastDigits || answer.count > FastDigits) {
    return false;
  }
  if (output.count == 0 || answer.count == 0) {
    *difference = ScaledOf(output.count == 0 ? answer : output);
    return true;
  }
  const int64_t outputLow = LowOf(output);
  const int64_t answerLow = LowOf(answer);
  const int64_t low = outputLow < answerLow ? outputLow : answerLow;
  const int64_t outputShift = outputLow - low;
  const int64_t answerShift = answerLow - low;
  if (output.count + outputShift > FastAlignedDigits ||
      answer.count + answerShift > FastAlignedDigits) {
    return false;
  }
  const Wide left = output.coefficient * Pow10.values[outputShift];
  const Wide right = answer.coefficient * Pow10.values[answerShift];
  Wide value = left + right;
  if (output.negative == answer.negative) {
    value = left > right ? left - right : right - left;
  }
  *difference = {value, low};
  return true;
}

// A signed term of an exact sum: ±digits × 10^low, digits most significant
// first; a term of no digits is zero.
struct Term {
  const uint8_t* digits = nullptr;
  int count = 0;
  int64_t low = 0;
  bool negative = false;
};

int64_t TopOf(const Term& term) { return term.low + term.count; }

Term TermOf(const Decimal& number, bool negate) {
  return {number.digits, number.count, LowOf(number),
          number.negative != negate};
}

// Room for the terms of one exact sum: two numbers and a product of two.
constexpr int SumWidth = 4 * DecimalDigitLimit + 2;

// The exact sums' working digits, 14 KB in all: static, so that a checker
// runs on a small stack. One decision uses them at a time.
int8_t sumColumns[SumWidth + 1];
uint32_t productColumns[2 * DecimalDigitLimit];
uint8_t productDigits[2 * DecimalDigitLimit];

// Sums terms that lie within [low, low + width) into columns[0..width],
// least significant first, digits 0 to 9 after the carries; returns the
// sign of the sum.
int SumWindow(const Term* terms, int count, int64_t low, int width,
              int8_t* columns) {
  for (int i = 0; i <= width; ++i) {
    columns[i] = 0;
  }
  for (int t = 0; t < count; ++t) {
    const Term& term = terms[t];
    int8_t* place = columns + (term.low - low) + term.count - 1;
    if (term.negative) {
      for (int j = 0; j < term.count; ++j) {
        place[-j] = static_cast<int8_t>(place[-j] - term.digits[j]);
      }
    } else {
      for (int j = 0; j < term.count; ++j) {
        place[-j] = static_cast<int8_t>(place[-j] + term.digits[j]);
      }
    }
  }
  int carry = 0;
  bool nonzero = false;
  for (int i = 0; i <= width; ++i) {
    const int sum = columns[i] + carry;
    const int digit = (sum % 10 + 10) % 10;
    carry = (sum - digit) / 10;
    columns[i] = static_cast<int8_t>(digit);
    nonzero = nonzero || digit != 0;
  }
  // What is left is the carry out of the top column: a negative sum leaves
  // a negative one, since the digits below it are never negative.
  if (carry != 0) {
    return carry < 0 ? -1 : 1;
  }
  return nonzero ? 1 : 0;
}

// The sign of the sum of a few terms, whose exponents may lie any distance
// apart: the terms are taken in clusters from the greatest down, each one
// summed exactly over the digits it spans. A cluster whose sum is not zero
// is at least 10^(its lowest place), and all terms below it, each below
// 10^(its top place) ≤ 10^(that place − 1), together less, so it decides.
int SignOfSum(Term* terms, int count) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    if (terms[i].count > 0) {
      terms[kept++] = terms[i];
    }
  }
  for (int i = 1; i < kept; ++i) {
    for (int j = i; j > 0 && TopOf(terms[j]) > TopOf(terms[j - 1]); --j) {
      const Term swap = terms[j];
      terms[j] = terms[j - 1];
      terms[j - 1] = swap;
    }
  }
  int8_t* const columns = sumColumns;
  for (int first = 0; first < kept;) {
    int64_t low = terms[first].low;
    int last = first + 1;
    while (last < kept && TopOf(terms[last]) >= low) {
      if (terms[last].low < low) {
        low = terms[last].low;
      }
      ++last;
    }
    const int sign =
        last == first + 1
            ? (terms[first].negative ? -1 : 1)
            : SumWindow(terms + first, last - first, low,
                        static_cast<int>(TopOf(terms[first]) - low), columns);
    if (sign != 0) {
      return sign;
    }
    first = last;
  }
  return 0;
}

// |left × right| into digits (room for twice DecimalDigitLimit), as a term.
Term Product(const Decimal& left, const Decimal& right, uint8_t* digits) {
  if (left.count == 0 || right.count == 0) {
    return {};
  }
  const int width = left.count + right.count;
  uint32_t* const columns = productColumns;
  for (int i = 0; i < width; ++i) {
    columns[i] = 0;
  }
  // Column k, least significant first, holds the products of digits whose
  // places from the end add up to k; at most 1000 · 81, far within 32 bits.
  for (int i = 0; i < left.count; ++i) {
    const uint32_t digit = left.digits[left.count - 1 - i];
    for (int j = 0; j < right.count; ++j) {
      columns[i + j] += digit * right.digits[right.count - 1 - j];
    }
  }
  uint32_t carry = 0;
  for (int k = 0; k < width; ++k) {
    const uint32_t sum = columns[k] + carry;
    digits[width - 1 - k] = static_cast<uint8_t>(sum % 10);
    carry = sum / 10;
  }
  const int skip = digits[0] == 0 ? 1 : 0;
  return {digits + skip, width - skip, LowOf(left) + LowOf(right), false};
}

// Whether |output − answer| ≤ bound, exactly: output − answer − bound ≤ 0
// and answer − output − bound ≤ 0.
bool WithinBound(const Decimal& output, const Decimal& answer, Term bound) {
  bound.negative = !bound.negative;
  Term terms[3] = {TermOf(output, false), TermOf(answer, true), bound};
  if (SignOfSum(terms, 3) > 0) {
    return false;
  }
  Term mirrored[3] = {TermOf(output, true), TermOf(answer, false), bound};
  return SignOfSum(mirrored, 3) <= 0;
}

bool WithinAbsolute(const Decimal& output, const Decimal& answer,
                    const Decimal& tolerance, bool fast,
                    const Scaled& difference) {
  if (fast && tolerance.count <= FastDigits) {
    if (tolerance.negative) {
      return false;
    }
    return CompareScaled(difference, ScaledOf(tolerance)) <= 0;
  }
  return WithinBound(output, answer, TermOf(tolerance, false));
}

bool WithinRelative(const Decimal& output, const Decimal& answer,
                    const Decimal& tolerance, bool fast,
                    const Scaled& difference) {
  if (fast && tolerance.count <= FastDigits) {
    if (tolerance.negative && answer.count > 0) {
      return false;
    }
    // Both coefficients are below 10^19, so their product is below 10^38.
    const Wide product = static_cast<Wide>(tolerance.coefficient) *
                         static_cast<Wide>(answer.coefficient);
    const Scaled bound = {product, LowOf(tolerance) + LowOf(answer)};
    return CompareScaled(difference, bound) <= 0;
  }
  Term bound = Product(tolerance, answer, productDigits);
  bound.negative = tolerance.negative;
  return WithinBound(output, answer, bound);
}

// The first digits of |output − answer| that messages show, and the
// exponent of the first; false when the two are equal. Exact when the two
// lie within this many places of each other; otherwise the greater alone,
// which the other changes by less than 10^-30 of it.
constexpr int DifferenceGap = 30;
constexpr int LeadingDigitCount = 19;
static_assert(2 * DecimalDigitLimit + DifferenceGap + 2 <= SumWidth + 1);

bool LeadingDifference(const Decimal& output, const Decimal& answer,
                       uint8_t* leading, int* count, int64_t* exponent) {
  const int order = CompareDecimals(output, answer);
  if (order == 0) {
    return false;
  }
  Term terms[2] = {TermOf(order > 0 ? output : answer, false),
                   TermOf(order > 0 ? answer : output, true)};
  if (terms[0].count == 0 ||
      (terms[1].count > 0 && TopOf(terms[1]) > TopOf(terms[0]))) {
    const Term swap = terms[0];
    terms[0] = terms[1];
    terms[1] = swap;
  }
  const Term& high = terms[0];
  if (terms[1].count == 0 || TopOf(terms[1]) < high.low - DifferenceGap) {
    *count = high.count < LeadingDigitCount ? high.count : LeadingDigitCount;
    for (int i = 0; i < *count; ++i) {
      leading[i] = high.digits[i];
    }
    *exponent = TopOf(high) - 1;
    return true;
  }
  const int64_t low = high.low < terms[1].low ? high.low : terms[1].low;
  int8_t* const columns = sumColumns;
  const int width = static_cast<int>(TopOf(high) - low);
  SumWindow(terms, 2, low, width, columns);
  int top = width;
  while (columns[top] == 0) {
    --top;
  }
  *exponent = low + top;
  *count = 0;
  for (int i = top; i >= 0 && *count < LeadingDigitCount; --i) {
    leading[(*count)++] = static_cast<uint8_t>(columns[i]);
  }
  return true;
}

void AppendUnsigned(ShortText* text, uint64_t value) {
  char reversed[20];
  int length = 0;
  do {
    reversed[length++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (length > 0) {
    text->Append(reversed[--length]);
  }
}

void AppendExponent(ShortText* text, int64_t exponent) {
  text->Append('e');
  text->Append(exponent < 0 ? '-' : '+');
  AppendUnsigned(text, exponent < 0 ? 0 - static_cast<uint64_t>(exponent)
                                    : static_cast<uint64_t>(exponent));
}

// mantissa (100000 to 999999) × 10^(exponent − 5) as "d.ddddde±x".
ShortText SixDigitsText(uint64_t mantissa, int64_t exponent) {
  ShortText digits;
  AppendUnsigned(&digits, mantissa);
  ShortText text;
  text.Append(digits.bytes[0]);
  text.Append('.');
  for (int i = 1; i < digits.length; ++i) {
    text.Append(digits.bytes[i]);
  }
  AppendExponent(&text, exponent);
  return text;
}

}  // namespace

void DecimalParser::Reset() {
  state_ = StateStart;
  negative_ = false;
  exponentNegative_ = false;
  tooManyDigits_ = false;
  count_ = 0;
  beforePoint_ = 0;
  leadingZeros_ = 0;
  pendingZeros_ = 0;
  exponent_ = 0;
  hasCoefficient_ = false;
  form_ = {};
  firstIntegerZero_ = false;
}

// The usual token, whole in its first piece, of at most FastDigits digits
// from the first significant one and at most 18 of exponent: read in one
// pass, leaving the state that the bytes one by one would leave, so that a
// further piece goes on from it. False for any other piece, whose bytes the
// general loop then reads from the start.
bool DecimalParser::FeedWhole(const char* bytes, int count) {
  const char* p = bytes;
  const char* const end = bytes + count;
  const bool negative = p < end && *p == '-';
  const bool plus = p < end && *p == '+';
  p += negative || plus ? 1 : 0;
  const char* const integer = p;
  while (p < end && *p == '0') {
    ++p;
  }
  // The digits from the first significant one, with the zeros after the
  // last one that is not 0 among them.
  uint64_t value = 0;
  uint64_t kept = 0;
  int taken = 0;
  int keptCount = 0;
  const auto takeDigits = [&]() {
    for (; p < end; ++p) {
      const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
      if (digit > 9) {
        return true;
      }
      if (taken == FastDigits) {
        return false;
      }
      value = value * 10 + digit;
      digits_[taken++] = static_cast<uint8_t>(digit);
      if (digit != 0) {
        kept = value;
        keptCount = taken;
      }
    }
    return true;
  };
  if (!takeDigits()) {
    return false;
  }
  const int beforePoint = taken;
  const int64_t integerDigits = p - integer;
  bool hasDigits = p > integer;
  bool point = false;
  int leadingZeros = 0;
  const char* fraction = p;
  if (p < end && *p == '.') {
    point = true;
    fraction = ++p;
    if (taken == 0) {
      while (p < end && *p == '0') {
        ++p;
      }
      leadingZeros = static_cast<int>(p - fraction);
    }
    if (!takeDigits()) {
      return false;
    }
    hasDigits = hasDigits || p > fraction;
  }
  if (!hasDigits) {
    return false;
  }
  const int64_t fractionDigits = point ? p - fraction : 0;
  bool hasExponent = false;
  bool exponentNegative = false;
  int64_t exponent = 0;
  if (p < end && (*p == 'e' || *p == 'E')) {
    hasExponent = true;
    ++p;
    exponentNegative = p < end && *p == '-';
    p += p < end && (*p == '-' || *p == '+') ? 1 : 0;
    const char* const written = p;
    for (; p < end && p - written < 18; ++p) {
      const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
      if (digit > 9) {
        break;
      }
      exponent = exponent * 10 + digit;
    }
    if (p == written) {
      return false;
    }
  }
  if (p != end) {
    return false;
  }
  state_ = hasExponent ? StateExponent : point ? StateFraction : StateInteger;
  negative_ = negative;
  exponentNegative_ = exponentNegative;
  count_ = keptCount;
  beforePoint_ = beforePoint;
  leadingZeros_ = leadingZeros;
  pendingZeros_ = taken - keptCount;
  exponent_ = exponent;
  hasCoefficient_ = true;
  coefficient_ = kept;
  form_ = {plus,          negative,    integerDigits > 1 && *integer == '0',
           point,         hasExponent, integerDigits,
           fractionDigits};
  firstIntegerZero_ = integerDigits > 0 && *integer == '0';
  return true;
}

void DecimalParser::Digit(int digit, bool beforePoint) {
  if (tooManyDigits_) {
    return;
  }
  if (count_ == 0 && digit == 0) {
    if (!beforePoint) {
      ++leadingZeros_;
    }
    return;
  }
  if (beforePoint) {
    ++beforePoint_;
  }
  if (digit == 0) {
    ++pendingZeros_;
    return;
  }
  if (count_ + pendingZeros_ >= DecimalDigitLimit) {
    tooManyDigits_ = true;
    pendingZeros_ = 0;
    return;
  }
  for (; pendingZeros_ > 0; --pendingZeros_) {
    digits_[count_++] = 0;
  }
  digits_[count_++] = static_cast<uint8_t>(digit);
}

void DecimalParser::Feed(const char* bytes, int count) {
  if (state_ == StateStart && FeedWhole(bytes, count)) {
    return;
  }
  hasCoefficient_ = false;
  for (int i = 0; i < count && state_ != StateInvalid; ++i) {
    const char c = bytes[i];
    const int digit = static_cast<unsigned char>(c) - '0';
    const bool isDigit = digit >= 0 && digit <= 9;
    if (isDigit && (state_ == StateInteger || state_ == StateFraction)) {
      // Most bytes of a token: a digit after the first significant one,
      // with no zeros pending before it.
      const bool beforePoint = state_ == StateInteger;
      if (beforePoint) {
        form_.leadingZero = form_.leadingZero || firstIntegerZero_;
        ++form_.integerDigits;
      } else {
        ++form_.fractionDigits;
      }
      if (digit != 0 && pendingZeros_ == 0 && count_ > 0 &&
          count_ < DecimalDigitLimit) {
        digits_[count_++] = static_cast<uint8_t>(digit);
        beforePoint_ += beforePoint ? 1 : 0;
      } else {
        Digit(digit, beforePoint);
      }
      continue;
    }
    const bool isSign = c == '+' || c == '-';
    const bool isMark = c == 'e' || c == 'E';
    State next = StateInvalid;
    switch (state_) {
      case StateStart:
      case StateSign:
        if (isDigit) {
          next = StateInteger;
          Digit(digit, true);
          ++form_.integerDigits;
          firstIntegerZero_ = digit == 0;
        } else if (c == '.') {
          next = StatePoint;
          form_.point = true;
        } else if (isSign && state_ == StateStart) {
          negative_ = c == '-';
          form_.minus = negative_;
          form_.plus = !negative_;
          next = StateSign;
        }
        break;
      case StateInteger:  // its digits are taken above
        if (c == '.') {
          next = StateFraction;
          form_.point = true;
        } else if (isMark) {
          next = StateExponentMark;
          form_.exponent = true;
        }
        break;
      case StatePoint:
      case StateFraction:  // a digit comes here only after a bare point
        if (isDigit) {
          next = StateFraction;
          Digit(digit, false);
          ++form_.fractionDigits;
        } else if (isMark && state_ == StateFraction) {
          next = StateExponentMark;
          form_.exponent = true;
        }
        break;
      case StateExponentMark:
      case StateExponentSign:
      case StateExponent:
        if (isDigit) {
          next = StateExponent;
          exponent_ = exponent_ < ExponentHold / 10 ? exponent_ * 10 + digit
                                                    : ExponentHold;
        } else if (isSign && state_ == StateExponentMark) {
          exponentNegative_ = c == '-';
          next = StateExponentSign;
        }
        break;
      case StateInvalid:
        break;
    }
    state_ = next;
  }
}

DecimalStatus DecimalParser::End(Decimal* number, DecimalForm* form) {
  DecimalStatus status = DecimalNumber;
  if (form != nullptr) {
    *form = form_;
  }
  // The value is 0.d1d2... × 10^(beforePoint_ − leadingZeros_) before the
  // written exponent: one of the two counts is always 0.
  const int64_t exponent = beforePoint_ - leadingZeros_ - 1 +
                           (exponentNegative_ ? -exponent_ : exponent_);
  if (state_ != StateInteger && state_ != StateFraction &&
      state_ != StateExponent) {
    status = DecimalNotInGrammar;
  } else if (tooManyDigits_) {
    status = DecimalTooManyDigits;
  } else if (count_ == 0) {
    number->negative = false;
    number->count = 0;
    number->exponent = 0;
    number->coefficient = 0;
  } else if (exponent > DecimalExponentLimit ||
             exponent < -DecimalExponentLimit) {
    status = DecimalExponentOutOfRange;
  } else {
    number->negative = negative_;
    number->count = count_;
    number->exponent = exponent;
    const int count = count_;
    std::memcpy(number->digits, digits_, count);
    uint64_t coefficient = coefficient_;
    if (!hasCoefficient_) {
      coefficient = 0;
      for (int i = 0; i < count && count <= FastDigits; ++i) {
        coefficient = coefficient * 10 + digits_[i];
      }
    }
    number->coefficient = coefficient;
  }
  Reset();
  return status;
}

DecimalFormFault DecimalFormFaultOf(const DecimalForm& form,
                                    const Decimal& number) {
  if (form.plus) {
    return DecimalFormPlus;
  }
  if (form.exponent) {
    return DecimalFormExponent;
  }
  if (form.integerDigits == 0) {
    return DecimalFormNoIntegerDigit;
  }
  if (form.leadingZero) {
    return DecimalFormLeadingZero;
  }
  if (form.point && form.fractionDigits == 0) {
    return DecimalFormNoFractionDigit;
  }
  if (form.minus && number.count == 0) {
    return DecimalFormNegativeZero;
  }
  return DecimalFormFixed;
}

DecimalStatus ParseDecimal(const char* bytes, int count, Decimal* number) {
  DecimalParser parser;
  parser.Feed(bytes, count);
  return parser.End(number);
}

int CompareDecimals(const Decimal& left, const Decimal& right) {
  // Both are normalized, their first and last digit not 0: of the same
  // sign, the greater exponent is the greater magnitude, and at the same
  // exponent the digits decide as a text does.
  const int sign = left.count == 0 ? 0 : left.negative ? -1 : 1;
  const int rightSign = right.count == 0 ? 0 : right.negative ? -1 : 1;
  if (sign != rightSign || sign == 0) {
    return sign - rightSign;
  }
  if (left.exponent != right.exponent) {
    return left.exponent > right.exponent ? sign : -sign;
  }
  const int common = left.count < right.count ? left.count : right.count;
  const int digits = std::memcmp(left.digits, right.digits, common);
  if (digits != 0) {
    return digits > 0 ? sign : -sign;
  }
  return left.count == right.count  ? 0
         : left.count > right.count ? sign
                                    : -sign;
}

bool DecimalWithinTolerance(const Decimal& output, const Decimal& answer,
                            const DecimalTolerance& tolerance) {
  if (!tolerance.hasAbsolute && !tolerance.hasRelative) {
    return CompareDecimals(output, answer) == 0;
  }
  Scaled difference;
  const bool fast = FastDifference(output, answer, &difference);
  return (tolerance.hasAbsolute &&
          WithinAbsolute(output, answer, tolerance.absolute, fast,
                         difference)) ||
         (tolerance.hasRelative &&
          WithinRelative(output, answer, tolerance.relative, fast, difference));
}

ShortText DecimalDifferenceText(const Decimal& output, const Decimal& answer) {
  uint8_t leading[LeadingDigitCount];
  int count = 0;
  int64_t exponent = 0;
  if (!LeadingDifference(output, answer, leading, &count, &exponent)) {
    ShortText zero;
    zero.Append('0');
    return zero;
  }
  uint64_t mantissa = 0;
  for (int i = 0; i < 6; ++i) {
    mantissa = mantissa * 10 + (i < count ? leading[i] : 0);
  }
  if (count > 6 && leading[6] >= 5) {
    ++mantissa;
  }
  if (mantissa == 1000000) {
    mantissa = 100000;
    ++exponent;
  }
  return SixDigitsText(mantissa, exponent);
}

ShortText DecimalRelativeDifferenceText(const Decimal& output,
                                        const Decimal& answer) {
  uint8_t leading[LeadingDigitCount];
  int count = 0;
  int64_t exponent = 0;
  ShortText text;
  if (!LeadingDifference(output, answer, leading, &count, &exponent)) {
    text.Append('0');
    return text;
  }
  if (answer.count == 0) {
    text.Append('i');
    text.Append('n');
    text.Append('f');
    return text;
  }
  // Both leading parts as d.ddd, from 1 to 10: their quotient lies between
  // 0.1 and 10, well within a double; only its first six digits are shown.
  double difference = 0;
  for (int i = count - 1; i >= 0; --i) {
    difference = difference / 10 + leading[i];
  }
  double magnitude = 0;
  const int answerCount =
      answer.count < LeadingDigitCount ? answer.count : LeadingDigitCount;
  for (int i = answerCount - 1; i >= 0; --i) {
    magnitude = magnitude / 10 + answer.digits[i];
  }
  double quotient = difference / magnitude;
  exponent -= answer.exponent;
  if (quotient < 1) {
    quotient *= 10;
    --exponent;
  }
  uint64_t mantissa = static_cast<uint64_t>(quotient * 100000 + 0.5);
  if (mantissa >= 1000000) {
    mantissa = 100000;
    ++exponent;
  }
  return SixDigitsText(mantissa, exponent);
}

ShortText DecimalValueText(const Decimal& number) {
  constexpr int ShownDigits = 40;
  ShortText text;
  if (number.count == 0) {
    text.Append('0');
    return text;
  }
  if (number.negative) {
    text.Append('-');
  }
  const int shown = number.count < ShownDigits ? number.count : ShownDigits;
  const char* const more = number.count > shown ? "..." : "";
  if (number.exponent < -6 || number.exponent > 20) {
    text.Append(static_cast<char>('0' + number.digits[0]));
    if (shown > 1) {
      text.Append('.');
    }
    for (int i = 1; i < shown; ++i) {
      text.Append(static_cast<char>('0' + number.digits[i]));
    }
    text.Append(RawText(more));
    AppendExponent(&text, number.exponent);
    return text;
  }
  const int exponent = static_cast<int>(number.exponent);
  if (exponent < 0) {
    text.Append('0');
    text.Append('.');
    for (int i = exponent + 1; i < 0; ++i) {
      text.Append('0');
    }
  }
  // At most 21 places before the point, so all of them are among those
  // shown.
  for (int i = 0; i < shown || i <= exponent; ++i) {
    if (i == exponent + 1 && i > 0) {
      text.Append('.');
    }
    text.Append(static_cast<char>('0' + (i < shown ? number.digits[i] : 0)));
  }
  text.Append(RawText(more));
  return text;
}

}  // namespace intcheck
#line 1 "intcheck/numbers/integer.cc"
#line 1 "intcheck/numbers/integer.h"


// The syntax of an integer token: an optional sign, then decimal digits
// within the signed 32-bit range, or "$" and hexadecimal digits forming a
// 32-bit two's-complement pattern (negated modulo 2^32 after "-").

#include <cstdint>



namespace intcheck {

// Converts the whole token; false when any of it does not match.
bool ParseInteger(const ShortText& token, int32_t* value);

}  // namespace intcheck
#line 2 "intcheck/numbers/integer.cc"

namespace intcheck {

namespace {

int DigitValue(char c, int base) {
  int digit = 99;
  if (c >= '0' && c <= '9') {
    digit = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    digit = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    digit = c - 'A' + 10;
  }
  return digit < base ? digit : -1;
}

}  // namespace

bool ParseInteger(const ShortText& token, int32_t* value) {
  int i = 0;
  const bool negative = token.length > 0 && token.bytes[0] == '-';
  if (token.length > 0 && (token.bytes[0] == '-' || token.bytes[0] == '+')) {
    ++i;
  }
  const bool hexadecimal = i < token.length && token.bytes[i] == '$';
  if (hexadecimal) {
    ++i;
  }
  if (i == token.length) {
    return false;
  }
  const int base = hexadecimal ? 16 : 10;
  // Decimal allows one more below zero than above it; hexadecimal is a bit
  // pattern of 32 bits.
  const uint64_t limit = hexadecimal ? 0xFFFFFFFFu
                         : negative  ? 0x80000000u
                                     : 0x7FFFFFFFu;
  uint64_t magnitude = 0;
  for (; i < token.length; ++i) {
    const int digit = DigitValue(token.bytes[i], base);
    if (digit < 0) {
      return false;
    }
    magnitude = magnitude * static_cast<uint64_t>(base) + digit;
    if (magnitude > limit) {
      return false;
    }
  }
  const uint32_t pattern = static_cast<uint32_t>(magnitude);
  *value = static_cast<int32_t>(negative ? 0u - pattern : pattern);
  return true;
}

}  // namespace intcheck
#line 1 "intcheck/numbers/integer_tokens.cc"
#line 1 "intcheck/numbers/integer_tokens.h"


// Decimal integer tokens of any length, taken piece by piece as a stream
// delivers them: their syntax (that of ParseLongInteger), the order of two
// of them and what a message shows of each, in constant memory. Pure: the
// pieces come from the caller, each valid until the caller's next Feed of
// the same side.

#include <cstdint>



namespace intcheck {

// The decimal form of a count, such as a digit or a line number.
ShortText CountText(int64_t count);

// The number of digits 0 to 9 at the start of bytes[0..count).
int LeadingDigits(const uint8_t* bytes, int count);

// One token as the comparison has taken it so far.
struct IntegerTokenSide {
  // Bytes of the token's two ends kept for a message about a long token.
  static constexpr int EndBytes = 100;
  // Significant digits kept from the start, for a value shown whole (at most
  // 40 characters) or by its start.
  static constexpr int HeadDigits = 40;
  // Digits kept from the first difference on, that one included.
  static constexpr int AfterDigits = 11;

  enum Phase : uint8_t { PhaseSign, PhaseZeros, PhaseDigits, PhaseInvalid };
  Phase phase = PhaseSign;
  bool minus = false;           // a "-" opens the token
  bool anyDigit = false;        // a digit, leading zero or not, was seen
  bool ended = false;           // the token's end was fed
  int64_t length = 0;           // bytes of the token fed
  int64_t digits = 0;           // significant digits passed: no leading zeros
  ShortText head;               // the token's first 255 bytes
  uint8_t tail[EndBytes] = {};  // its last bytes, a ring at length
  ShortText digitHead;          // the first HeadDigits significant digits
  ShortText afterDifference;    // from the first differing digit on
  // Significant digits of the last piece not yet passed.
  const uint8_t* pending = nullptr;
  int pendingLength = 0;

  // Whether the whole token, once ended, is an integer.
  bool Valid() const { return phase != PhaseInvalid && anyDigit; }
  // Negative: a "-" and a value other than zero.
  bool Negative() const { return minus && digits > 0; }
  // The token's bytes for a message: whole up to 255 bytes, else both ends,
  // which cut in the middle (MessageValue) read as the whole token would.
  ShortText Token() const;
};

// Two integer tokens, left and right (the contestant's and the jury's),
// compared digit by digit as their pieces come: the first differing digit is
// found where both have as many significant digits; the counts decide before
// it. The caller feeds each side that Wants a piece, and the end of its
// token as a piece of length 0, until both have ended.
struct IntegerTokenComparison {
  static constexpr int BeforeDigits = 10;

  IntegerTokenSide sides[2];
  int64_t compared = 0;      // significant digits compared on both sides
  int difference = 0;        // the order of the first differing digits
  int64_t differenceAt = 0;  // its 1-based place among significant digits
  ShortText before;          // up to BeforeDigits equal digits before it

  bool Wants(int side) const {
    return !sides[side].ended && sides[side].pendingLength == 0;
  }
  bool Ended(int side) const { return sides[side].ended; }
  bool Invalid(int side) const {
    return sides[side].phase == IntegerTokenSide::PhaseInvalid;
  }

  // The next piece of a side's token; length 0 ends it.
  void Feed(int side, const uint8_t* bytes, int length);

  // Once both have ended and are valid: less than zero, zero or more than
  // zero as left is less than, equal to or greater than right.
  int Order() const;

  // A side's value as a message shows it: whole up to 40 characters. A longer
  // one shows, when both have the same sign and number of digits, the digits
  // around the first difference and its place, "...1234500000... (digit 41
  // of 81)"; otherwise its first 20 digits and its length,
  // "10000000000000000000... (81 digits)".
  ShortText Shown(int side) const;

 private:
  void Match();
  void Pass(int side, int count);
};

}  // namespace intcheck
#line 2 "intcheck/numbers/integer_tokens.cc"

#include <cstring>

namespace intcheck {

namespace {

constexpr uint64_t ByteOnes = 0x0101010101010101u;

// Keeps the last limit bytes of text followed by bytes[0..count).
void KeepLast(ShortText* text, const uint8_t* bytes, int count, int limit) {
  if (count >= limit) {
    text->length = 0;
    for (int i = count - limit; i < count; ++i) {
      text->Append(static_cast<char>(bytes[i]));
    }
    return;
  }
  const int drop = text->length + count - limit;
  if (drop > 0) {
    std::memmove(text->bytes, text->bytes + drop, text->length - drop);
    text->length = static_cast<uint8_t>(text->length - drop);
  }
  for (int i = 0; i < count; ++i) {
    text->Append(static_cast<char>(bytes[i]));
  }
}

void AppendUpTo(ShortText* text, const uint8_t* bytes, int count, int limit) {
  for (int i = 0; i < count && text->length < limit; ++i) {
    text->Append(static_cast<char>(bytes[i]));
  }
}

// The place of the first byte where a and b differ in [0, count), or count.
int FirstDifference(const uint8_t* a, const uint8_t* b, int count) {
  constexpr int Block = 4096;
  int i = 0;
  while (i + Block <= count && std::memcmp(a + i, b + i, Block) == 0) {
    i += Block;
  }
  while (i < count && a[i] == b[i]) {
    ++i;
  }
  return i;
}

}  // namespace

ShortText CountText(int64_t count) {
  char digits[20];
  int n = 0;
  uint64_t magnitude = count < 0 ? 0u - static_cast<uint64_t>(count)
                                 : static_cast<uint64_t>(count);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  ShortText text;
  if (count < 0) {
    text.Append('-');
  }
  while (n > 0) {
    text.Append(digits[--n]);
  }
  return text;
}

int LeadingDigits(const uint8_t* bytes, int count) {
  // Eight bytes at a time: x = byte ^ '0' is a digit's value; a byte is no
  // digit when x has a high nibble, or when x + 6 carries into it.
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    const uint64_t x = word ^ (ByteOnes * '0');
    if (((x | (x + ByteOnes * 6)) & (ByteOnes * 0xF0)) != 0) {
      break;
    }
  }
  while (i < count && bytes[i] >= '0' && bytes[i] <= '9') {
    ++i;
  }
  return i;
}

ShortText IntegerTokenSide::Token() const {
  if (length <= ShortText::Capacity) {
    return head;
  }
  ShortText ends;
  for (int i = 0; i < EndBytes; ++i) {
    ends.Append(head.bytes[i]);
  }
  for (int i = 0; i < EndBytes; ++i) {
    ends.Append(static_cast<char>(tail[(length + i) % EndBytes]));
  }
  return ends;
}

void IntegerTokenComparison::Feed(int side, const uint8_t* bytes, int length) {
  IntegerTokenSide& s = sides[side];
  if (length == 0) {
    s.ended = true;
    Match();
    return;
  }
  AppendUpTo(&s.head, bytes, length, ShortText::Capacity);
  const int kept =
      length < IntegerTokenSide::EndBytes ? length : IntegerTokenSide::EndBytes;
  for (int i = length - kept; i < length; ++i) {
    s.tail[(s.length + i) % IntegerTokenSide::EndBytes] = bytes[i];
  }
  s.length += length;
  int i = 0;
  if (s.phase == IntegerTokenSide::PhaseSign) {
    s.minus = bytes[0] == '-';
    i = bytes[0] == '-' || bytes[0] == '+' ? 1 : 0;
    s.phase = IntegerTokenSide::PhaseZeros;
  }
  if (s.phase == IntegerTokenSide::PhaseZeros) {
    while (i < length && bytes[i] == '0') {
      s.anyDigit = true;
      ++i;
    }
    if (i < length) {
      s.phase = IntegerTokenSide::PhaseDigits;
    }
  }
  if (s.phase == IntegerTokenSide::PhaseDigits && i < length) {
    if (LeadingDigits(bytes + i, length - i) != length - i) {
      s.phase = IntegerTokenSide::PhaseInvalid;
      s.pendingLength = 0;
    } else {
      s.anyDigit = true;
      s.pending = bytes + i;
      s.pendingLength = length - i;
    }
  }
  Match();
}

// Passes count pending digits of a side, keeping what messages show.
void IntegerTokenComparison::Pass(int side, int count) {
  IntegerTokenSide& s = sides[side];
  AppendUpTo(&s.digitHead, s.pending, count, IntegerTokenSide::HeadDigits);
  if (difference != 0 && s.digits >= differenceAt - 1) {
    AppendUpTo(&s.afterDifference, s.pending, count,
               IntegerTokenSide::AfterDigits);
  }
  s.digits += count;
  s.pending += count;
  s.pendingLength -= count;
}

void IntegerTokenComparison::Match() {
  IntegerTokenSide& left = sides[0];
  IntegerTokenSide& right = sides[1];
  for (;;) {
    const bool leftDone = left.ended || Invalid(0);
    const bool rightDone = right.ended || Invalid(1);
    if (left.pendingLength > 0 && right.pendingLength > 0) {
      const int count = left.pendingLength < right.pendingLength
                            ? left.pendingLength
                            : right.pendingLength;
      if (difference == 0) {
        const int at = FirstDifference(left.pending, right.pending, count);
        if (at < count) {
          difference = left.pending[at] < right.pending[at] ? -1 : 1;
          differenceAt = compared + at + 1;
          KeepLast(&before, left.pending, at, BeforeDigits);
          Pass(0, at);
          Pass(1, at);
          compared += at;
          continue;
        }
        KeepLast(&before, left.pending, count, BeforeDigits);
      }
      Pass(0, count);
      Pass(1, count);
      compared += count;
    } else if (left.pendingLength > 0 && rightDone) {
      Pass(0, left.pendingLength);
    } else if (right.pendingLength > 0 && leftDone) {
      Pass(1, right.pendingLength);
    } else {
      return;
    }
  }
}

int IntegerTokenComparison::Order() const {
  const bool leftNegative = sides[0].Negative();
  if (leftNegative != sides[1].Negative()) {
    return leftNegative ? -1 : 1;
  }
  int magnitude = difference;
  if (sides[0].digits != sides[1].digits) {
    magnitude = sides[0].digits > sides[1].digits ? 1 : -1;
  }
  return leftNegative ? -magnitude : magnitude;
}

ShortText IntegerTokenComparison::Shown(int side) const {
  const IntegerTokenSide& s = sides[side];
  const IntegerTokenSide& other = sides[1 - side];
  ShortText text;
  if (s.Negative()) {
    text.Append('-');
  }
  const int64_t count = s.digits > 0 ? s.digits : 1;
  if (text.length + count <= 40) {
    return s.digits > 0 ? text + s.digitHead : text + Text(u8"0");
  }
  if (difference != 0 && s.digits == other.digits &&
      s.Negative() == other.Negative()) {
    if (differenceAt - before.length > 1) {
      text.Append(Text(u8"..."));
    }
    text.Append(before);
    text.Append(s.afterDifference);
    if (differenceAt + s.afterDifference.length - 1 < count) {
      text.Append(Text(u8"..."));
    }
    return text + Text(u8" (digit ") + CountText(differenceAt) +
           Text(u8" of ") + CountText(count) + Text(u8")");
  }
  for (int i = 0; i < 20; ++i) {
    text.Append(s.digitHead.bytes[i]);
  }
  return text + Text(u8"... (") + CountText(count) + Text(u8" digits)");
}

}  // namespace intcheck
#line 1 "intcheck/numbers/long_integer.cc"
#line 1 "intcheck/numbers/long_integer.h"


// Integers of any size that fit in a token: an optional sign and decimal
// digits, leading zeros allowed. Compared exactly and shown in full, so a
// checker for answers beyond 32 or 64 bits needs no arithmetic of its own.

#include <cstdint>



namespace intcheck {

struct LongInteger {
  bool negative = false;  // never set for zero
  ShortText digits;       // the magnitude without leading zeros; "0" for zero
};

// Converts the whole token: "+" or "-" at most once, then one or more digits
// 0 to 9. False when any of it does not match, "$" hexadecimal included.
bool ParseLongInteger(const ShortText& token, LongInteger* value);

// Less than zero, zero or more than zero as left is less than, equal to or
// greater than right.
int CompareLongIntegers(const LongInteger& left, const LongInteger& right);

// Whether the value lies in the signed 64-bit range, -2^63 to 2^63 - 1: for
// a checker whose answers are 64-bit integers, so that one beyond them is a
// problem of its stream.
bool LongIntegerFitsInt64(const LongInteger& value);

// How an integer token is written, beside its value. The canonical form,
// the one a strict reader takes, is "0" or an optional "-" and digits that
// do not start with 0: no "+", no leading zero, no "-0".
enum IntegerForm : uint8_t {
  IntegerCanonical,
  IntegerPlusSign,
  IntegerLeadingZero,
  IntegerNegativeZero,
};

// The form of the bytes of a token that ParseLongInteger takes (a sign at
// most, then digits): what the first reader, lenient or strict, parsed.
IntegerForm IntegerFormOf(const uint8_t* bytes, int count);

// The decimal form: "-" when negative, no leading zeros.
ShortText LongIntegerText(const LongInteger& value);

}  // namespace intcheck
#line 2 "intcheck/numbers/long_integer.cc"

namespace intcheck {

bool ParseLongInteger(const ShortText& token, LongInteger* value) {
  int i = 0;
  const bool negative = token.length > 0 && token.bytes[0] == '-';
  if (token.length > 0 && (token.bytes[0] == '-' || token.bytes[0] == '+')) {
    ++i;
  }
  if (i == token.length) {
    return false;
  }
  for (int j = i; j < token.length; ++j) {
    if (token.bytes[j] < '0' || token.bytes[j] > '9') {
      return false;
    }
  }
  // Leading zeros are dropped, but the last digit is kept: 000 is 0.
  while (i < token.length - 1 && token.bytes[i] == '0') {
    ++i;
  }
  value->digits = {};
  for (; i < token.length; ++i) {
    value->digits.Append(token.bytes[i]);
  }
  value->negative = negative && value->digits.bytes[0] != '0';
  return true;
}

int CompareLongIntegers(const LongInteger& left, const LongInteger& right) {
  if (left.negative != right.negative) {
    return left.negative ? -1 : 1;
  }
  // Without leading zeros, the longer magnitude is the greater; of two as
  // long, the first digit that differs decides.
  int magnitude = left.digits.length - right.digits.length;
  for (int i = 0; magnitude == 0 && i < left.digits.length; ++i) {
    magnitude = left.digits.bytes[i] - right.digits.bytes[i];
  }
  const int sign = (magnitude > 0) - (magnitude < 0);
  return left.negative ? -sign : sign;
}

bool LongIntegerFitsInt64(const LongInteger& value) {
  // 2^63 - 1 and 2^63 have 19 digits: a magnitude as long fits when it is no
  // greater, digit for digit.
  const char* const limit =
      value.negative ? "9223372036854775808" : "9223372036854775807";
  constexpr int LimitLength = 19;
  if (value.digits.length != LimitLength) {
    return value.digits.length < LimitLength;
  }
  for (int i = 0; i < LimitLength; ++i) {
    if (value.digits.bytes[i] != limit[i]) {
      return value.digits.bytes[i] < limit[i];
    }
  }
  return true;
}

IntegerForm IntegerFormOf(const uint8_t* bytes, int count) {
  if (count > 0 && bytes[0] == '+') {
    return IntegerPlusSign;
  }
  const int first = count > 0 && bytes[0] == '-' ? 1 : 0;
  if (first < count && bytes[first] == '0') {
    return count - first > 1 ? IntegerLeadingZero
           : first == 1      ? IntegerNegativeZero
                             : IntegerCanonical;
  }
  return IntegerCanonical;
}

ShortText LongIntegerText(const LongInteger& value) {
  ShortText text;
  if (value.negative) {
    text.Append('-');
  }
  text.Append(value.digits);
  return text;
}

}  // namespace intcheck
#line 1 "intcheck/platform/scan_words.cc"
#line 1 "intcheck/platform/scan_words.h"


// The portable scans, eight bytes a step. Internal to the platform library:
// on machines without wider compares they are the scans of scan.h; they are
// built everywhere so that the tests reach them on every machine.

#include <cstdint>

#line 1 "intcheck/platform/scan.h"


// Scanning bytes with the widest compares the processor offers. A
// contestant's output may end in gigabytes of blanks, or hold a token of
// millions of digits, and passing either must run at the speed of reading
// the file.

#include <cstdint>

namespace intcheck {

// A run of separators at the start of some bytes: its length, and the line
// feeds in it, found in the same pass over the bytes.
struct SeparatorRun {
  int length;
  int lineFeeds;
};

// The run of blanks (tab 9, line feed 10, carriage return 13, space 32) at
// the start of bytes[0..count). Any other byte, byte 26 included, ends it.
SeparatorRun ScanBlanks(const uint8_t* bytes, int count);

// The run of whitespace bytes of the problem package format (tab 9, line
// feed 10, vertical tab 11, form feed 12, carriage return 13, space 32) at
// the start of bytes[0..count).
SeparatorRun ScanWhitespace(const uint8_t* bytes, int count);

// The number of bytes before the first of those six in bytes[0..count): the
// rest of a token of that format, NUL and byte 26 included.
int ScanTokenBytes(const uint8_t* bytes, int count);

// The number of line feeds in bytes[0..count).
int CountLineFeeds(const uint8_t* bytes, int count);

}  // namespace intcheck
#line 10 "intcheck/platform/scan_words.h"

namespace intcheck {

// What ScanBlanks, ScanWhitespace, ScanTokenBytes and CountLineFeeds count.
SeparatorRun ScanBlanksByWords(const uint8_t* bytes, int count);
SeparatorRun ScanWhitespaceByWords(const uint8_t* bytes, int count);
int ScanTokenBytesByWords(const uint8_t* bytes, int count);
int CountLineFeedsByWords(const uint8_t* bytes, int count);

}  // namespace intcheck
#line 2 "intcheck/platform/scan_words.cc"

#include <cstring>

namespace intcheck {

namespace {

constexpr uint64_t Ones = 0x0101010101010101u;
constexpr uint64_t Highs = 0x8080808080808080u;

// The high bit of each byte of word that equals b; exact, no borrow between
// bytes.
constexpr uint64_t EqualBytes(uint64_t word, uint8_t b) {
  const uint64_t x = word ^ (Ones * b);
  return ~(((x & ~Highs) + ~Highs) | x) & Highs;
}

// The high bit of each byte of word from 9 to 13: word - 9 below 5, each byte
// taken alone (the low seven bits never borrow across a byte).
constexpr uint64_t ControlWhitespaceBytes(uint64_t word) {
  // Bytes 9..13 are below 128; of those, x = b + 119 sets the high bit from
  // b = 9 on, and b + 114 from b = 14 on.
  const uint64_t low = word & ~Highs;
  const uint64_t fromNine = (low + Ones * 119) & Highs;
  const uint64_t fromFourteen = (low + Ones * 114) & Highs;
  return fromNine & ~fromFourteen & ~word & Highs;
}

struct Blanks {
  static uint64_t InRun(uint64_t word) {
    return EqualBytes(word, 9) | EqualBytes(word, 10) | EqualBytes(word, 13) |
           EqualBytes(word, 32);
  }
  static constexpr bool Byte(uint8_t b) {
    return b == 9 || b == 10 || b == 13 || b == 32;
  }
};

struct Whitespace {
  static uint64_t InRun(uint64_t word) {
    return ControlWhitespaceBytes(word) | EqualBytes(word, 32);
  }
  static constexpr bool Byte(uint8_t b) {
    return (b >= 9 && b <= 13) || b == 32;
  }
};

struct TokenBytes {
  static uint64_t InRun(uint64_t word) {
    return ~Whitespace::InRun(word) & Highs;
  }
  static constexpr bool Byte(uint8_t b) { return !Whitespace::Byte(b); }
};

// The line feeds of word: one bit each at the bottom of its byte, which the
// product sums into the top byte.
int WordLineFeeds(uint64_t word) {
  return static_cast<int>(((EqualBytes(word, 10) >> 7) * Ones) >> 56);
}

// Eight bytes at a time; the byte that ends the run is found byte by byte.
template <typename Run>
int ScanRun(const uint8_t* bytes, int count) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    if (Run::InRun(word) != Highs) {
      break;
    }
  }
  while (i < count && Run::Byte(bytes[i])) {
    ++i;
  }
  return i;
}

// The same of separators, their line feeds counted in the same pass.
template <typename Run>
SeparatorRun ScanSeparators(const uint8_t* bytes, int count) {
  int i = 0;
  int feeds = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    if (Run::InRun(word) != Highs) {
      break;
    }
    feeds += WordLineFeeds(word);
  }
  for (; i < count && Run::Byte(bytes[i]); ++i) {
    feeds += bytes[i] == 10;
  }
  return {i, feeds};
}

}  // namespace

SeparatorRun ScanBlanksByWords(const uint8_t* bytes, int count) {
  return ScanSeparators<Blanks>(bytes, count);
}

SeparatorRun ScanWhitespaceByWords(const uint8_t* bytes, int count) {
  return ScanSeparators<Whitespace>(bytes, count);
}

int ScanTokenBytesByWords(const uint8_t* bytes, int count) {
  return ScanRun<TokenBytes>(bytes, count);
}

int CountLineFeedsByWords(const uint8_t* bytes, int count) {
  int feeds = 0;
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    feeds += WordLineFeeds(word);
  }
  for (; i < count; ++i) {
    feeds += bytes[i] == 10;
  }
  return feeds;
}

}  // namespace intcheck
#line 1 "intcheck/platform/console-posix.cc"
#line 1 "intcheck/platform/console.h"


// The text console: where verdicts are shown. Never the standard output, so
// redirecting that does not capture them.

#include <cstdint>

namespace intcheck {

// The 16 colours of the PC text palette, in its order.
enum ConsoleColor : uint8_t {
  ColorBlack,
  ColorBlue,
  ColorGreen,
  ColorCyan,
  ColorRed,
  ColorMagenta,
  ColorBrown,
  ColorLightGray,
  ColorDarkGray,
  ColorLightBlue,
  ColorLightGreen,
  ColorLightCyan,
  ColorLightRed,
  ColorLightMagenta,
  ColorYellow,
  ColorWhite,
};

// Binds the console for coloured output; called once at start-up.
void ConsoleBind();

// Writes CP866 bytes of a text at the cursor in the current colour, every
// byte as its glyph, CR and LF too: a text cannot end a line or go back
// over one.
void ConsoleWrite(const char* bytes, int count);

// Writes the checker's own line end, as ConsoleWrite does but with CR and
// LF acting as controls.
void ConsoleWriteLineEnd(const char* bytes, int count);

// Sets the foreground colour and keeps the background.
void ConsoleSetColor(ConsoleColor color);

}  // namespace intcheck
#line 2 "intcheck/platform/console-posix.cc"

#include <errno.h>
#include <fcntl.h>
#include <linux/kd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#line 1 "intcheck/platform/console_sink.h"


// What a platform's console, speaker and process files share: where the
// console writes and how to put it back. Not part of the interface.

#include <cstdint>

namespace intcheck {

// What ConsoleBind found to write to.
enum ConsoleSinkKind : uint8_t {
  SinkPlain,           // a file or a pipe: no colour, no sound
  SinkTerminal,        // a terminal or a Windows console: colours, a beep
  SinkVirtualConsole,  // a Linux virtual console: colours, a tone of its own
};

ConsoleSinkKind ConsoleKind();

// The console's descriptor, for the speaker's device calls on POSIX.
int ConsoleDescriptor();

// Writes bytes to the console as they are, without showing them as glyphs.
void ConsoleWriteRaw(const char* bytes, int count);

// Puts the console's colours back, before the process ends. Safe in a
// signal handler and in the thread Windows runs a console handler on.
void ConsoleRestore();

// Silences a tone still sounding, before the process ends; as safe.
void SpeakerRestore();

}  // namespace intcheck
#line 12 "intcheck/platform/console-posix.cc"


namespace intcheck {

namespace {

int sinkFd = STDERR_FILENO;
ConsoleSinkKind sinkKind = SinkPlain;
// Set once a colour has been sent, so the terminal needs its defaults back.
volatile sig_atomic_t colorChanged = 0;

// SGR foreground codes of the PC palette; the PC order differs from ANSI's.
constexpr uint8_t ForegroundCodes[16] = {30, 34, 32, 36, 31, 35, 33, 37,
                                         90, 94, 92, 96, 91, 95, 93, 97};

// Whether a descriptor is a terminal that refuses our output: our
// controlling terminal, with tostop set, while another process group is in
// its foreground (we are a background job). Writing there would stop us.
bool TerminalRefuses(int fd) {
  termios modes;
  if (tcgetattr(fd, &modes) != 0 || (modes.c_lflag & TOSTOP) == 0) {
    return false;
  }
  // Fails for a terminal that is not our controlling one, which lets us
  // write whatever its modes.
  const pid_t foreground = tcgetpgrp(fd);
  return foreground > 0 && foreground != getpgrp();
}

// The encoded bytes in static storage: a check may end on a small stack.
char shownBytes[1024];

void WriteShown(const char* bytes, int count, bool lineEnd) {
  for (int next = 0; next < count;) {
    ConsoleWriteRaw(shownBytes,
                    EncodeConsoleText(bytes, count, &next, shownBytes,
                                      sizeof shownBytes, lineEnd));
  }
}

}  // namespace

// Writes all bytes, giving up silently when the sink refuses them: a closed
// console must not change the verdict.
void ConsoleWriteRaw(const char* bytes, int count) {
  while (count > 0) {
    const ssize_t written = write(sinkFd, bytes, static_cast<size_t>(count));
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return;
    }
    bytes += written;
    count -= static_cast<int>(written);
  }
}

ConsoleSinkKind ConsoleKind() { return sinkKind; }

int ConsoleDescriptor() { return sinkFd; }

void ConsoleBind() {
  // SIGTTOU never stops the checker, not even when its job is sent to the
  // background after this: a blocked SIGTTOU lets the writes through.
  // Where tostop asks a background job not to write, it does not.
  sigset_t stopOnOutput;
  sigemptyset(&stopOnOutput);
  sigaddset(&stopOnOutput, SIGTTOU);
  sigprocmask(SIG_BLOCK, &stopOnOutput, nullptr);
  const int tty = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0 && !TerminalRefuses(tty)) {
    sinkFd = tty;
  } else if (tty >= 0) {
    close(tty);
  }
  if (TerminalRefuses(sinkFd)) {
    // Standard error is that terminal too: the verdict is the exit code's.
    sinkFd = -1;
  }
  if (isatty(sinkFd)) {
    int keyboardType = 0;
    sinkKind = ioctl(sinkFd, KDGKBTYPE, &keyboardType) == 0 ? SinkVirtualConsole
                                                            : SinkTerminal;
  }
}

void ConsoleWrite(const char* bytes, int count) {
  WriteShown(bytes, count, false);
}

void ConsoleWriteLineEnd(const char* bytes, int count) {
  WriteShown(bytes, count, true);
}

void ConsoleSetColor(ConsoleColor color) {
  if (sinkKind == SinkPlain) {
    return;
  }
  // Blink off, foreground set, background untouched.
  char sequence[] = "\x1b[25;00m";
  const uint8_t code = ForegroundCodes[color & 15];
  sequence[5] = static_cast<char>('0' + code / 10);
  sequence[6] = static_cast<char>('0' + code % 10);
  colorChanged = 1;
  ConsoleWriteRaw(sequence, sizeof sequence - 1);
}

void ConsoleRestore() {
  // Cleared only once written: an interruption in between resets again.
  if (colorChanged) {
    ConsoleWriteRaw("\x1b[0m", 4);
    colorChanged = 0;
  }
}

}  // namespace intcheck
#line 1 "intcheck/platform/file-posix.cc"
#line 1 "intcheck/platform/file.h"


// Files, addressed by the whole path as given on the command line. No
// operation ends the program: each leaves its outcome in the status that
// FileStatus reports.

#include <cstdint>

namespace intcheck {

using FileHandle = int;
inline constexpr FileHandle NoFile = -1;

// Why the last open or create failed. The first three are what a name given
// by a testing system meets when a program left no usable file there; the
// last is the system's own trouble (no descriptor or memory left, an I/O
// error, a name longer than the system allows).
enum FileOpenFault : uint8_t {
  OpenFaultNone,      // the last open succeeded
  OpenFaultAbsent,    // no file by that name, or a path through a non-folder
                      // or a loop of links
  OpenFaultNotAFile,  // a folder
  OpenFaultDenied,    // the user may not open it so
  OpenFaultSystem,    // anything else
};

// Why the last failed operation of any kind failed, as finely as a message
// to the judges tells it.
enum FileError : uint8_t {
  FileErrorNone,
  FileErrorAbsent,         // no such file or folder on the path
  FileErrorNotAFolder,     // a part of the path is not a folder
  FileErrorDenied,         // permission denied
  FileErrorReadOnly,       // a read-only file system
  FileErrorFolder,         // a folder is in the way
  FileErrorExists,         // the name is taken
  FileErrorNoSpace,        // no space left on the device, or over a quota
  FileErrorTooLarge,       // over the largest file size allowed
  FileErrorNoDescriptors,  // no file descriptor or handle left
  FileErrorNameTooLong,    // a name longer than the system allows
  FileErrorInputOutput,    // the device failed
  FileErrorOther,
};

// What a name holds, the last link of the path not followed.
enum FileEntryKind : uint8_t {
  EntryAbsent,   // nothing by that name (or no way to look)
  EntryRegular,  // a regular file
  EntryLink,     // a symbolic link, or on Windows any reparse point
  EntryFolder,
  EntryOther,  // a named pipe, a device, a socket
};

struct FileEntry {
  FileEntryKind kind = EntryAbsent;
  uint32_t links = 0;  // the names a regular file has on its volume
};

// What tells files apart: two names of one file on disk have the same.
struct FileIdentity {
  bool known = false;  // false for a device, a pipe, a folder or no file
  uint64_t volume = 0;
  uint64_t index = 0;
};

// Opens an existing file for reading only. Fails for a missing file, a
// directory and a file the user may not read.
FileHandle FileOpenRead(const char* path);

// Opens an existing file for reading and writing without creating,
// truncating or changing it. Fails where the user may not write the file.
FileHandle FileOpenReadWrite(const char* path);

// Creates a file for writing, or truncates it if it exists. Never waits: a
// named pipe that nobody reads refuses it.
FileHandle FileCreate(const char* path);

// Creates a new file for writing, as FileCreate would: fails when the name is
// taken by anything, a symbolic link or a dangling one included, so that it
// never writes into or through what was there.
FileHandle FileCreateNew(const char* path);

// Gives the file at from the name to, in one step that replaces whatever
// file had that name: a reader of to finds the old file or the whole new
// one, never a mixture. Fails where to is a folder.
void FileReplace(const char* from, const char* to);

// Gives the file at from the name to in one step, as FileReplace does, but
// only while no entry has that name: a name taken, even at the last moment
// by another process, fails with FileErrorExists and is left as it is.
void FileRenameNew(const char* from, const char* to);

// Opens an existing file to add to its end, never through a symbolic link
// at the end of path and never waiting (a named pipe that nobody reads
// refuses it).
FileHandle FileOpenAppend(const char* path);

// Adds bytes at the end of a file opened by FileOpenAppend in one write, so
// that a concurrent writer's bytes never fall among them. A write that
// stores only part of them is undone, the file cut back to its length
// before: the file gets them all or none.
void FileAppendWhole(FileHandle file, const char* bytes, int count);

// Removes the name of a file (never a folder's).
void FileRemove(const char* path);

// Why the last FileOpenRead, FileOpenReadWrite or FileCreate failed.
FileOpenFault FileLastOpenFault();

// Why the last operation that failed did, until one more fails; kept by
// FileStatusOk.
FileError FileLastError();

// What path names, not following a symbolic link at its end; changes no
// status.
FileEntry FileEntryAt(const char* path);

// Whether file is a terminal or a console, where a person reads. Changes no
// status.
bool FileIsTerminal(FileHandle file);

// The identity of the regular file open as file, or named by path. Neither
// changes the status.
FileIdentity FileIdentityOf(FileHandle file);
FileIdentity FileIdentityAt(const char* path);
// The process's standard input, output and error as it was started with
// them: a file, a pipe or a terminal, open already; NoFile on Windows when
// the process has none.
FileHandle FileStandardInput();
FileHandle FileStandardOutput();
FileHandle FileStandardError();

// Keeps the process's standard error for FileStandardError alone and points
// descriptor 2, where stderr, std::cerr and a failed assert write, at the
// null device: nothing else the program writes there reaches the reader of
// its standard error. Where the null device cannot be opened, or there is
// no standard error, nothing changes.
void FileSilenceStandardError();

// The length of an open file in bytes.
int64_t FileLength(FileHandle file);

// Reads up to capacity bytes; returns how many were read, 0 at the end. A
// file a parent left non-blocking is waited on as any other.
int FileRead(FileHandle file, uint8_t* buffer, int capacity);

// Writes all count bytes, waiting on a non-blocking file; a short write is a
// failure.
void FileWrite(FileHandle file, const char* bytes, int count);

void FileClose(FileHandle file);

// True when every file operation since the last call succeeded. Consulting
// the status clears it.
bool FileStatusOk();

}  // namespace intcheck
#line 2 "intcheck/platform/file-posix.cc"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace intcheck {

namespace {

bool statusOk = true;
FileOpenFault lastOpenFault = OpenFaultNone;
FileError lastError = FileErrorNone;

constexpr struct {
  int error;
  FileError meaning;
} Errors[] = {
    {ENOENT, FileErrorAbsent},        {ENOTDIR, FileErrorNotAFolder},
    {EACCES, FileErrorDenied},        {EPERM, FileErrorDenied},
    {EROFS, FileErrorReadOnly},       {EISDIR, FileErrorFolder},
    {EEXIST, FileErrorExists},        {ENOTEMPTY, FileErrorFolder},
    {ENOSPC, FileErrorNoSpace},       {EDQUOT, FileErrorNoSpace},
    {EFBIG, FileErrorTooLarge},       {EMFILE, FileErrorNoDescriptors},
    {ENFILE, FileErrorNoDescriptors}, {ENAMETOOLONG, FileErrorNameTooLong},
    {EIO, FileErrorInputOutput},
};

// Records a failure, and why, from errno.
void Fail() {
  statusOk = false;
  lastError = FileErrorOther;
  for (const auto& known : Errors) {
    if (known.error == errno) {
      lastError = known.meaning;
    }
  }
}

// Waits until file can be read or written, as events asks; false when the
// wait itself fails.
bool AwaitReady(FileHandle file, short events) {
  pollfd watched = {file, events, 0};
  for (;;) {
    if (poll(&watched, 1, -1) >= 0) {
      return true;
    }
    if (errno != EINTR) {
      return false;
    }
  }
}

// The open failures a name can meet without the system being at fault;
// every other errno is OpenFaultSystem.
constexpr struct {
  int error;
  FileOpenFault fault;
} OpenFaults[] = {
    {ENOENT, OpenFaultAbsent}, {ENOTDIR, OpenFaultAbsent},
    {ELOOP, OpenFaultAbsent},  {EISDIR, OpenFaultNotAFile},
    {EACCES, OpenFaultDenied}, {EPERM, OpenFaultDenied},
};

FileOpenFault FaultOf(int error) {
  for (const auto& known : OpenFaults) {
    if (known.error == error) {
      return known.fault;
    }
  }
  return OpenFaultSystem;
}

FileHandle Checked(int fd) {
  if (fd < 0) {
    lastOpenFault = FaultOf(errno);
    Fail();
    return NoFile;
  }
  lastOpenFault = OpenFaultNone;
  return fd;
}

FileIdentity IdentityOf(int result, const struct stat& info) {
  FileIdentity identity;
  if (result == 0 && S_ISREG(info.st_mode)) {
    identity.known = true;
    identity.volume = static_cast<uint64_t>(info.st_dev);
    identity.index = static_cast<uint64_t>(info.st_ino);
  }
  return identity;
}

}  // namespace

FileHandle FileOpenRead(const char* path) {
  const int fd = open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC);
  struct stat info;
  if (fd >= 0) {
    const int error = fstat(fd, &info) != 0   ? errno
                      : S_ISDIR(info.st_mode) ? EISDIR
                                              : 0;
    if (error != 0) {
      close(fd);
      errno = error;
      return Checked(-1);
    }
  }
  return Checked(fd);
}

FileHandle FileOpenReadWrite(const char* path) {
  return Checked(open(path, O_RDWR | O_NOCTTY | O_CLOEXEC));
}

// Opened without waiting, so that a named pipe with no reader fails (ENXIO)
// instead of blocking; then waiting again, so that a reader that is slow to
// empty the pipe still gets every byte. No other status flag is set.
FileHandle FileCreate(const char* path) {
  const int fd = open(
      path, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC | O_NONBLOCK,
      0666);
  if (fd >= 0) {
    fcntl(fd, F_SETFL, 0);
  }
  return Checked(fd);
}

// O_EXCL refuses any name that is taken, a symbolic link included, and
// O_NOFOLLOW says so again; O_NONBLOCK keeps a named pipe (which O_EXCL
// refuses anyway) from waiting.
FileHandle FileCreateNew(const char* path) {
  const int fd = open(path,
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY |
                          O_CLOEXEC | O_NONBLOCK,
                      0666);
  if (fd >= 0) {
    fcntl(fd, F_SETFL, 0);
  }
  return Checked(fd);
}

void FileReplace(const char* from, const char* to) {
  if (rename(from, to) != 0) {
    Fail();
  }
}

// Linux renames without replacing in one step, so that the file never has
// two names, which another validator would refuse as a hard link. Elsewhere,
// and on a file system that cannot, a hard link is made only where the name
// is free, and the old name then goes; without hard links, a rename after a
// look that the name is free.
void FileRenameNew(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
    return;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    Fail();
    return;
  }
#endif
  if (link(from, to) == 0) {
    unlink(from);
    return;
  }
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) {
    Fail();
    return;
  }
  struct stat info;
  if (lstat(to, &info) == 0) {
    errno = EEXIST;
    Fail();
    return;
  }
  if (rename(from, to) != 0) {
    Fail();
  }
}

void FileRemove(const char* path) {
  if (unlink(path) != 0) {
    Fail();
  }
}

// O_NOFOLLOW refuses a symbolic link at the end; O_NONBLOCK keeps a named
// pipe from waiting, and is then cleared, O_APPEND kept.
FileHandle FileOpenAppend(const char* path) {
  const int fd = open(path, O_WRONLY | O_APPEND | O_NOFOLLOW | O_NOCTTY |
                                O_CLOEXEC | O_NONBLOCK);
  if (fd >= 0) {
    fcntl(fd, F_SETFL, O_APPEND);
  }
  return Checked(fd);
}

// O_APPEND places each write at the end as it happens; a regular file takes
// one write whole before another's.
void FileAppendWhole(FileHandle file, const char* bytes, int count) {
  ssize_t written = 0;
  do {
    written = write(file, bytes, static_cast<size_t>(count));
  } while (written < 0 && errno == EINTR);
  if (written == count) {
    return;
  }
  if (written > 0) {
    const off_t end = lseek(file, 0, SEEK_CUR);
    if (end >= written) {
      const int error = ftruncate(file, end - written);
      (void)error;
    }
    errno = ENOSPC;
  } else if (written == 0) {
    errno = EIO;
  }
  Fail();
}

FileOpenFault FileLastOpenFault() { return lastOpenFault; }

FileError FileLastError() { return lastError; }

FileEntry FileEntryAt(const char* path) {
  struct stat info = {};
  FileEntry entry;
  if (lstat(path, &info) != 0) {
    return entry;
  }
  entry.kind = S_ISREG(info.st_mode)   ? EntryRegular
               : S_ISLNK(info.st_mode) ? EntryLink
               : S_ISDIR(info.st_mode) ? EntryFolder
                                       : EntryOther;
  entry.links = static_cast<uint32_t>(info.st_nlink);
  return entry;
}

bool FileIsTerminal(FileHandle file) { return isatty(file) == 1; }

FileIdentity FileIdentityOf(FileHandle file) {
  struct stat info = {};
  const int result = fstat(file, &info);
  return IdentityOf(result, info);
}

FileIdentity FileIdentityAt(const char* path) {
  struct stat info = {};
  const int result = stat(path, &info);
  return IdentityOf(result, info);
}

FileHandle FileStandardInput() { return STDIN_FILENO; }

FileHandle FileStandardOutput() { return STDOUT_FILENO; }

namespace {

// Standard error as the process was started with it; another descriptor
// once FileSilenceStandardError has kept it.
int standardError = STDERR_FILENO;

}  // namespace

FileHandle FileStandardError() { return standardError; }

void FileSilenceStandardError() {
  const int kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (kept < 0) {
    return;
  }
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0 || dup2(null, STDERR_FILENO) < 0) {
    close(kept);
  } else {
    standardError = kept;
  }
  if (null >= 0) {
    close(null);
  }
}

int64_t FileLength(FileHandle file) {
  struct stat info;
  if (fstat(file, &info) != 0) {
    Fail();
    return 0;
  }
  return info.st_size;
}

int FileRead(FileHandle file, uint8_t* buffer, int capacity) {
  for (;;) {
    const ssize_t got = read(file, buffer, static_cast<size_t>(capacity));
    if (got >= 0) {
      return static_cast<int>(got);
    }
    const bool wait = errno == EAGAIN || errno == EWOULDBLOCK;
    if (errno != EINTR && !(wait && AwaitReady(file, POLLIN))) {
      Fail();
      return 0;
    }
  }
}

void FileWrite(FileHandle file, const char* bytes, int count) {
  while (count > 0) {
    const ssize_t written = write(file, bytes, static_cast<size_t>(count));
    const bool wait = written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    if ((written < 0 && errno == EINTR) ||
        (wait && AwaitReady(file, POLLOUT))) {
      continue;
    }
    if (written <= 0) {
      if (written == 0) {
        errno = EIO;
      }
      Fail();
      return;
    }
    bytes += written;
    count -= static_cast<int>(written);
  }
}

void FileClose(FileHandle file) {
  if (close(file) != 0) {
    Fail();
  }
}

bool FileStatusOk() {
  const bool ok = statusOk;
  statusOk = true;
  return ok;
}

}  // namespace intcheck
#line 1 "intcheck/platform/process-posix.cc"
#line 1 "intcheck/platform/process.h"


// The process: its command line and its end.

#include <cstdint>

namespace intcheck {

// Takes the command line and arranges that an interruption by the user ends
// the process with exit code 255, and that a request to end it (a time
// limit, a closed terminal or console, a shutdown) ends it as that request
// does; either puts the console and the speaker back first. An interruption
// the caller had ignored stays ignored. Called first of all.
void ProcessStart(int argc, char** argv);

// The number of parameters after the program's own path.
int ProcessParameterCount();

// Parameter index as given, in UTF-8; 0 is the program's own path.
const char* ProcessParameter(int index);

// Ends the process with the given exit code, leaving the console as it was
// found.
[[noreturn]] void ProcessExit(uint8_t code);

// Has handler run when the process ends any way but ProcessExit: a return
// from main, or a call of exit. At most one handler; a later call replaces it.
void ProcessOnOtherEnd(void (*handler)());

// Has handler run when the process aborts (abort, a failed assert), in
// place of the abnormal end; handler ends the process itself.
void ProcessOnAbort(void (*handler)());

// Has handler run first when a request to end the process or an
// interruption ends it (SIGTERM, SIGHUP, SIGINT; on Windows Ctrl-C and the
// console's close, logoff and shutdown): it may only do what a signal
// handler may, such as remove a file. At most one handler; a later call
// replaces it. A kill that cannot be caught (SIGKILL) runs nothing.
void ProcessOnEndingRequest(void (*handler)());

// The process's identifier, unique among the processes running on the
// system.
uint64_t ProcessIdentifier();

// The value of the environment variable name, in UTF-8; nullptr when it is
// not set.
const char* ProcessEnvironmentVariable(const char* name);

}  // namespace intcheck
#line 2 "intcheck/platform/process-posix.cc"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>



namespace intcheck {

namespace {

int parameterCount = 0;
char** givenParameters = nullptr;
void (*otherEnd)() = nullptr;
void (*volatile endingRequest)() = nullptr;

void RunEndingRequest() {
  void (*const handler)() = endingRequest;
  if (handler != nullptr) {
    handler();
  }
}

void RunOtherEnd() {
  if (otherEnd != nullptr) {
    otherEnd();
  }
}

void OnInterrupt(int) {
  RunEndingRequest();
  SpeakerRestore();
  ConsoleRestore();
  _exit(255);
}

// A judge host's time limit (SIGTERM) or a terminal that closed (SIGHUP):
// the console is put back, then the signal ends the process as it would
// have, so the caller sees the status it caused.
void OnEndingSignal(int number) {
  RunEndingRequest();
  SpeakerRestore();
  ConsoleRestore();
  signal(number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, number);
  raise(number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  // Not reached: the signal, unblocked, has ended the process.
  _exit(128 + number);
}

// The signals that end a check early, each with what it does first.
constexpr struct {
  int number;
  void (*handler)(int);
} Endings[] = {
    {SIGINT, OnInterrupt},
    {SIGTERM, OnEndingSignal},
    {SIGHUP, OnEndingSignal},
};

}  // namespace

void ProcessStart(int argc, char** argv) {
  parameterCount = argc > 0 ? argc - 1 : 0;
  givenParameters = argv;
  struct sigaction ending = {};
  sigfillset(&ending.sa_mask);
  for (const auto& signalEnding : Endings) {
    // A signal ignored when the process started stays ignored, by the POSIX
    // rule: a shell starts background jobs so, nohup ignores SIGHUP.
    struct sigaction was = {};
    sigaction(signalEnding.number, nullptr, &was);
    if (was.sa_handler != SIG_IGN) {
      ending.sa_handler = signalEnding.handler;
      sigaction(signalEnding.number, &ending, nullptr);
    }
  }
  // A parent may hand the interruption down blocked; it must work.
  sigset_t interruptOnly;
  sigemptyset(&interruptOnly);
  sigaddset(&interruptOnly, SIGINT);
  sigprocmask(SIG_UNBLOCK, &interruptOnly, nullptr);
  // A console that went away must not end the check, and a file-size limit
  // makes the write of the result file fail instead of ending it.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

int ProcessParameterCount() { return parameterCount; }

const char* ProcessParameter(int index) {
  if (index < 0 || index > parameterCount || givenParameters == nullptr ||
      givenParameters[index] == nullptr) {
    return "";
  }
  return givenParameters[index];
}

void ProcessExit(uint8_t code) {
  SpeakerRestore();
  ConsoleRestore();
  // Nothing is buffered and nothing needs tearing down: leave at once.
  _exit(code);
}

void ProcessOnOtherEnd(void (*handler)()) {
  if (otherEnd == nullptr) {
    atexit(RunOtherEnd);
  }
  otherEnd = handler;
}

namespace {

void (*onAbort)() = nullptr;

void OnAbortSignal(int) {
  onAbort();
  _exit(128 + SIGABRT);  // not reached: the handler ends the process
}

}  // namespace

void ProcessOnAbort(void (*handler)()) {
  onAbort = handler;
  struct sigaction aborting = {};
  sigfillset(&aborting.sa_mask);
  aborting.sa_handler = OnAbortSignal;
  sigaction(SIGABRT, &aborting, nullptr);
}

void ProcessOnEndingRequest(void (*handler)()) { endingRequest = handler; }

uint64_t ProcessIdentifier() { return static_cast<uint64_t>(getpid()); }

const char* ProcessEnvironmentVariable(const char* name) {
  return getenv(name);
}

}  // namespace intcheck
#line 1 "intcheck/platform/speaker-posix.cc"
#line 1 "intcheck/platform/speaker.h"


// The PC speaker and the one wait of a check.

namespace intcheck {

// Starts a tone of the given frequency.
void SpeakerSound(int hertz);

// Stops the tone.
void SpeakerSilence();

// Waits the given number of milliseconds.
void Delay(int milliseconds);

}  // namespace intcheck
#line 2 "intcheck/platform/speaker-posix.cc"

#include <errno.h>
#include <linux/kd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <time.h>



namespace intcheck {

namespace {

// Set while the speaker sounds, so an interruption does not leave it on.
volatile sig_atomic_t toneOn = 0;

}  // namespace

void SpeakerSound(int hertz) {
  if (ConsoleKind() == SinkVirtualConsole) {
    // The console's tone generator counts periods of the PC timer's clock.
    toneOn = 1;
    ioctl(ConsoleDescriptor(), KIOCSOUND, 1193180 / hertz);
  } else if (ConsoleKind() == SinkTerminal) {
    ConsoleWriteRaw("\a", 1);
  }
}

void SpeakerSilence() {
  if (ConsoleKind() == SinkVirtualConsole) {
    ioctl(ConsoleDescriptor(), KIOCSOUND, 0);
    toneOn = 0;
  }
}

void SpeakerRestore() {
  if (toneOn) {
    SpeakerSilence();
  }
}

void Delay(int milliseconds) {
  struct timespec left = {milliseconds / 1000,
                          (milliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace intcheck
#line 1 "intcheck/platform/scan-auto.cc"




// The compares that the compiler's target offers choose the scans, so that
// a program joined into one source file, which a judge compiles with its
// own command for its own processor, is as fast as the installed one: AVX2
// where the target promises it (-march=native on a recent x86-64); on any
// other x86-64 SSE2, which its baseline has, and AVX2 when the processor
// turns out to have it; on every other processor the portable
// word-at-a-time loop of scan_words.cc.

#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>

#line 1 "intcheck/platform/scan_vectors.h"


// The scans of scan.h with the compares of x86 processors: SSE2, 16 bytes at
// a time, which every x86-64 has, and AVX2, 32 at a time. Internal to the
// platform library: scan-auto.cc takes AVX2 where the compiler's target
// promises it, and else asks the processor once.
//
// The AVX2 code is compiled for AVX2 whatever the target of the build, and
// calls no code that is not: the compiler then clears the upper halves of
// the registers (vzeroupper) on every way out of it. Were one left set, the
// SSE code that runs next (the line counts, the copies of the C library)
// would pay a state transition on every instruction, which halves the speed
// of skipping blanks; tests/vzeroupper_check.py holds every program to it.

#include <immintrin.h>

#include <cstdint>



namespace intcheck {

// Each kind of run: which bytes continue it, one at a time, 16 at a time and
// 32 at a time. The vectors have 0xFF for each byte that continues the run.

// Tab, line feed, carriage return and space: a byte is one when it is 32 or
// 10, or when it becomes 13 with bit 2 set (9 and 13 do, nothing else).
struct BlankLanes {
  static constexpr bool Byte(uint8_t b) {
    return b == 9 || b == 10 || b == 13 || b == 32;
  }
  static __m128i InRun16(__m128i v) {
    const __m128i spaceOrLf =
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(32)),
                     _mm_cmpeq_epi8(v, _mm_set1_epi8(10)));
    const __m128i tabOrCr =
        _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(4)), _mm_set1_epi8(13));
    return _mm_or_si128(spaceOrLf, tabOrCr);
  }
  // vpshufb yields table[b & 15] for a byte b below 128 and 0 for the others,
  // so b is in the set exactly when the look-up gives b back; the unused
  // entries are 0, which no byte with a nonzero low nibble equals.
  [[gnu::target("avx2")]] static __m256i InRun32(__m256i v) {
    const __m256i table = _mm256_setr_epi8(
        ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0, ' ', 0, 0, 0,
        0, 0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0);
    return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, v), v);
  }
};

// The six whitespace bytes: 9 to 13 (b - 9 at most 4, unsigned) and space.
struct WhitespaceLanes {
  static constexpr bool Byte(uint8_t b) {
    return (b >= 9 && b <= 13) || b == 32;
  }
  static __m128i InRun16(__m128i v) {
    const __m128i offset = _mm_sub_epi8(v, _mm_set1_epi8(9));
    const __m128i control =
        _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(4)), offset);
    return _mm_or_si128(control, _mm_cmpeq_epi8(v, _mm_set1_epi8(32)));
  }
  // The look-up of BlankLanes: each of the six has a low nibble of its own.
  [[gnu::target("avx2")]] static __m256i InRun32(__m256i v) {
    const __m256i table = _mm256_setr_epi8(
        ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0, ' ', 0,
        0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0);
    return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, v), v);
  }
};

// The bytes of a token: all but the six.
struct TokenLanes {
  static constexpr bool Byte(uint8_t b) { return !WhitespaceLanes::Byte(b); }
  static __m128i InRun16(__m128i v) {
    return _mm_andnot_si128(WhitespaceLanes::InRun16(v), _mm_set1_epi8(-1));
  }
  [[gnu::target("avx2")]] static __m256i InRun32(__m256i v) {
    return _mm256_andnot_si256(WhitespaceLanes::InRun32(v),
                               _mm256_set1_epi8(-1));
  }
};

// The bits set in the mask of a compare, without the popcnt instruction,
// which not every x86-64 has.
inline int MaskBits(uint32_t mask) {
  mask -= (mask >> 1) & 0x55555555u;
  mask = (mask & 0x33333333u) + ((mask >> 2) & 0x33333333u);
  return static_cast<int>(
      (((mask + (mask >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// The bits of mask below bit n, n below 32.
inline uint32_t MaskBelow(uint32_t mask, int n) {
  return mask & ((uint32_t{1} << n) - 1);
}

// The sum of the 16 bytes of lanes.
inline int SumLanes16(__m128i lanes) {
  const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
  return _mm_cvtsi128_si32(sums) +
         _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
}

[[gnu::target("avx2")]] inline int SumLanes32(__m256i lanes) {
  const __m256i sums = _mm256_sad_epu8(lanes, _mm256_setzero_si256());
  const __m128i halves = _mm_add_epi64(_mm256_castsi256_si128(sums),
                                       _mm256_extracti128_si256(sums, 1));
  return _mm_cvtsi128_si32(halves) +
         _mm_cvtsi128_si32(_mm_unpackhi_epi64(halves, halves));
}

// A run of Lanes at the start of bytes[0..count), the line feeds in it
// counted as it is passed: a whole block of four vectors with one test, its
// line feeds gathered in byte lanes (each lane at most four a block, summed
// before it can pass 255); the block where the run ends, vector by vector.
// Most runs (a separator between two tokens) end in the first vector, which
// is tried alone first.
template <typename Lanes>
SeparatorRun SeparatorsSse2(const uint8_t* bytes, int count) {
  const __m128i lineFeed = _mm_set1_epi8(10);
  int i = 0;
  int feeds = 0;
  bool whole = true;
  if (count >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const uint32_t run =
        static_cast<uint32_t>(_mm_movemask_epi8(Lanes::InRun16(v)));
    const uint32_t lf =
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lineFeed)));
    if (run != 0xFFFF) {
      const int length = __builtin_ctz(~run);
      return {length, MaskBits(MaskBelow(lf, length))};
    }
    feeds = MaskBits(lf);
    i = 16;
  }
  while (whole && i + 64 <= count) {
    __m128i lanes = _mm_setzero_si128();
    for (int block = 0; block < 63 && i + 64 <= count; ++block, i += 64) {
      const auto* at = reinterpret_cast<const __m128i*>(bytes + i);
      const __m128i a = _mm_loadu_si128(at);
      const __m128i b = _mm_loadu_si128(at + 1);
      const __m128i c = _mm_loadu_si128(at + 2);
      const __m128i d = _mm_loadu_si128(at + 3);
      const __m128i all =
          _mm_and_si128(_mm_and_si128(Lanes::InRun16(a), Lanes::InRun16(b)),
                        _mm_and_si128(Lanes::InRun16(c), Lanes::InRun16(d)));
      if (_mm_movemask_epi8(all) != 0xFFFF) {
        whole = false;
        break;
      }
      lanes = _mm_sub_epi8(
          lanes, _mm_add_epi8(_mm_add_epi8(_mm_cmpeq_epi8(a, lineFeed),
                                           _mm_cmpeq_epi8(b, lineFeed)),
                              _mm_add_epi8(_mm_cmpeq_epi8(c, lineFeed),
                                           _mm_cmpeq_epi8(d, lineFeed))));
    }
    feeds += SumLanes16(lanes);
  }
  for (; i + 16 <= count; i += 16) {
    const __m128i v =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    const uint32_t run =
        static_cast<uint32_t>(_mm_movemask_epi8(Lanes::InRun16(v)));
    const uint32_t lf =
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lineFeed)));
    if (run != 0xFFFF) {
      const int length = __builtin_ctz(~run);
      return {i + length, feeds + MaskBits(MaskBelow(lf, length))};
    }
    feeds += MaskBits(lf);
  }
  for (; i < count && Lanes::Byte(bytes[i]); ++i) {
    feeds += bytes[i] == 10;
  }
  return {i, feeds};
}

// The same 32 bytes a vector. The bytes after the last whole vector are
// taken one by one: nothing here calls code compiled without AVX.
template <typename Lanes>
[[gnu::target("avx2")]] SeparatorRun SeparatorsAvx2(const uint8_t* bytes,
                                                    int count) {
  const __m256i lineFeed = _mm256_set1_epi8(10);
  int i = 0;
  int feeds = 0;
  bool whole = true;
  if (count >= 32) {
    const __m256i v =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
    const uint32_t run =
        static_cast<uint32_t>(_mm256_movemask_epi8(Lanes::InRun32(v)));
    const uint32_t lf = static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(v, lineFeed)));
    if (run != 0xFFFFFFFFu) {
      const int length = __builtin_ctz(~run);
      return {length, MaskBits(MaskBelow(lf, length))};
    }
    feeds = MaskBits(lf);
    i = 32;
  }
  while (whole && i + 128 <= count) {
    __m256i lanes = _mm256_setzero_si256();
    for (int block = 0; block < 63 && i + 128 <= count; ++block, i += 128) {
      const auto* at = reinterpret_cast<const __m256i*>(bytes + i);
      const __m256i a = _mm256_loadu_si256(at);
      const __m256i b = _mm256_loadu_si256(at + 1);
      const __m256i c = _mm256_loadu_si256(at + 2);
      const __m256i d = _mm256_loadu_si256(at + 3);
      const __m256i all = _mm256_and_si256(
          _mm256_and_si256(Lanes::InRun32(a), Lanes::InRun32(b)),
          _mm256_and_si256(Lanes::InRun32(c), Lanes::InRun32(d)));
      if (static_cast<uint32_t>(_mm256_movemask_epi8(all)) != 0xFFFFFFFFu) {
        whole = false;
        break;
      }
      lanes = _mm256_sub_epi8(
          lanes,
          _mm256_add_epi8(_mm256_add_epi8(_mm256_cmpeq_epi8(a, lineFeed),
                                          _mm256_cmpeq_epi8(b, lineFeed)),
                          _mm256_add_epi8(_mm256_cmpeq_epi8(c, lineFeed),
                                          _mm256_cmpeq_epi8(d, lineFeed))));
    }
    feeds += SumLanes32(lanes);
  }
  for (; i + 32 <= count; i += 32) {
    const __m256i v =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i));
    const uint32_t run =
        static_cast<uint32_t>(_mm256_movemask_epi8(Lanes::InRun32(v)));
    const uint32_t lf = static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(v, lineFeed)));
    if (run != 0xFFFFFFFFu) {
      const int length = __builtin_ctz(~run);
      return {i + length, feeds + MaskBits(MaskBelow(lf, length))};
    }
    feeds += MaskBits(lf);
  }
  for (; i < count && Lanes::Byte(bytes[i]); ++i) {
    feeds += bytes[i] == 10;
  }
  return {i, feeds};
}

// A run of Lanes with no count of line feeds: the bytes of a token.
template <typename Lanes>
int RunSse2(const uint8_t* bytes, int count) {
  int i = 0;
  if (count >= 16) {
    const uint32_t first =
        static_cast<uint32_t>(_mm_movemask_epi8(Lanes::InRun16(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)))));
    if (first != 0xFFFF) {
      return __builtin_ctz(~first);
    }
    i = 16;
  }
  for (; i + 64 <= count; i += 64) {
    const auto* at = reinterpret_cast<const __m128i*>(bytes + i);
    const __m128i all =
        _mm_and_si128(_mm_and_si128(Lanes::InRun16(_mm_loadu_si128(at)),
                                    Lanes::InRun16(_mm_loadu_si128(at + 1))),
                      _mm_and_si128(Lanes::InRun16(_mm_loadu_si128(at + 2)),
                                    Lanes::InRun16(_mm_loadu_si128(at + 3))));
    if (_mm_movemask_epi8(all) != 0xFFFF) {
      break;
    }
  }
  for (; i + 16 <= count; i += 16) {
    const uint32_t mask =
        static_cast<uint32_t>(_mm_movemask_epi8(Lanes::InRun16(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i)))));
    if (mask != 0xFFFF) {
      return i + __builtin_ctz(~mask);
    }
  }
  while (i < count && Lanes::Byte(bytes[i])) {
    ++i;
  }
  return i;
}

template <typename Lanes>
[[gnu::target("avx2")]] uint32_t RunMask32(const uint8_t* at) {
  return static_cast<uint32_t>(_mm256_movemask_epi8(Lanes::InRun32(
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)))));
}

template <typename Lanes>
[[gnu::target("avx2")]] int RunAvx2(const uint8_t* bytes, int count) {
  int i = 0;
  if (count >= 32) {
    const uint32_t first = RunMask32<Lanes>(bytes);
    if (first != 0xFFFFFFFFu) {
      return __builtin_ctz(~first);
    }
    i = 32;
  }
  for (; i + 128 <= count; i += 128) {
    const auto* at = reinterpret_cast<const __m256i*>(bytes + i);
    const __m256i all = _mm256_and_si256(
        _mm256_and_si256(Lanes::InRun32(_mm256_loadu_si256(at)),
                         Lanes::InRun32(_mm256_loadu_si256(at + 1))),
        _mm256_and_si256(Lanes::InRun32(_mm256_loadu_si256(at + 2)),
                         Lanes::InRun32(_mm256_loadu_si256(at + 3))));
    if (static_cast<uint32_t>(_mm256_movemask_epi8(all)) != 0xFFFFFFFFu) {
      break;
    }
  }
  for (; i + 32 <= count; i += 32) {
    const uint32_t mask = RunMask32<Lanes>(bytes + i);
    if (mask != 0xFFFFFFFFu) {
      return i + __builtin_ctz(~mask);
    }
  }
  while (i < count && Lanes::Byte(bytes[i])) {
    ++i;
  }
  return i;
}

// The line feeds in bytes[0..count): each subtracts one (-1 is 0xFF) from
// its lane's byte counter, summed into the total before a lane can wrap.
inline int LineFeedsSse2(const uint8_t* bytes, int count) {
  int feeds = 0;
  int i = 0;
  const __m128i lineFeed = _mm_set1_epi8(10);
  while (i + 16 <= count) {
    __m128i lanes = _mm_setzero_si128();
    for (int round = 0; round < 255 && i + 16 <= count; ++round, i += 16) {
      const __m128i v =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
      lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(v, lineFeed));
    }
    feeds += SumLanes16(lanes);
  }
  for (; i < count; ++i) {
    feeds += bytes[i] == 10;
  }
  return feeds;
}

}  // namespace intcheck
#line 17 "intcheck/platform/scan-auto.cc"
#endif

namespace intcheck {

#if defined(__AVX2__)

SeparatorRun ScanBlanks(const uint8_t* bytes, int count) {
  return SeparatorsAvx2<BlankLanes>(bytes, count);
}

SeparatorRun ScanWhitespace(const uint8_t* bytes, int count) {
  return SeparatorsAvx2<WhitespaceLanes>(bytes, count);
}

int ScanTokenBytes(const uint8_t* bytes, int count) {
  return RunAvx2<TokenLanes>(bytes, count);
}

int CountLineFeeds(const uint8_t* bytes, int count) {
  return LineFeedsSse2(bytes, count);
}

#elif defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))

namespace {

// Whether both the processor and the operating system (which must save the
// YMM registers) support AVX2.
bool HasAvx2() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX)) {
    return false;
  }
  unsigned low = 0, high = 0;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  if ((low & 6) != 6) {
    return false;
  }
  return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_AVX2);
}

// Asked on the first long scan only: a check of a few bytes never pays for
// cpuid, which is slow under a hypervisor.
enum WidthKnown : uint8_t { WidthUnknown, WidthSse2, WidthAvx2 };
WidthKnown width = WidthUnknown;

// Whether a scan of count bytes takes AVX2.
bool WideScan(int count) {
  if (count < 128) {
    return false;
  }
  if (width == WidthUnknown) {
    width = HasAvx2() ? WidthAvx2 : WidthSse2;
  }
  return width == WidthAvx2;
}

}  // namespace

SeparatorRun ScanBlanks(const uint8_t* bytes, int count) {
  return WideScan(count) ? SeparatorsAvx2<BlankLanes>(bytes, count)
                         : SeparatorsSse2<BlankLanes>(bytes, count);
}

SeparatorRun ScanWhitespace(const uint8_t* bytes, int count) {
  return WideScan(count) ? SeparatorsAvx2<WhitespaceLanes>(bytes, count)
                         : SeparatorsSse2<WhitespaceLanes>(bytes, count);
}

int ScanTokenBytes(const uint8_t* bytes, int count) {
  return WideScan(count) ? RunAvx2<TokenLanes>(bytes, count)
                         : RunSse2<TokenLanes>(bytes, count);
}

int CountLineFeeds(const uint8_t* bytes, int count) {
  return LineFeedsSse2(bytes, count);
}

#else

SeparatorRun ScanBlanks(const uint8_t* bytes, int count) {
  return ScanBlanksByWords(bytes, count);
}

SeparatorRun ScanWhitespace(const uint8_t* bytes, int count) {
  return ScanWhitespaceByWords(bytes, count);
}

int ScanTokenBytes(const uint8_t* bytes, int count) {
  return ScanTokenBytesByWords(bytes, count);
}

int CountLineFeeds(const uint8_t* bytes, int count) {
  return CountLineFeedsByWords(bytes, count);
}

#endif

}  // namespace intcheck
#line 1 "intcheck/library/bounds.cc"
#line 1 "intcheck/library/bounds.h"


// The bounds a validator of data checked, noted value by value when the call
// asks for a constraints file (--constraints_file PATH), so that a jury sees
// which bounds its data reaches. The file has a line for each named bound,
// in the order of its first value:
//   NAME LOWEST HIGHEST LOW HIGH
// the lowest and highest value read, then the bound's range, each as the
// data or the validator writes it, one space apart. A name read with other
// bounds later keeps its first ones.

#include <cstdint>



namespace intcheck {

// The path of the constraints file; empty when none was asked for.
extern const char* constraintsPath;

inline bool BoundsWanted() { return constraintsPath[0] != '\0'; }

// One named bound and what was read against it: 64-bit integers as
// numbers, values of other kinds (and lengths shown as such) as their texts,
// which the reader that made the record compares.
struct BoundRecord {
  ShortText name;
  bool integer;
  int64_t lowestValue;
  int64_t highestValue;
  int64_t lowValue;
  int64_t highValue;
  ShortText lowest;
  ShortText highest;
  ShortText low;
  ShortText high;
};

// The most names a constraints file holds; a further one is a fault of the
// validator that names the limit.
inline constexpr int BoundCapacity = 64;

// The record of a name, found by the name's text; made when it is new,
// which *made then tells, with its name and kind set and the rest for the
// caller to fill.
BoundRecord& FindBoundRecord(const ShortText& name, bool integer, bool* made);

// Notes a 64-bit integer read against [low, high] under name.
void NoteInt64Bound(const ShortText& name, int64_t value, int64_t low,
                    int64_t high);

// Writes the constraints file; empty when it was written, else why not.
ShortText WriteConstraintsFile();

}  // namespace intcheck
#line 2 "intcheck/library/bounds.cc"

#line 1 "intcheck/library/verdict.h"


// Verdicts and the one way a check ends.

#include <cstdint>

#line 1 "intcheck/library/comment.h"


// Comment: a message written once for every convention, the one kind of
// text that every function taking a message takes. It holds UTF-8 and
// becomes the active convention's encoding when the check ends: CP866 in the
// classic result file and console, UTF-8 in the others. A literal is one, and
// Message composes one from texts, numbers and tokens:
//
//   Finish(VerdictWrongAnswer, Message("test ", i, ": expected ", want,
//                                      ", got ", token));

#include <cstdint>
#include <string_view>
#include <type_traits>

#line 1 "intcheck/library/convention.h"


// The calling conventions a checker can serve: how the testing system passes
// the files, how they are opened, where the verdict goes and in which
// language. One is chosen at start-up; the verdict logic is the same in all.

#include <cstdint>

namespace intcheck {

enum Convention : uint8_t {
  // "input output answer [result]": every file also opens for reading and
  // writing; the verdict on the console or in the result file and as the
  // exit code; texts Russian, in code page 866.
  ConventionClassic,
  // A problem package's output validator, "input answer feedback_dir <
  // output": files opened read-only; one line in feedback_dir/judgemessage.txt
  // and on standard error; exit 42 accepted, 43 rejected, 1 judging error.
  ConventionValidator,
  // A CMS checker, "input answer output": files opened read-only; the
  // outcome on standard output, the message on standard error; exit 0, or 1
  // for a fault of the jury or the call.
  ConventionCms,
  // An ejudge checker, "input output correct [info...]": files opened
  // read-only; the message on standard error; exit 0 accepted, 4 format
  // error, 5 wrong answer, 6 checker error.
  ConventionEjudge,
  // A problem package's input validator, "validator [arguments] < input":
  // the input on standard input (inputStream), read as the data judged;
  // the reason on standard error, no file written unless the call asks for
  // --constraints_file; exit 42 valid, 43 invalid, 1 a fault of the
  // validator or of its call.
  ConventionInputValidator,
  // A problem package's answer validator, "validator input [arguments] <
  // answer": the answer on standard input (answerStream) judged, the input
  // file read as the jury's; the rest as the input validator's.
  ConventionAnswerValidator,
  // A validator called as a Unix program, "validator [arguments] < input":
  // as the input validator, but exit 0 valid, 1 invalid, 2 a fault of the
  // validator or of its call.
  ConventionPlainValidator,
};

// The convention a checker is built for, when its build names one with
// INTCHECK_CONVENTION (a Convention enumerator, such as ConventionCms; the
// CMake targets intcheck::cms and the like and the pkg-config modules
// intcheck-cms and the like set it); classic otherwise. StartCheck(argc,
// argv) starts the check in it, so one source serves every convention.
#ifndef INTCHECK_CONVENTION
#define INTCHECK_CONVENTION ConventionClassic
#endif
inline constexpr Convention BuiltConvention = INTCHECK_CONVENTION;

// What a convention decides besides its command line and its way out.
struct ConventionRules {
  bool english;        // texts in English and UTF-8, else Russian in CP866
  bool measuresFiles;  // each file opened again for reading and writing
  bool usesConsole;    // the verdict is shown on the console
  bool partialCredit;  // partial-credit codes are verdicts of their own
  bool scores;         // a check may end with a score
  // Tokens of the problem package format: six whitespace bytes, byte 26 a
  // token's like any other, tokens of any length; else the classic ones.
  bool packageTokens;
  bool hexIntegers;  // ReadNumber takes "$" hexadecimal
};

inline constexpr ConventionRules ConventionTable[] = {
    {false, true, true, true, false, false, true},   // ConventionClassic
    {true, false, false, false, true, true, false},  // ConventionValidator
    {true, false, false, false, true, true, false},  // ConventionCms
    {true, false, false, false, true, true, false},  // ConventionEjudge
    {true, false, false, false, false, true,
     false},  // ConventionInputValidator
    {true, false, false, false, false, true,
     false},  // ConventionAnswerValidator
    {true, false, false, false, false, true,
     false},  // ConventionPlainValidator
};

// The convention of the check, set by StartCheck; classic until then.
extern Convention activeConvention;

inline const ConventionRules& ActiveRules() {
  return ConventionTable[activeConvention];
}

}  // namespace intcheck
#line 17 "intcheck/library/comment.h"




namespace intcheck {

namespace comment_detail {
// Reached while a literal is taken, stops the build with a message that
// names it: the literal would not fit a message whole.
void CommentLongerThan255Bytes();
}  // namespace comment_detail

class Comment {
 public:
  // The most UTF-8 bytes a comment holds: 255 characters of any kind. What
  // goes beyond is cut at a character's boundary, and the comment then ends
  // in "..." when the check ends.
  static constexpr int Capacity = 4 * ShortText::Capacity;

  constexpr Comment() = default;

  // A literal, "..." or u8"...", taken implicitly and checked by the
  // compiler for the convention the build names (BuiltConvention): in a
  // classic build a character that CP866 lacks stops the build with a
  // message naming its code point (CodePointOutsideCp866), as Text does; in
  // any build so does a literal longer than the message it makes (255 bytes
  // of CP866 in a classic build, of UTF-8 in the others,
  // CommentLongerThan255Bytes), and so does a byte that is not valid UTF-8.
  // A Comment at namespace scope must be constexpr for clang 14, which
  // otherwise leaves this constructor to run time and fails to link it.
  template <typename Char, int N>
  requires(
      std::is_same_v<Char, char> ||
      std::is_same_v<Char, char8_t>) consteval Comment(const Char (&utf8)[N]) {
    int encoded = 0;
    for (int i = 0; i < N - 1;) {
      int used = 1;
      const int32_t c = DecodeUtf8(utf8 + i, N - 1 - i, &used);
      const bool classic = BuiltConvention == ConventionClassic;
      if (c < 0 ||
          (classic && Cp866FromUnicode(static_cast<char32_t>(c)) < 0)) {
        bytes_[0] =
            short_text_detail::CodePointOutsideCp866[c < 0 ? 0xFFFD : c];
      }
      encoded += classic ? 1 : used;
      if (encoded > ShortText::Capacity) {
        comment_detail::CommentLongerThan255Bytes();
      }
      for (int j = 0; j < used; ++j) {
        bytes_[length_++] = static_cast<char>(utf8[i + j]);
      }
      i += used;
    }
  }

  // Run-time text in UTF-8, such as a name or a literal: a byte that is not
  // valid UTF-8 becomes U+FFFD.
  Comment& Append(std::string_view utf8);
  Comment& Append(const char* utf8) { return Append(std::string_view(utf8)); }
  Comment& Append(const char8_t* utf8) {
    return Append(reinterpret_cast<const char*>(utf8));
  }
  // Another comment, a literal above among them.
  Comment& Append(const Comment& other);
  // A token or a text of the library, whose bytes are in the active
  // convention's encoding: in the classic one each byte is the CP866
  // character it stands for, so that it comes back as the same byte; in the
  // others it is UTF-8, and a byte that is not valid becomes U+FFFD.
  Comment& Append(const ShortText& text);
  // A text that Text(u8"...") made, CP866 in every convention: decoded as
  // CP866 whatever the convention, so that its Cyrillic reads right in each.
  Comment& Append(const Cp866Text& text);
  // One character; a byte above 0x7F, which alone is not UTF-8, becomes
  // U+FFFD.
  Comment& Append(char c);
  // An integer in decimal: "-" when negative, no leading zeros.
  template <typename Integer>
  requires(std::is_integral_v<Integer> && !std::is_same_v<Integer, bool> &&
           !std::is_same_v<Integer, char>) Comment& Append(Integer value) {
    if constexpr (std::is_signed_v<Integer>) {
      return AppendSigned(value);
    } else {
      return AppendUnsigned(value);
    }
  }

  // A number in its decimal form: an integer of any size whole, a Decimal
  // (a Real) as messages show it (DecimalValueText).
  Comment& Append(const LongInteger& value);
  Comment& Append(const Decimal& value);

  // The UTF-8 held, and whether more was appended than it has room for.
  std::string_view Utf8() const {
    return {bytes_, static_cast<size_t>(length_)};
  }
  bool Cut() const { return cut_; }

 private:
  Comment& AppendSigned(int64_t value);
  Comment& AppendUnsigned(uint64_t value);
  // Each byte as the CP866 character it stands for.
  void AppendCp866(const ShortText& text);
  // Appends one character's bytes whole, or marks the comment cut.
  void AppendCharacter(const char* bytes, int count);

  char bytes_[Capacity] = {};
  int length_ = 0;
  bool cut_ = false;
};

// How Message appends a part: what Comment::Append takes. A room above the
// library adds its own overload for its own types (the readers' ValueName),
// found where Message is used.
template <typename Part>
requires requires(Comment& comment, const Part& part) { comment.Append(part); }
void AppendToMessage(Comment& message, const Part& part) {
  message.Append(part);
}

// A comment composed of its parts in order: texts ("..." and u8"..." literals,
// const char* and std::string_view in UTF-8, comments), a character, integers
// of any width and LongInteger in decimal, a Decimal (a Real) as messages
// show it, a token or other ShortText in the active convention's encoding
// and a Text(u8"...") as CP866 (Comment::Append), and what rooms above add,
// such as a value's name. Cut as
// a comment is when longer than its capacity.
template <typename... Parts>
Comment Message(const Parts&... parts) {
  Comment message;
  (AppendToMessage(message, parts), ...);
  return message;
}

// The comment in the active convention's encoding, as Finish shows it: in
// the classic one CP866, where a character that CP866 lacks, U+FFFD among
// them, becomes "?" (as in TextFromUtf8); in the others UTF-8. A comment
// that does not fit 255 bytes, or was cut, ends in "..." after its last
// whole character that fits.
ShortText CommentText(const Comment& comment);

}  // namespace intcheck
#line 8 "intcheck/library/verdict.h"



namespace intcheck {

// The outcome of a check. 3 and 4 are not valid; 6 to 127 and every
// negative code are partial credit, numbered from VerdictPartialBase.
using VerdictCode = int8_t;

inline constexpr VerdictCode VerdictOk = 0;
inline constexpr VerdictCode VerdictWrongAnswer = 1;
inline constexpr VerdictCode VerdictFormatError = 2;
inline constexpr VerdictCode VerdictCheckerError = 5;
inline constexpr VerdictCode VerdictPartialBase = 6;

// The verdict code of partial credit number n: VerdictPartialBase + n where
// that is a partial-credit code (n from -134 to -7 or from 0 to 121);
// otherwise 3, which Finish refuses as an invalid code.
constexpr VerdictCode PartialVerdict(int n) {
  const int code = VerdictPartialBase + n;
  const bool partial =
      (code >= VerdictPartialBase && code <= 127) || (code >= -128 && code < 0);
  return static_cast<VerdictCode>(partial ? code : 3);
}

// A fraction of the test's score, numerator / denominator, from 0 to 1; as
// points of no set maximum (FinishWithPoints), any number from 0 up.
struct Score {
  int64_t numerator;
  int64_t denominator;
};

// The whole path of the result file to write; empty when none was asked for.
// Emptied when the verdict becomes a checker error, which is never written
// to a file.
extern const char* resultPath;

// Ends the check with a verdict: lets it out the way the convention chosen at
// start-up does (the console or the result file, and the exit code, in the
// classic one) and ends the process. An accepted verdict becomes a format
// error when the contestant's output holds more than blanks after what was
// read; partial credit does not, nor a score below full (FinishScored), in
// every convention alike. Codes 3 and 4, and partial credit in a convention
// without it, are checker errors. A result file that cannot be written, or that
// is one of the three files of the check, is a checker error. A check started
// by StartCheck that ends any other way (a return from main, a call of exit)
// ends here as a checker error that says the checker gave no verdict.
//
// The message is a Comment, in the active convention's encoding when it is
// written (CommentText): Finish(VerdictWrongAnswer, "Не то слово"), or
// composed, Finish(VerdictWrongAnswer, Message("line ", n, ": ", token)).
[[noreturn]] void Finish(VerdictCode code, const Comment& comment);
// A code computed as an int would be narrowed without notice: build it with
// PartialVerdict.
void Finish(int code, const Comment& comment) = delete;
// A ShortText's bytes are one convention's encoding (Text(u8"...") is CP866
// in every one), so it is no message: give a literal or Message(...).
void Finish(VerdictCode code, const ShortText& comment) = delete;
void Finish(int code, const ShortText& comment) = delete;

// Finish with a message whose bytes are already in the active convention's
// encoding, as is written out: the library's own phrases and the classic
// program's texts (historically the classic call's Finish).
[[noreturn]] void FinishEncoded(VerdictCode code, const ShortText& comment);
void FinishEncoded(int code, const ShortText& comment) = delete;

// A message for the team, shown with the verdict where the judge shows the
// team one: the problem package format's teammessage.txt (written as
// judgemessage.txt is, its line added after an earlier pass's), and CMS's
// message for the contestant in place of its stock text. ejudge and the
// classic convention show the team nothing: there it is left out, as it is
// from every judging error. Called before Finish; a later call replaces it.
void SetTeamMessage(const Comment& message);

// Ends the check with a score, as Finish ends it with a verdict: the
// fraction score of the test's points (FinishWithScore), or points of no set
// maximum (FinishWithPoints, the problem package format's score.txt). A
// positive score is accepted, a score of 0 a wrong answer. More than blanks
// after what was read of the contestant's output make a whole score (1) and
// any positive points a format error, as they make an acceptance: points
// have no maximum, so none are known to fall short. A fraction below 1
// stands, as partial credit does. A score below 0, above 1 (for a fraction)
// or with a denominator below 1 is a checker error.
// What FinishWithScore and FinishWithPoints call; in the classic convention,
// which has partial-credit codes in place of scores, a checker error.
//
// The score file each judge of the problem package format reads: the
// 2025-09 format reads score_multiplier.txt (FinishWithScore) for a test
// case of a bounded maximum score and score.txt (FinishWithPoints) for one
// without, a judge error the other way round; the legacy format, which
// problemtools judges, reads score.txt alone, so there only
// FinishWithPoints gives a score (a score_multiplier.txt is ignored and the
// test gets its accept_score). BAPCtools reads the 2025-09 files; DOMjudge
// takes its verdict from the exit code alone.
[[noreturn]] void FinishScored(Score score, bool points,
                               const Comment& comment);

// The classic convention has no scores: called in a checker built for it
// (BuiltConvention), these stop the build; started in it otherwise, they end
// the check with a checker error.
template <Convention Built = BuiltConvention>
[[noreturn]] void FinishWithScore(Score score, const Comment& comment) {
  static_assert(Built != ConventionClassic,
                "ScoreInClassicConvention: the classic convention has no "
                "scores; give partial credit with PartialVerdict, or build "
                "the checker for another convention");
  FinishScored(score, false, comment);
}
template <Convention Built = BuiltConvention>
[[noreturn]] void FinishWithPoints(Score points, const Comment& comment) {
  static_assert(Built != ConventionClassic,
                "ScoreInClassicConvention: the classic convention has no "
                "scores; give partial credit with PartialVerdict, or build "
                "the checker for another convention");
  FinishScored(points, true, comment);
}

// Ends a comparison by its order, below, at or above zero as the
// contestant's value is less than, equal to or greater than the jury's:
// accepted when equal, else a wrong answer that says which. The English
// comment also shows both values (given as text, such as Message(value)),
// each cut to a readable length; the Russian one shows neither.
[[noreturn]] void FinishComparison(int order, const Comment& contestant,
                                   const Comment& jury);
// Texts of the library's ShortText (see Finish): give Message(value).
void FinishComparison(int order, const ShortText& contestant,
                      const ShortText& jury) = delete;

}  // namespace intcheck
#line 4 "intcheck/library/bounds.cc"


namespace intcheck {

const char* constraintsPath = "";

namespace {

BoundRecord records[BoundCapacity];
int recordCount = 0;
int lastFound = 0;  // most values in a row are of one name

}  // namespace

BoundRecord& FindBoundRecord(const ShortText& name, bool integer, bool* made) {
  *made = false;
  if (lastFound < recordCount && records[lastFound].name == name) {
    return records[lastFound];
  }
  for (int i = 0; i < recordCount; ++i) {
    if (records[i].name == name) {
      lastFound = i;
      return records[i];
    }
  }
  if (recordCount == BoundCapacity) {
    FinishEncoded(VerdictCheckerError,
                  Text(u8"more than ") + DecimalText(BoundCapacity) +
                      Text(u8" named bounds for the constraints file"));
  }
  *made = true;
  lastFound = recordCount;
  BoundRecord& record = records[recordCount++];
  record = {};
  record.name = name;
  record.integer = integer;
  return record;
}

void NoteInt64Bound(const ShortText& name, int64_t value, int64_t low,
                    int64_t high) {
  bool made = false;
  BoundRecord& record = FindBoundRecord(name, true, &made);
  if (made) {
    record.lowestValue = value;
    record.highestValue = value;
    record.lowValue = low;
    record.highValue = high;
    return;
  }
  record.lowestValue = value < record.lowestValue ? value : record.lowestValue;
  record.highestValue =
      value > record.highestValue ? value : record.highestValue;
}

ShortText WriteConstraintsFile() {
  const FileHandle file = FileCreate(constraintsPath);
  if (file == NoFile || !FileStatusOk()) {
    FileStatusOk();
    return Text(u8"cannot create the constraints file \"") +
           RawText(constraintsPath) + Text(u8"\"");
  }
  for (int i = 0; i < recordCount; ++i) {
    const BoundRecord& record = records[i];
    const ShortText values[4] = {
        record.integer ? DecimalText(record.lowestValue) : record.lowest,
        record.integer ? DecimalText(record.highestValue) : record.highest,
        record.integer ? DecimalText(record.lowValue) : record.low,
        record.integer ? DecimalText(record.highValue) : record.high};
    FileWrite(file, record.name.bytes, record.name.length);
    for (const ShortText& value : values) {
      FileWrite(file, " ", 1);
      FileWrite(file, value.bytes, value.length);
    }
    FileWrite(file, "\n", 1);
  }
  FileClose(file);
  if (!FileStatusOk()) {
    return Text(u8"cannot write the constraints file \"") +
           RawText(constraintsPath) + Text(u8"\"");
  }
  return {};
}

}  // namespace intcheck
#line 1 "intcheck/library/check_stream.cc"
#line 1 "intcheck/library/check_stream.h"


// CheckStream: one of the three files of a check, read one character at a
// time with one character of look-ahead, or a run of bytes at a time. A
// problem met in a stream ends the check by the stream's role: in the
// contestant's output it is the contestant's, in the jury's files it is a
// checker error naming the file.
//
// Tokens follow the convention: in the classic one blanks (BlankChars)
// separate them, byte 26 ends a file's data and a token has at most 255
// bytes; in the others (ConventionRules::packageTokens) whitespace is the
// problem package format's six bytes (WhitespaceChars), every other byte is
// a token's, and a token taken piece by piece may be of any length.

#include <cstdint>

#line 1 "intcheck/library/char_set.h"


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
#line 18 "intcheck/library/check_stream.h"






namespace intcheck {

enum StreamRole : uint8_t { RoleInput, RoleOutput, RoleAnswer };

// As the look-ahead: the stream is at its end. In a file: the data ends here.
inline constexpr uint8_t EndMarker = 26;

struct CheckStream {
  // Bytes fetched from the file at a time. For a long output a quarter of
  // the read calls of 64 KiB, which brings skipping blanks to the speed of
  // reading, while the bytes just copied still sit in the processor's cache.
  // The first fetch takes only FirstFetchSize: most files of a check are a
  // few bytes, and for a large one whose first token is all that is read
  // (the input, the answer) the cost must not grow with its size.
  static constexpr int BufferSize = 256 * 1024;
  static constexpr int FirstFetchSize = 4 * 1024;

  // A run of the stream's bytes that sits in its buffer, as taken by
  // TakeTokenPiece and TakeWhitespacePiece; valid until the stream is read
  // again.
  struct Piece {
    const uint8_t* bytes;
    int length;  // 0: the run is over
  };

  ShortText name;  // the file's name for messages, in their encoding
  StreamRole role;
  uint8_t current;          // the look-ahead, EndMarker at the end
  bool ended;               // the stream is at its end
  bool packageTokens;       // the package format's tokens, set at the open
  FileOpenFault openFault;  // why the open failed, OpenFaultNone if it did not
  const char* path;         // the whole name for file operations
  FileHandle file;
  bool isOpen;
  int64_t size;  // measured at Open where the convention measures; read
                 // by nothing
  int position;  // next unread byte of buffer
  int filled;    // bytes of buffer holding data
  // Where the stream is, for messages such as "line 3, token 7": line is the
  // 1-based line of the look-ahead (the line feeds taken, plus one); tokens
  // counts the tokens begun (ReadToken, ReadNumber, ReadLongInteger and
  // BeginToken), so that while and just after a token is read it is that
  // token's 1-based number. Both are kept as the bytes pass: the scan that
  // skips a run of separators counts its line feeds in the same pass.
  int64_t line;
  int64_t tokens;
  // For columns, kept at each fetch so that a pipe has them too: the bytes
  // of the stream before the buffer, and where the line that was current
  // when the buffer was fetched began, counted the same way.
  int64_t bufferOffset;
  int64_t lineStartBeforeBuffer;
  uint8_t pieceByte;  // a piece of one byte that the buffer no longer holds
  uint8_t buffer[BufferSize];

  // Binds the stream to a file and loads its first character. A contestant's
  // output that is missing, a folder or denied is a format error, one that
  // the system fails to open a checker error; a jury's file that cannot be
  // opened is left at its end with openFault set, for StartCheck to refuse
  // (ReportOpenFault) or, under JuryFilesCheckedWhenRead, for the first read
  // to meet. The classic convention also measures the file
  // (MeasureFileSize); the others only read it.
  void Open(const char* filePath, StreamRole streamRole);

  // Binds the stream to the process's standard input, a file or a pipe, and
  // loads its first character.
  void OpenStandardInput(StreamRole streamRole);

  // Closes the file if it is open.
  void Close();

  // Ends the check for a problem in this stream, by the stream's role: the
  // message as given in the contestant's output, naming the file in a
  // jury's. A problem rejects: code is VerdictWrongAnswer, VerdictFormatError
  // or VerdictCheckerError, and any other (VerdictOk, partial credit) is a
  // checker error that names the slip.
  [[noreturn]] void ReportProblem(VerdictCode code,
                                  const Comment& message) const;
  // A ShortText is no message (see Finish): give a literal or Message(...).
  void ReportProblem(VerdictCode code, const ShortText& message) const = delete;

  // Ends the check with a checker error for a jury's file that could not be
  // opened: its name and why (openFault).
  [[noreturn]] void ReportOpenFault() const;

  // Puts the end marker, or a space, into the look-ahead.
  void SetAtEnd(bool atEnd) {
    ended = atEnd;
    current = atEnd ? EndMarker : ' ';
  }
  bool AtEnd() const { return ended; }

  // Whether a byte separates tokens: a blank, or in the package format's
  // tokens one of its six whitespace bytes.
  bool IsSeparator(uint8_t b) const {
    return packageTokens ? WhitespaceChars.Contains(b) : BlankChars.Contains(b);
  }

  // The look-ahead; asking for it at the end is a checker error unless
  // allowReadPastEnd is set.
  uint8_t PeekChar();

  // Returns the look-ahead and advances by one; at the end it stays there.
  uint8_t TakeChar();

  // Advances while the look-ahead is in the set.
  void SkipOver(const CharSet& set);

  // Skips separators and tells whether the stream is then at its end.
  bool RestIsBlank();

  // Skips separators; true, and the token counted, when a token follows,
  // false at the end. Its bytes are then taken with TakeTokenPiece.
  bool BeginToken();

  // BeginToken, with the usual case in the package format's tokens taken in
  // place: one separator at the look-ahead and a token byte after it in the
  // buffer.
  bool BeginTokenAfterSeparator() {
    if (!packageTokens || AtEnd() || position >= filled ||
        !WhitespaceChars.Contains(current) ||
        WhitespaceChars.Contains(buffer[position])) {
      return BeginToken();
    }
    line += current == '\n';
    current = buffer[position++];
    ++tokens;
    return true;
  }

  // The next run of the token's bytes, as many as the buffer holds at once,
  // the buffer refilled as needed; length 0 once the token is over (the
  // look-ahead a separator or the end). In the classic tokens a byte a
  // piece.
  Piece TakeTokenPiece();

  // The same of the run of separators at the look-ahead: with pieces of two
  // streams, their whitespace runs are compared without a copy.
  Piece TakeWhitespacePiece();

  // The token at the look-ahead as one piece, when it lies whole in the
  // buffer with the byte that ends it; length 0 otherwise, and in the
  // classic tokens. Nothing is taken: the usual short token is looked at in
  // place, with one scan for its end, and then passed or read as pieces.
  Piece BufferedToken() const {
    if (!packageTokens || AtEnd() || WhitespaceChars.Contains(current) ||
        !LookAheadBuffered()) {
      return {nullptr, 0};
    }
    const int count = ScanTokenBytes(buffer + position, filled - position);
    if (position + count >= filled) {
      return {nullptr, 0};
    }
    return {buffer + position - 1, count + 1};
  }

  // Passes the token that BufferedToken gave: the look-ahead is then the
  // byte that ends it. A token holds no line feed, so the line stays.
  void PassBufferedToken(const Piece& token) {
    position += token.length - 1;
    Advance();
  }

  // Passes, in this stream and in other at once, the longest run of bytes
  // that both hold the same from their look-aheads on, as far as their
  // buffers hold them, cut after its last separator: whole tokens and the
  // separators between them, equal under any comparison of tokens, at the
  // speed of comparing memory. Lines and tokens are counted in both, as
  // though the byte before the look-ahead were a separator, so it is called
  // where no token is begun. False, and nothing passed, when the run is
  // shorter than 64 bytes or holds no separator (or in the classic tokens).
  bool PassSameAs(CheckStream& other);

  // As ReportProblem, with its rule on codes, for a problem of the token
  // just read; in the English
  // conventions the message tells where it is: "(line 2, token 1)" in the
  // contestant's output, "(line 2, token 1 of NAME)" in a jury's file.
  [[noreturn]] void ReportTokenProblem(VerdictCode code,
                                       const Comment& message) const;
  void ReportTokenProblem(VerdictCode code,
                          const ShortText& message) const = delete;

  // The two above with a message whose bytes are already in the active
  // convention's encoding, as FinishEncoded takes: the library's own.
  [[noreturn]] void ReportEncodedProblem(VerdictCode code,
                                         const ShortText& message) const;
  [[noreturn]] void ReportEncodedTokenProblem(VerdictCode code,
                                              const ShortText& message) const;

  // The place of the look-ahead among the stream's bytes, from 0; at the
  // end, the count of bytes read.
  int64_t LookAheadOffset() const {
    return bufferOffset + (AtEnd() ? filled : position - 1);
  }

  // Where the look-ahead's line began, by the same count: a line feed before
  // it in the buffer, or else the one noted at the fetch.
  int64_t LineStartOffset() const;

  // The 1-based column, in bytes, of a byte at offset on the look-ahead's
  // line, such as the first of the token just read (a token holds no line
  // feed).
  int64_t ColumnOf(int64_t offset) const {
    return offset - LineStartOffset() + 1;
  }

  // Ends the check for a stream that holds no more token where an integer
  // was expected: "unexpected end of the file", or in the English
  // conventions for a jury's file that could not be opened, the reason.
  [[noreturn]] void ReportNoInteger() const;

  // Skips characters of leading, then gathers characters up to one of
  // terminators or the end, which is left as the look-ahead, and counts a
  // token when any are gathered. The end met before the token is a problem
  // of the stream ("unexpected end of the file, expected a token"), never an
  // empty token; a terminator there gives one. A token of more than 255
  // bytes is a format error (TakeTokenPiece takes longer ones).
  ShortText ReadToken(const CharSet& leading, const CharSet& terminators);

  // Reads one 32-bit integer after separators: decimal, or in the classic
  // convention also "$" hexadecimal ("$FF"), which the others refuse as a
  // problem of the stream that says so.
  int32_t ReadNumber();

  // Reads one decimal integer of any size that fits in a 255-byte token,
  // after separators (ParseLongInteger): the tokens and messages of
  // ReadNumber.
  LongInteger ReadLongInteger();

 private:
  // What every open sets before it reads: the names, the role, an empty
  // buffer at line 1 and the token rules of the active convention.
  void Begin(const char* filePath, const ShortText& shownName,
             StreamRole streamRole);
  void Advance();
  // The end met where a value was expected: a problem of the stream, or for
  // a jury's file that could not be opened, in English, ReportOpenFault.
  [[noreturn]] void ReportEnd(const ShortText& expected) const;
  // Ends the check for a failed read; out of line, so that a read carries no
  // message's texts on the stack.
  [[noreturn, gnu::noinline]] void ReportReadFailure() const;
  // Skips separators and reads the token that must be an integer.
  ShortText ReadIntegerToken();
  // Skips separators, a buffer at a time.
  void SkipBlanks();
  // TakeTokenPiece or TakeWhitespacePiece.
  Piece TakeRun(bool separators);
  // Whether the look-ahead is the byte before position in the buffer.
  bool LookAheadBuffered() const {
    return position > 0 && buffer[position - 1] == current;
  }
  // Moves the look-ahead count bytes on in the buffer, counted as passed.
  void PassBuffered(int count, int64_t lineFeeds, int64_t tokenStarts);
};

// Takes the runs of separators at the look-ahead of two streams together,
// piece by piece, and tells whether they hold the same bytes; at the first
// difference it stops, leaving the rest of both runs unread.
bool SameWhitespace(CheckStream& left, CheckStream& right);

// The length in bytes of a stream's file, through a second open for reading
// and writing; a file that refuses it is a checker error whatever its role.
int64_t MeasureFileSize(const CheckStream& stream);

// When true, the look-ahead at the end is EndMarker instead of a checker
// error. Fixed when the program is built.
inline constexpr bool allowReadPastEnd = false;

extern CheckStream inputStream;
extern CheckStream outputStream;
extern CheckStream answerStream;

}  // namespace intcheck
#line 2 "intcheck/library/check_stream.cc"


#line 1 "intcheck/library/phrases.h"


// The library's own texts, each in the two languages of the conventions:
// Russian in code page 866 for the classic one, English for the others.

#include <cstdint>



namespace intcheck {

enum Phrase : uint8_t {
  PhraseAccepted,  // the verdicts' names
  PhraseWrongAnswer,
  PhraseFormatError,
  PhraseCheckerError,
  PhraseLess,  // the contestant's value, then the jury's
  PhraseGreater,
  PhraseSurplus,
  PhraseInvalidCode,
  PhraseMissingFile,  // the file's name
  PhraseCannotOpen,   // the file's name
  PhraseCannotRead,
  PhraseReadPastEnd,
  PhraseTokenTooLong,
  PhraseNoInteger,
  PhraseNotAnInteger,  // the token
  PhraseInFile,        // a message, then the name of the file it is about
  PhraseStandardInput,
  PhraseNoVerdict,
  // The English conventions' own: a token's place, the line then the
  // token's number; that place, then the file's name;
  PhraseTokenPosition,
  PhrasePositionInFile,
  // a contestant's output that cannot be read, standard input or the file;
  PhraseCannotReadStandardInput,
  PhraseCannotReadFile,  // the file's name
  // a jury's file that could not be opened: its name, then why.
  PhraseCannotOpenBecause,
  PhraseOpenFaultAbsent,
  PhraseOpenFaultNotAFile,
  PhraseOpenFaultDenied,
  PhraseOpenFaultSystem,
  // Whitespace unlike the answer's, where whitespace counts.
  PhraseWhitespaceBefore,
  PhraseWhitespaceAfter,
  PhraseCount,
};

// The head of the classic call's usage text, which ends with a line end of
// the checker's own, shown as one on the console; the rest names the program.
inline constexpr ShortText UsageHead = Text(
    u8"Тестирующая программа должна вызываться со следующими "
    u8"параметрами:\r\n");

// A text of each language, Russian then English, that takes its first and
// second argument where it holds the bytes 1 and 2.
using PhraseForms = ShortText[2];

// The form of the active convention's language with first and second put in
// where it takes them, cut at 255 bytes: the library's phrases and the forms
// of rooms above it.
ShortText Fill(const PhraseForms& forms, const ShortText& first = {},
               const ShortText& second = {});

// The phrase in the language of the active convention, with first and second
// put in where it takes them, cut at 255 bytes.
ShortText Say(Phrase phrase, const ShortText& first = {},
              const ShortText& second = {});

// A value or token as a message shows it: whole in Russian; in English cut
// in the middle to at most 40 characters, so that the line stays readable
// and a long value leaves room for the rest of the message.
ShortText MessageValue(const ShortText& value);

}  // namespace intcheck
#line 5 "intcheck/library/check_stream.cc"



#line 1 "intcheck/text/bytes.h"


// Bytes read as wider words, the same on every processor.

#include <cstdint>

namespace intcheck {

// The eight bytes from bytes on as one word, the first the lowest. Written
// out so that the compiler makes it one load where that is the order.
inline uint64_t LoadLittleEndian(const uint8_t* bytes) {
  return uint64_t{bytes[0]} | uint64_t{bytes[1]} << 8 |
         uint64_t{bytes[2]} << 16 | uint64_t{bytes[3]} << 24 |
         uint64_t{bytes[4]} << 32 | uint64_t{bytes[5]} << 40 |
         uint64_t{bytes[6]} << 48 | uint64_t{bytes[7]} << 56;
}

}  // namespace intcheck
#line 9 "intcheck/library/check_stream.cc"

#include <cstring>

namespace intcheck {

CheckStream inputStream;
CheckStream outputStream;
CheckStream answerStream;

int64_t MeasureFileSize(const CheckStream& stream) {
  const FileHandle file = FileOpenReadWrite(stream.path);
  if (!FileStatusOk()) {
    FinishEncoded(VerdictCheckerError, Say(PhraseCannotOpen, stream.name));
  }
  const int64_t length = FileLength(file);
  FileClose(file);
  FileStatusOk();
  return length;
}

void CheckStream::Begin(const char* filePath, const ShortText& shownName,
                        StreamRole streamRole) {
  path = filePath;
  name = shownName;
  role = streamRole;
  position = 0;
  filled = 0;
  size = 0;
  line = 1;
  tokens = 0;
  bufferOffset = 0;
  lineStartBeforeBuffer = 0;
  packageTokens = ActiveRules().packageTokens;
  openFault = OpenFaultNone;
}

void CheckStream::Open(const char* filePath, StreamRole streamRole) {
  Begin(filePath,
        ActiveRules().english ? RawText(filePath) : TextFromUtf8(filePath),
        streamRole);
  file = FileOpenRead(path);
  if (FileStatusOk()) {
    isOpen = true;
    if (ActiveRules().measuresFiles) {
      size = MeasureFileSize(*this);
    }
    SetAtEnd(false);
    TakeChar();
    return;
  }
  isOpen = false;
  openFault = FileLastOpenFault();
  // A contestant's program can leave no file, a folder or a file nobody may
  // read; any other failure is the host's, and no verdict on the output.
  if (role == RoleOutput && FileLastOpenFault() == OpenFaultSystem) {
    FinishEncoded(VerdictCheckerError, Say(PhraseCannotOpen, name));
  }
  if (role == RoleOutput) {
    ReportEncodedProblem(VerdictFormatError, Say(PhraseMissingFile, name));
  }
  SetAtEnd(true);
}

void CheckStream::OpenStandardInput(StreamRole streamRole) {
  Begin("", Say(PhraseStandardInput), streamRole);
  file = FileStandardInput();
  isOpen = true;
  SetAtEnd(false);
  TakeChar();
}

void CheckStream::Close() {
  if (isOpen) {
    FileClose(file);
  }
  isOpen = false;
}

namespace {

constexpr PhraseForms NotRejectingForms = {
    Text(u8"\x01 получила код \x02, который не отвергает ответ: проблема "
         u8"задаётся кодом VerdictWrongAnswer, VerdictFormatError или "
         u8"VerdictCheckerError"),
    Text(u8"\x01 was given the code \x02, which does not reject: a problem "
         u8"takes VerdictWrongAnswer, VerdictFormatError or "
         u8"VerdictCheckerError")};
constexpr PhraseForms NoTokenForms = {
    Text(u8"Неожиданный конец файла, ожидалось слово"),
    Text(u8"unexpected end of the file, expected a token")};
constexpr PhraseForms HexadecimalForms = {
    Text(u8"Вместо \"\x01\" ожидалось десятичное целое число"),
    Text(u8"expected a decimal integer, found \"\x01\": \"$\" hexadecimal "
         u8"is read in the classic convention only")};

// A problem is a rejection: an accepting or partial code given with one is
// the checker's slip, never a verdict on the output.
void RefuseNotRejecting(VerdictCode code, const char* function) {
  if (code != VerdictWrongAnswer && code != VerdictFormatError &&
      code != VerdictCheckerError) {
    FinishEncoded(
        VerdictCheckerError,
        Fill(NotRejectingForms, RawText(function), DecimalText(code)));
  }
}

// Whether a token is hexadecimal after its sign, as ParseInteger reads "$".
bool IsHexadecimal(const ShortText& token) {
  const int at =
      token.length > 0 && (token.bytes[0] == '-' || token.bytes[0] == '+');
  return at < token.length && token.bytes[at] == '$';
}

}  // namespace

void CheckStream::ReportProblem(VerdictCode code,
                                const Comment& message) const {
  RefuseNotRejecting(code, "ReportProblem");
  ReportEncodedProblem(code, CommentText(message));
}

void CheckStream::ReportEncodedProblem(VerdictCode code,
                                       const ShortText& message) const {
  if (role == RoleOutput) {
    FinishEncoded(code, message);
  }
  FinishEncoded(VerdictCheckerError, Say(PhraseInFile, message, name));
}

namespace {

// A problem of the stream told by a phrase alone, out of line, so that the
// reads on a check's way carry no message's texts on the stack.
[[noreturn, gnu::noinline]] void ReportPhrase(const CheckStream& stream,
                                              VerdictCode code, Phrase phrase) {
  stream.ReportEncodedProblem(code, Say(phrase));
}

}  // namespace

uint8_t CheckStream::PeekChar() {
  if (AtEnd() && !allowReadPastEnd) {
    ReportPhrase(*this, VerdictCheckerError, PhraseReadPastEnd);
  }
  return current;
}

uint8_t CheckStream::TakeChar() {
  const uint8_t c = PeekChar();
  // Once at the end nothing more is read, even when reading past it is
  // allowed: the bytes after a Ctrl-Z are not data. A stream neither open
  // nor at its end was never opened, as before StartCheck.
  if (!AtEnd()) {
    if (!isOpen) {
      ReportPhrase(*this, VerdictCheckerError, PhraseReadPastEnd);
    }
    line += c == '\n';
    Advance();
  }
  return c;
}

void CheckStream::ReportReadFailure() const {
  // The English conventions name the contestant's output too: standard
  // input, or its file.
  if (ActiveRules().english && role == RoleOutput) {
    FinishEncoded(VerdictCheckerError, path[0] == '\0'
                                           ? Say(PhraseCannotReadStandardInput)
                                           : Say(PhraseCannotReadFile, name));
  }
  ReportEncodedProblem(VerdictCheckerError, Say(PhraseCannotRead));
}

void CheckStream::Advance() {
  if (position == filled) {
    // Only the very first fetch finds the buffer empty and unused; a fetch
    // that finds nothing leaves the stream at its end, and none follows.
    const int capacity = filled == 0 ? FirstFetchSize : BufferSize;
    for (int i = filled - 1; i >= 0; --i) {
      if (buffer[i] == '\n') {
        lineStartBeforeBuffer = bufferOffset + i + 1;
        break;
      }
    }
    bufferOffset += filled;
    position = 0;
    filled = FileRead(file, buffer, capacity);
    if (!FileStatusOk()) {
      ReportReadFailure();
    }
    if (filled == 0) {
      SetAtEnd(true);
      return;
    }
  }
  const uint8_t next = buffer[position++];
  if (next == EndMarker && !packageTokens) {
    SetAtEnd(true);
  } else {
    current = next;
  }
}

int64_t CheckStream::LineStartOffset() const {
  const int64_t before = LookAheadOffset() - bufferOffset;
  for (int64_t i = before - 1; i >= 0; --i) {
    if (buffer[i] == '\n') {
      return bufferOffset + i + 1;
    }
  }
  return lineStartBeforeBuffer;
}

void CheckStream::SkipOver(const CharSet& set) {
  while (!AtEnd() && set.Contains(current)) {
    TakeChar();
  }
}

void CheckStream::SkipBlanks() {
  while (!AtEnd() && IsSeparator(current)) {
    // The look-ahead is a separator, so the stream is open: pass those that
    // follow it in the buffer at once, then advance as TakeChar would, onto
    // the byte that ends them (the end marker is one) or the next fetch.
    const SeparatorRun run =
        packageTokens ? ScanWhitespace(buffer + position, filled - position)
                      : ScanBlanks(buffer + position, filled - position);
    line += (current == '\n') + run.lineFeeds;
    position += run.length;
    Advance();
  }
}

bool CheckStream::RestIsBlank() {
  SkipBlanks();
  return AtEnd();
}

ShortText CheckStream::ReadToken(const CharSet& leading,
                                 const CharSet& terminators) {
  SkipOver(leading);
  if (AtEnd()) {
    ReportEnd(Fill(NoTokenForms));
  }
  ShortText token;
  if (!terminators.Contains(current)) {
    ++tokens;
  }
  while (!AtEnd() && !terminators.Contains(current)) {
    if (token.length == ShortText::Capacity) {
      ReportPhrase(*this, VerdictFormatError, PhraseTokenTooLong);
    }
    token.Append(static_cast<char>(TakeChar()));
  }
  return token;
}

bool CheckStream::BeginToken() {
  SkipBlanks();
  if (AtEnd()) {
    return false;
  }
  ++tokens;
  return true;
}

CheckStream::Piece CheckStream::TakeRun(bool separators) {
  if (AtEnd() || IsSeparator(current) != separators) {
    return {nullptr, 0};
  }
  Piece piece = {&pieceByte, 1};
  // Line feeds taken; a token holds none.
  int feeds = current == '\n';
  // The look-ahead is the byte before position when it came from the
  // buffer: the piece starts there and goes on as far as the run does in
  // the buffer. A run that fills the buffer to its end leaves the last byte
  // as the look-ahead, so that the refill waits for the next piece.
  if (packageTokens && position > 0 && buffer[position - 1] == current) {
    const uint8_t* const rest = buffer + position;
    SeparatorRun run = {0, 0};
    if (separators) {
      run = ScanWhitespace(rest, filled - position);
    } else {
      run.length = ScanTokenBytes(rest, filled - position);
    }
    const int count = run.length;
    if (position + count < filled) {
      piece = {rest - 1, count + 1};
      feeds += run.lineFeeds;
      position += count;
      Advance();
    } else if (count > 0) {
      piece = {rest - 1, count};
      feeds += run.lineFeeds - (buffer[filled - 1] == '\n');
      position = filled;
      current = buffer[filled - 1];
    } else {
      pieceByte = current;
      Advance();
    }
  } else {
    pieceByte = current;
    Advance();
  }
  if (separators) {
    line += feeds;
  }
  return piece;
}

namespace {

// The place of the first byte where a and b differ in [0, count), or count:
// whole blocks by memcmp, the differing one narrowed down.
int FirstDifferentByte(const uint8_t* a, const uint8_t* b, int count) {
  int i = 0;
  for (int block = 4096; block >= 8; block /= 8) {
    while (i + block <= count && std::memcmp(a + i, b + i, block) == 0) {
      i += block;
    }
  }
  while (i < count && a[i] == b[i]) {
    ++i;
  }
  return i;
}

// The high bit of each byte of word that is whitespace (9 to 13, or 32).
uint64_t WhitespaceHighBits(uint64_t word) {
  constexpr uint64_t EachByte = 0x0101010101010101u;
  constexpr uint64_t EachLow7 = EachByte * 0x7F;
  constexpr uint64_t EachHigh = EachByte * 0x80;
  const uint64_t low = word & EachLow7;
  // Each sum stays below 0x100 in its byte: its high bit tells b >= 9 and
  // b >= 14 for a byte below 0x80.
  const uint64_t atLeast9 = (low + EachByte * (0x80 - 9)) & EachHigh;
  const uint64_t atLeast14 = (low + EachByte * (0x80 - 14)) & EachHigh;
  const uint64_t controls = atLeast9 & ~atLeast14 & ~word & EachHigh;
  const uint64_t x = word ^ (EachByte * ' ');
  const uint64_t spaces = ~(((x & EachLow7) + EachLow7) | x | EachLow7);
  return controls | spaces;
}

// The tokens begun in bytes[0..count), the byte before them taken for a
// separator: each token byte that follows a separator. Eight bytes at a
// time.
int64_t CountTokenStarts(const uint8_t* bytes, int count) {
  constexpr uint64_t EachByte = 0x0101010101010101u;
  constexpr uint64_t EachHigh = EachByte * 0x80;
  int64_t starts = 0;
  uint64_t previousLast = uint64_t{1} << 63;  // the byte before: whitespace
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const uint64_t whitespace = WhitespaceHighBits(LoadLittleEndian(bytes + i));
    const uint64_t before = (whitespace << 8) | (previousLast >> 56);
    // One bit a byte at most: their sum gathers in the top byte.
    starts += ((((~whitespace & before & EachHigh) >> 7) * EachByte) >> 56);
    previousLast = whitespace & (uint64_t{1} << 63);
  }
  bool afterSeparator = previousLast != 0;
  for (; i < count; ++i) {
    const bool separator = WhitespaceChars.Contains(bytes[i]);
    starts += afterSeparator && !separator;
    afterSeparator = separator;
  }
  return starts;
}

}  // namespace

void CheckStream::PassBuffered(int count, int64_t lineFeeds,
                               int64_t tokenStarts) {
  line += lineFeeds;
  tokens += tokenStarts;
  // The look-ahead is buffer[position - 1]: the new one is count bytes on,
  // or the next fetch when those end the buffer.
  position += count - 1;
  Advance();
}

constexpr int ShortestSameRun = 64;

bool CheckStream::PassSameAs(CheckStream& other) {
  if (!packageTokens || !other.packageTokens || AtEnd() || other.AtEnd() ||
      !LookAheadBuffered() || !other.LookAheadBuffered()) {
    return false;
  }
  const uint8_t* const a = buffer + position - 1;
  const uint8_t* const b = other.buffer + other.position - 1;
  const int available = filled - position + 1;
  const int otherAvailable = other.filled - other.position + 1;
  const int same = FirstDifferentByte(
      a, b, available < otherAvailable ? available : otherAvailable);
  // A short run is not worth it: the caller compares it token by token.
  if (same < ShortestSameRun) {
    return false;
  }
  int count = same;
  while (count > 0 && !WhitespaceChars.Contains(a[count - 1])) {
    --count;
  }
  if (count == 0) {
    return false;
  }
  const int64_t lineFeeds = CountLineFeeds(a, count);
  const int64_t tokenStarts = CountTokenStarts(a, count);
  PassBuffered(count, lineFeeds, tokenStarts);
  other.PassBuffered(count, lineFeeds, tokenStarts);
  return true;
}

CheckStream::Piece CheckStream::TakeTokenPiece() { return TakeRun(false); }

CheckStream::Piece CheckStream::TakeWhitespacePiece() { return TakeRun(true); }

bool SameWhitespace(CheckStream& left, CheckStream& right) {
  CheckStream::Piece a = {nullptr, 0};
  CheckStream::Piece b = {nullptr, 0};
  for (;;) {
    if (a.length == 0) {
      a = left.TakeWhitespacePiece();
    }
    if (b.length == 0) {
      b = right.TakeWhitespacePiece();
    }
    if (a.length == 0 || b.length == 0) {
      return a.length == b.length;
    }
    const int count = a.length < b.length ? a.length : b.length;
    if (std::memcmp(a.bytes, b.bytes, count) != 0) {
      return false;
    }
    a = {a.bytes + count, a.length - count};
    b = {b.bytes + count, b.length - count};
  }
}

void CheckStream::ReportTokenProblem(VerdictCode code,
                                     const Comment& message) const {
  RefuseNotRejecting(code, "ReportTokenProblem");
  ReportEncodedTokenProblem(code, CommentText(message));
}

void CheckStream::ReportEncodedTokenProblem(VerdictCode code,
                                            const ShortText& message) const {
  if (!ActiveRules().english) {
    ReportEncodedProblem(code, message);
  }
  // Each text in static storage, made by a statement of its own: a
  // message on its way takes little stack.
  static ShortText number;
  static ShortText count;
  static ShortText at;
  static ShortText whole;
  number = CountText(line);
  count = CountText(tokens);
  at = Say(PhraseTokenPosition, number, count);
  if (role != RoleOutput) {
    at = Say(PhrasePositionInFile, at, name);
    code = VerdictCheckerError;
  }
  whole = Say(PhraseInFile, message, at);
  FinishEncoded(code, whole);
}

void CheckStream::ReportOpenFault() const {
  const Phrase reasons[] = {PhraseOpenFaultSystem, PhraseOpenFaultAbsent,
                            PhraseOpenFaultNotAFile, PhraseOpenFaultDenied,
                            PhraseOpenFaultSystem};
  FinishEncoded(VerdictCheckerError,
                Say(PhraseCannotOpenBecause, name, Say(reasons[openFault])));
}

void CheckStream::ReportEnd(const ShortText& expected) const {
  if (ActiveRules().english && !isOpen && openFault != OpenFaultNone) {
    ReportOpenFault();
  }
  ReportEncodedProblem(VerdictFormatError, expected);
}

void CheckStream::ReportNoInteger() const { ReportEnd(Say(PhraseNoInteger)); }

ShortText CheckStream::ReadIntegerToken() {
  SkipBlanks();
  if (AtEnd()) {
    ReportNoInteger();
  }
  return ReadToken(NoChars, packageTokens ? WhitespaceChars : BlankChars);
}

namespace {

// Out of line, as the other messages of the reads: a read on a check's way
// carries no message's texts on the stack.
[[noreturn, gnu::noinline]] void ReportNotAnInteger(const CheckStream& stream,
                                                    const ShortText& token) {
  stream.ReportEncodedTokenProblem(
      VerdictFormatError, Say(PhraseNotAnInteger, MessageValue(token)));
}

[[noreturn, gnu::noinline]] void ReportHexadecimal(const CheckStream& stream,
                                                   const ShortText& token) {
  stream.ReportEncodedTokenProblem(VerdictFormatError,
                                   Fill(HexadecimalForms, MessageValue(token)));
}

}  // namespace

int32_t CheckStream::ReadNumber() {
  const ShortText token = ReadIntegerToken();
  if (!ActiveRules().hexIntegers && IsHexadecimal(token)) {
    ReportHexadecimal(*this, token);
  }
  int32_t value = 0;
  if (!ParseInteger(token, &value)) {
    ReportNotAnInteger(*this, token);
  }
  return value;
}

LongInteger CheckStream::ReadLongInteger() {
  const ShortText token = ReadIntegerToken();
  LongInteger value;
  if (!ParseLongInteger(token, &value)) {
    ReportNotAnInteger(*this, token);
  }
  return value;
}

}  // namespace intcheck
#line 1 "intcheck/library/command_line.cc"
#line 1 "intcheck/library/command_line.h"


// The checking library's start-up.

#include <cstdint>



namespace intcheck {

// When a jury's file, the input or the answer, that cannot be opened ends
// the check.
enum JuryFileCheck : uint8_t {
  // In StartCheck, whatever the checker reads first: a checker error that
  // names the file and says why ("cannot open the file answer: no such
  // file, or a loop of links"). The jury's files open before the output.
  JuryFilesCheckedAtStart,
  // Only where the checker reads it: the file is then at its end, and the
  // read's own problem says so. The classic program intcheck keeps this
  // rule: it never reads the input, and judges a malformed output before it
  // reads the answer.
  JuryFilesCheckedWhenRead,
};

// Starts a checker, first of all in its main: the platform, the console
// where the convention shows verdicts there, then the command line
// (BindCommandLine). Reading a stream or ending the check before it is a
// checker error that says so; so is a check that ends after it any way but
// Finish (a return from main, a call of exit), a second StartCheck, an
// exception that nothing caught (with its what()) and a call of abort. Under
// CMS the setter's own standard error is silenced (FileSilenceStandardError),
// so that its first line stays the contestant's message.
void StartCheck(int argc, char** argv, Convention convention,
                JuryFileCheck juryFiles = JuryFilesCheckedAtStart);

// Starts a checker in the convention it is built for (BuiltConvention), so
// that the build, not the source, chooses it. Classic and ejudge take the
// same arguments: only the build tells them apart.
inline void StartCheck(int argc, char** argv) {
  StartCheck(argc, argv, BuiltConvention);
}

// Checks the command line of the active convention and opens the three
// streams, the jury's files first under JuryFilesCheckedAtStart. Classic:
// input, output and answer file, and optionally the result file (sets
// resultPath), opened in that order under JuryFilesCheckedWhenRead. Validator:
// input, answer and feedback folder (judgemessage.txt is created there first),
// the output on standard input, then the flags after the folder (BindFlags).
// CMS: input, answer and output. Ejudge: input, output and answer, and whatever
// ejudge adds after them, which is ignored; without the answer (a problem
// without use_corr) a checker error that names use_corr. Input and plain
// validators: the arguments (BindValidatorArguments), the data on standard
// input as inputStream. Answer validator: the input file, then the
// arguments, the answer on standard input as answerStream. A wrong number of
// parameters ends the check with a checker error that says so. Part of
// StartCheck.
void BindCommandLine();

// Whether StartCheck has started the platform and the console.
bool CheckStarted();

}  // namespace intcheck
#line 2 "intcheck/library/command_line.cc"


#line 1 "intcheck/library/flags.h"


// The flags a checker takes: in the problem package format, the arguments
// after the feedback folder (from validator_flags, output_validator_flags or
// output_validator_args); for a validator of data, its arguments (from
// input_validator_args or answer_validator_args, then a test case's args).
// A checker declares them before StartCheck; the command line then binds
// them. The other conventions take no flags: there none is ever given.

namespace intcheck {

// One flag a checker takes: its name, and whether the next argument is its
// value ("float_tolerance 1e-6") or it stands alone ("case_sensitive").
struct Flag {
  const char* name;
  bool takesValue;
};

// The most flags a checker may declare.
inline constexpr int FlagCapacity = 32;

// The two flags BAPCtools gives every output validator when it checks the
// answer files, always accepted, as flags without a value: a checker may ask
// for them, and may ignore them.
inline constexpr char FlagCaseSensitive[] = "case_sensitive";
inline constexpr char FlagSpaceChangeSensitive[] = "space_change_sensitive";

// Declares the flags the checker takes besides the two above; called before
// StartCheck, at most once. The array must outlive the check. A declaration
// that breaks these rules, holds more than FlagCapacity flags, a flag without
// a name or a name twice (either of the two above included) is a checker
// error, reported when the flags are bound or first asked for.
void DeclareFlags(const Flag* flags, int count);
template <int N>
void DeclareFlags(const Flag (&flags)[N]) {
  DeclareFlags(flags, N);
}

// Whether the flag was given. Asking for a flag that was not declared, or
// before StartCheck, is a checker error.
bool FlagGiven(const char* name);

// The value given with a flag that takes one, as given; nullptr when the flag
// was not given. Asking for the value of a flag declared without one is a
// checker error.
const char* FlagValue(const char* name);

// Binds a validator of data's parameters from number first on, in the
// forms juries write: "name", "--name", and for a flag with a value
// "name=value", "--name=value", "name value" or "--name value"; an empty one
// is skipped. "--constraints_file PATH" (or "=PATH") is the library's own:
// it sets constraintsPath (bounds.h). An undeclared flag, a value given to
// a flag without one, a flag with a value given twice or one without its
// value is a fault of the call that names it. Part of StartCheck in those
// conventions.
void BindValidatorArguments(int first);

// Binds the process's parameters from number first on as flags: an empty
// one is skipped (a flags setting split on single spaces gives one for a
// double space), and so is one between a flag and its value; a flag without
// a value given twice counts once. An undeclared flag, a flag with a value
// given twice or one without its value at the end is a checker error that
// names it. Part of StartCheck in the package format's convention.
void BindFlags(int first);

}  // namespace intcheck
#line 5 "intcheck/library/command_line.cc"
#line 1 "intcheck/library/outlet.h"


// The ways a verdict leaves the check, one a convention; Finish decides the
// verdict and hands it to the active convention's outlet. Internal to the
// library.





namespace intcheck {

// A verdict as Finish has decided it: a code of 0, 1, 2 or 5, or partial
// credit where the convention has it.
struct FinalVerdict {
  VerdictCode code;
  ShortText comment;
  bool surplus;  // an accepted value followed by more than blanks
  // The check ended with a score: code is VerdictOk, or VerdictWrongAnswer
  // for a score of 0. A fraction of the test's score from 0 to 1, or, when
  // scorePoints is set, a number of points of no set maximum (the package
  // format's score.txt).
  bool scored;
  bool scorePoints;
  Score score;
  const ShortText* teamMessage;  // SetTeamMessage's, nullptr when none
};

// A prefix, the verdict's name, then ": " and the comment when there is
// one, ended by a line feed, all made safe UTF-8.
struct MessageLine {
  char bytes[3 * (3 * ShortText::Capacity) + 3];
  int count = 0;

  void Compose(const ShortText& prefix, const ShortText& name,
               const ShortText& comment) {
    count = 0;
    Add(prefix);
    Add(name);
    if (comment.length > 0) {
      Add(Text(u8": "));
      Add(comment);
    }
    bytes[count++] = '\n';
  }

  void Add(const ShortText& text) {
    count += EncodeSafeUtf8(text.bytes, text.length, bytes + count);
  }
};

// The line an outlet writes, 2.3 KB: static, so that a check ends on a
// small stack. Each Compose replaces the last.
extern MessageLine messageLine;

// The console or the result file, and the exit code.
[[noreturn]] void FinishClassic(const FinalVerdict& verdict);

// judgemessage.txt in the feedback folder, once that is ready (its line
// added after an earlier pass's), teammessage.txt when the checker gave a
// team message, and a score file for a score between the plain verdicts,
// each written whole at the end and never through a link or over a file of
// the check; standard error for a person at a terminal, and always for a
// judging error; exit 42, 43 or 1.
[[noreturn]] void FinishValidator(const FinalVerdict& verdict);

// The outcome on standard output; on standard error the message for the
// contestant (the team message, or CMS's stock text), then "ADMIN_MESSAGE: "
// and the verdict's line; exit 0, or 1 for a checker error, whose line alone
// goes to standard error.
[[noreturn]] void FinishCms(const FinalVerdict& verdict);

// The message on standard error; exit 0 accepted, 4 format error, 5 wrong
// answer, 6 checker error. Under EJUDGE_SCORING_CHECKER the points on
// standard output as well.
[[noreturn]] void FinishEjudge(const FinalVerdict& verdict);

// Whether Finish has begun to end the check: after that a new StartCheck
// is no slip, where the process goes on (the fuzz targets' stand-in of the
// platform ends a check by returning to the fuzzer).
bool CheckEnding();

// The validators of data: the judged stream must be at its very end for a
// valid verdict; the constraints file when asked for; the line on standard
// error unless valid without a comment; exit 42, 43 or 1 (input and answer
// validators) or 0, 1 or 2 (plain).
[[noreturn]] void FinishDataValidator(const FinalVerdict& verdict);

// What StartCheck has the process do when it ends without Finish: a
// checker error that says no verdict was given.
void FinishWithoutVerdict();

// Makes the feedback folder named by its whole path ready before any
// verdict: notes which files the input and answer paths and standard input
// are, refuses a judgemessage.txt there that is a link or one of them, and
// creates the temporary file the message is written to. A missing folder,
// or one that refuses the file, is a checker error that says why.
void OpenFeedbackFolder(const char* folder, const char* inputPath,
                        const char* answerPath);

// A score's number as a decimal with a point and at least one digit after
// it: exact when it has at most 15 significant digits, else rounded half up
// to 15 of them (an integer part of more digits kept whole, rounded to the
// unit). numerator >= 0, denominator > 0.
ShortText DecimalScore(int64_t numerator, int64_t denominator);

}  // namespace intcheck
#line 6 "intcheck/library/command_line.cc"

#line 1 "intcheck/library/uncaught.h"


// The setter's faults that end a checker before its verdict: an exception
// that nothing caught and a call of abort (a failed assert among them).
// Internal to the library.

namespace intcheck {

// Has either end the check with a checker error in the active convention's
// way, the exception's what() in the message where it has one. Part of
// StartCheck.
void CatchSetterFaults();

}  // namespace intcheck
#line 8 "intcheck/library/command_line.cc"





namespace intcheck {

Convention activeConvention = ConventionClassic;

namespace {

bool started = false;
JuryFileCheck juryFileCheck = JuryFilesCheckedAtStart;

constexpr PhraseForms StartedTwiceForms = {
    Text(u8"StartCheck вызвана второй раз: проверка уже начата"),
    Text(u8"StartCheck was called a second time: the check has started "
         u8"already")};

// Opens a jury's file; one that cannot be opened ends the check here unless
// the program notices it when read.
void OpenJuryFile(CheckStream& stream, const char* path, StreamRole role) {
  stream.Open(path, role);
  if (juryFileCheck == JuryFilesCheckedAtStart && !stream.isOpen) {
    stream.ReportOpenFault();
  }
}

// The output and the answer from their files: the answer first, so that a
// jury's fault is never told as the contestant's, unless the program
// notices it when read, in the order of the call.
void OpenOutputAndAnswer(const char* outputPath, const char* answerPath) {
  if (juryFileCheck == JuryFilesCheckedAtStart) {
    OpenJuryFile(answerStream, answerPath, RoleAnswer);
    outputStream.Open(outputPath, RoleOutput);
    return;
  }
  outputStream.Open(outputPath, RoleOutput);
  answerStream.Open(answerPath, RoleAnswer);
}

// The program's file name: its path after the last backslash, or in English
// after the last slash or backslash.
ShortText ProgramName() {
  const bool english = ActiveRules().english;
  const char* path = ProcessParameter(0);
  const ShortText whole = english ? RawText(path) : TextFromUtf8(path);
  int start = 0;
  for (int i = 0; i < whole.length; ++i) {
    if (whole.bytes[i] == '\\' || (english && whole.bytes[i] == '/')) {
      start = i + 1;
    }
  }
  ShortText name;
  for (int i = start; i < whole.length; ++i) {
    name.Append(whole.bytes[i]);
  }
  return name;
}

// A parameter count the call does not have, with the call it needs.
[[noreturn]] void WrongCount(const ShortText& parameters) {
  FinishEncoded(VerdictCheckerError, Text(u8"wrong number of parameters: ") +
                                         DecimalText(ProcessParameterCount()) +
                                         Text(u8" given; usage: ") +
                                         MessageValue(ProgramName()) +
                                         parameters);
}

void BindClassic() {
  const int count = ProcessParameterCount();
  if (count != 3 && count != 4) {
    FinishEncoded(VerdictCheckerError,
                  UsageHead + ProgramName() +
                      Text(u8" <input file> <output file> <answer file> "
                           u8"[<result file>]"));
  }
  resultPath = count == 4 ? ProcessParameter(4) : "";
  // Every path is known before the first open: a check that ends at the
  // output's open must still not write its result over the answer.
  inputStream.path = ProcessParameter(1);
  outputStream.path = ProcessParameter(2);
  answerStream.path = ProcessParameter(3);
  OpenJuryFile(inputStream, inputStream.path, RoleInput);
  OpenOutputAndAnswer(outputStream.path, answerStream.path);
}

// The feedback folder is made ready first, so that every later fault of
// the call reaches the judges' message.
void BindValidator() {
  const int count = ProcessParameterCount();
  if (count < 3) {
    WrongCount(
        Text(u8" input_file answer_file feedback_dir < "
             u8"contestant_output"));
  }
  OpenFeedbackFolder(ProcessParameter(3), ProcessParameter(1),
                     ProcessParameter(2));
  BindFlags(4);
  OpenJuryFile(inputStream, ProcessParameter(1), RoleInput);
  OpenJuryFile(answerStream, ProcessParameter(2), RoleAnswer);
  outputStream.OpenStandardInput(RoleOutput);
}

// An empty parameter where the contestant's output belongs is the call's
// fault, not a missing output: nobody could have written that file.
void RefuseEmptyOutput(const char* path) {
  if (path[0] == '\0') {
    FinishEncoded(VerdictCheckerError,
                  Text(u8"the contestant's output is an empty parameter"));
  }
}

void BindCms() {
  if (ProcessParameterCount() != 3) {
    WrongCount(Text(u8" input correct_output contestant_output"));
  }
  OpenJuryFile(inputStream, ProcessParameter(1), RoleInput);
  RefuseEmptyOutput(ProcessParameter(3));
  OpenOutputAndAnswer(ProcessParameter(3), ProcessParameter(2));
}

// ejudge passes the answer only for a problem with use_corr; then perhaps
// an info file and two folders, which this library does not use.
void BindEjudge() {
  if (ProcessParameterCount() < 3) {
    FinishEncoded(
        VerdictCheckerError,
        Text(u8"no correct answer file: ") +
            DecimalText(ProcessParameterCount()) +
            Text(u8" parameters given, and ejudge passes the answer only "
                 u8"when the problem sets use_corr; usage: ") +
            MessageValue(ProgramName()) +
            Text(u8" input output correct [info...]"));
  }
  OpenJuryFile(inputStream, ProcessParameter(1), RoleInput);
  RefuseEmptyOutput(ProcessParameter(2));
  OpenOutputAndAnswer(ProcessParameter(2), ProcessParameter(3));
}

// The validators of data read one stream, the judged one; the others are
// at their end, so that nothing is left over in them.
void BindDataValidator() {
  BindValidatorArguments(1);
  outputStream.SetAtEnd(true);
  answerStream.SetAtEnd(true);
  inputStream.OpenStandardInput(RoleOutput);
}

void BindAnswerValidator() {
  if (ProcessParameterCount() < 1) {
    WrongCount(Text(u8" input_file [arguments] < answer"));
  }
  BindValidatorArguments(2);
  outputStream.SetAtEnd(true);
  OpenJuryFile(inputStream, ProcessParameter(1), RoleInput);
  answerStream.OpenStandardInput(RoleOutput);
}

// One a convention, in the order of Convention.
constexpr void (*const Binders[])() = {
    BindClassic,       BindValidator,       BindCms,          BindEjudge,
    BindDataValidator, BindAnswerValidator, BindDataValidator};

}  // namespace

void StartCheck(int argc, char** argv, Convention convention,
                JuryFileCheck juryFiles) {
  if (started && !CheckEnding()) {
    FinishEncoded(VerdictCheckerError, Fill(StartedTwiceForms));
  }
  ProcessStart(argc, argv);
  activeConvention = convention;
  juryFileCheck = juryFiles;
  if (ActiveRules().usesConsole) {
    ConsoleBind();
  }
  // CMS takes the first line of standard error for the contestant's
  // message: what the setter writes there must not come first.
  if (convention == ConventionCms) {
    FileSilenceStandardError();
  }
  started = true;
  ProcessOnOtherEnd(FinishWithoutVerdict);
  CatchSetterFaults();
  BindCommandLine();
}

bool CheckStarted() { return started; }

void BindCommandLine() { Binders[activeConvention](); }

}  // namespace intcheck
#line 1 "intcheck/library/comment.cc"


namespace intcheck {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// A character's bytes in UTF-8.
struct Encoded {
  char bytes[4];
  int count;
};

Encoded EncodedUtf8(char32_t c) {
  Encoded encoded = {};
  encoded.count = EncodeUtf8(c, encoded.bytes);
  return encoded;
}

// A character held, given as its code point, in the active convention's
// encoding.
Encoded EncodedForConvention(char32_t c, bool english) {
  if (english) {
    return EncodedUtf8(c);
  }
  const int b = Cp866FromUnicode(c);
  return {{b < 0 ? '?' : static_cast<char>(b)}, 1};
}

}  // namespace

void Comment::AppendCharacter(const char* bytes, int count) {
  if (cut_ || length_ + count > Capacity) {
    cut_ = true;
    return;
  }
  for (int i = 0; i < count; ++i) {
    bytes_[length_++] = bytes[i];
  }
}

Comment& Comment::Append(std::string_view utf8) {
  const int count = static_cast<int>(utf8.size());
  for (int i = 0; i < count;) {
    int used = 1;
    const int32_t c = DecodeUtf8(utf8.data() + i, count - i, &used);
    if (c < 0) {
      const Encoded replacement = EncodedUtf8(Replacement);
      AppendCharacter(replacement.bytes, replacement.count);
    } else {
      AppendCharacter(utf8.data() + i, used);
    }
    i += used;
  }
  return *this;
}

Comment& Comment::Append(const Comment& other) {
  Append(other.Utf8());
  cut_ = cut_ || other.cut_;
  return *this;
}

Comment& Comment::Append(const ShortText& text) {
  if (ActiveRules().english) {
    return Append(std::string_view(text.bytes, text.length));
  }
  // In the classic convention the bytes are CP866, as a Text's.
  AppendCp866(text);
  return *this;
}

Comment& Comment::Append(const Cp866Text& text) {
  AppendCp866(text.text);
  return *this;
}

void Comment::AppendCp866(const ShortText& text) {
  for (int i = 0; i < text.length; ++i) {
    const uint8_t b = static_cast<uint8_t>(text.bytes[i]);
    const Encoded encoded = EncodedUtf8(b < 0x80 ? b : Cp866Glyphs[b]);
    AppendCharacter(encoded.bytes, encoded.count);
  }
}

Comment& Comment::Append(char c) { return Append(std::string_view(&c, 1)); }

Comment& Comment::Append(const LongInteger& value) {
  return Append(LongIntegerText(value));
}

Comment& Comment::Append(const Decimal& value) {
  return Append(DecimalValueText(value));
}

Comment& Comment::AppendSigned(int64_t value) {
  if (value < 0) {
    Append('-');
  }
  // The magnitude as unsigned, so that the lowest value has one too.
  const uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(value)
                                       : static_cast<uint64_t>(value);
  return AppendUnsigned(magnitude);
}

Comment& Comment::AppendUnsigned(uint64_t value) {
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) {
    Append(digits[--count]);
  }
  return *this;
}

ShortText CommentText(const Comment& comment) {
  const bool english = ActiveRules().english;
  const std::string_view utf8 = comment.Utf8();
  const int count = static_cast<int>(utf8.size());
  // The held UTF-8 is valid: every character decodes.
  const auto each = [&](auto take) {
    for (int i = 0; i < count;) {
      int used = 1;
      const int32_t c = DecodeUtf8(utf8.data() + i, count - i, &used);
      if (!take(EncodedForConvention(static_cast<char32_t>(c), english))) {
        return;
      }
      i += used;
    }
  };
  int total = 0;
  each([&](const Encoded& encoded) {
    total += encoded.count;
    return true;
  });
  const bool whole = !comment.Cut() && total <= ShortText::Capacity;
  const ShortText marker = Text(u8"...");
  const int room =
      whole ? ShortText::Capacity : ShortText::Capacity - marker.length;
  ShortText text;
  each([&](const Encoded& encoded) {
    if (text.length + encoded.count > room) {
      return false;
    }
    for (int i = 0; i < encoded.count; ++i) {
      text.Append(encoded.bytes[i]);
    }
    return true;
  });
  if (!whole) {
    text.Append(marker);
  }
  return text;
}

}  // namespace intcheck
#line 1 "intcheck/library/data_outlet.cc"
// The way out of the validators of data: the reason on standard error, for
// the jury that reads it, and an exit code for the tool that called.





#line 1 "intcheck/library/strict_stream.h"


// A stream read exactly as it is written, as a validator of data reads its
// input: each separator asked for by name, and every refusal told with the
// line and the column (1-based, in bytes) where it lies, also when the
// stream is a pipe. Whitespace is not skipped here: a space, a tab or a
// carriage return where none is asked for is a refusal.

#include <cstdint>




namespace intcheck {

// A byte as a message names it, as LookAheadShown does.
ShortText ByteShown(uint8_t byte);

// The byte at the look-ahead as a message names it: "a space", "a tab",
// "a line feed", "a carriage return", a printable ASCII byte in quotes
// ("\"x\""), any other as "byte 0x1a"; at the end "the end of the data".
ShortText LookAheadShown(const CheckStream& stream);

// Ends the check for a problem at the byte of the stream at offset
// (CheckStream::LookAheadOffset, or a token's first byte on the look-ahead's
// line), by the stream's role: the message, then "(line 3, column 7)", in a
// jury's file "(line 3, column 7 of NAME)".
[[noreturn]] void FailAt(const CheckStream& stream, int64_t offset,
                         const ShortText& message);

// Takes the look-ahead when it is the byte expected and the next one lies in
// the buffer: the usual case, in place; false otherwise, nothing taken.
inline bool TakeExpected(CheckStream& stream, uint8_t expected) {
  // In the classic tokens a byte 26 ends the data: the stream's own path.
  if (stream.current != expected || stream.AtEnd() ||
      stream.position >= stream.filled || !stream.packageTokens) {
    return false;
  }
  stream.line += expected == '\n';
  stream.current = stream.buffer[stream.position++];
  return true;
}

// ExpectSpace and ExpectNewline but for their usual case.
void ExpectByte(CheckStream& stream, uint8_t expected);

// Takes one space, the byte 32; anything else is refused.
inline void ExpectSpace(CheckStream& stream) {
  if (!TakeExpected(stream, ' ')) {
    ExpectByte(stream, ' ');
  }
}

// Takes one line feed, the byte 10: a carriage return before it is refused.
inline void ExpectNewline(CheckStream& stream) {
  if (!TakeExpected(stream, '\n')) {
    ExpectByte(stream, '\n');
  }
}

// Refuses anything more in the stream, a line feed or a space included.
void ExpectEnd(CheckStream& stream);

}  // namespace intcheck
#line 9 "intcheck/library/data_outlet.cc"



namespace intcheck {

namespace {

// The exit codes of valid, invalid and a fault of the validator or its
// call: the package format's, or a Unix program's.
struct DataExits {
  uint8_t valid;
  uint8_t invalid;
  uint8_t fault;
};

constexpr DataExits PackageExits = {42, 43, 1};
constexpr DataExits PlainExits = {0, 1, 2};

}  // namespace

void FinishDataValidator(const FinalVerdict& verdict) {
  CheckStream& judged = activeConvention == ConventionAnswerValidator
                            ? answerStream
                            : inputStream;
  VerdictCode code = verdict.code;
  ShortText comment = verdict.comment;
  if (code == VerdictOk) {
    // Data is valid only whole: a validator that stops reading early has
    // not seen what follows. Refused here, this ends the check anew.
    ExpectEnd(judged);
  }
  const bool invalid = code == VerdictWrongAnswer || code == VerdictFormatError;
  if (code != VerdictOk && !invalid) {
    code = VerdictCheckerError;
  }
  if (code != VerdictCheckerError && BoundsWanted()) {
    const ShortText failed = WriteConstraintsFile();
    if (failed.length > 0) {
      code = VerdictCheckerError;
      comment = failed;
    }
  }
  const ShortText name = code == VerdictOk ? Text(u8"valid")
                         : code == VerdictCheckerError
                             ? Text(u8"validator error")
                             : Text(u8"invalid");
  if (code != VerdictOk || comment.length > 0) {
    messageLine.Compose({}, name, comment);
    FileWrite(FileStandardError(), messageLine.bytes, messageLine.count);
    FileStatusOk();  // nobody may be reading; the verdict stands
  }
  const DataExits& exits =
      activeConvention == ConventionPlainValidator ? PlainExits : PackageExits;
  ProcessExit(code == VerdictOk             ? exits.valid
              : code == VerdictCheckerError ? exits.fault
                                            : exits.invalid);
}

}  // namespace intcheck
#line 1 "intcheck/library/ejudge_outlet.cc"
// The way out of the ejudge convention: the exit code ejudge reads, one line
// of safe UTF-8 on standard error for the check log that judges read, and
// for a problem with scoring_checker the points on standard output.








namespace intcheck {

namespace {

// The exit code of each verdict code, 0 to 5: ejudge reads 0 as OK, 4 as a
// presentation error, 5 as a wrong answer and 6 as a check failure.
constexpr uint8_t EjudgeExit[] = {0, 5, 4, 6, 6, 6};
constexpr uint8_t EjudgeCheckerError = 6;

// The largest EJUDGE_MAX_SCORE taken: 18 digits, so points always fit.
constexpr int MaxScoreDigits = 18;

// The name of a verdict that is not a checker error.
Phrase NameOf(VerdictCode code) {
  return code == VerdictOk            ? PhraseAccepted
         : code == VerdictWrongAnswer ? PhraseWrongAnswer
                                      : PhraseFormatError;
}

[[noreturn]] void End(uint8_t exitCode, const ShortText& name,
                      const ShortText& comment) {
  messageLine.Compose({}, name, comment);
  FileWrite(FileStandardError(), messageLine.bytes, messageLine.count);
  // Nobody may be reading the log; the verdict stands.
  FileStatusOk();
  ProcessExit(exitCode);
}

[[noreturn]] void Fail(const ShortText& reason) {
  End(EjudgeCheckerError, Say(PhraseCheckerError), reason);
}

// floor(a * b / c) exactly, for a at most c and c above 0: the 128-bit
// product divided bit by bit, so no point is lost to rounding.
uint64_t MultiplyDivide(uint64_t a, uint64_t b, uint64_t c) {
  const uint64_t half = 0xffffffffu;
  const uint64_t lowLow = (a & half) * (b & half);
  const uint64_t lowHigh = (a & half) * (b >> 32);
  const uint64_t highLow = (a >> 32) * (b & half);
  const uint64_t highHigh = (a >> 32) * (b >> 32);
  const uint64_t middle = (lowLow >> 32) + (lowHigh & half) + (highLow & half);
  const uint64_t low = (middle << 32) | (lowLow & half);
  const uint64_t high =
      highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
  uint64_t quotient = 0;
  uint64_t remainder = 0;
  for (int bit = 127; bit >= 0; --bit) {
    const bool carry = (remainder >> 63) != 0;
    const uint64_t next = bit >= 64 ? high >> (bit - 64) : low >> bit;
    remainder = (remainder << 1) | (next & 1);
    quotient <<= 1;
    if (carry || remainder >= c) {
      remainder -= c;
      quotient |= 1;
    }
  }
  return quotient;
}

// EJUDGE_MAX_SCORE: decimal digits alone; false when missing or otherwise.
bool ReadMaxScore(uint64_t* max) {
  const char* text = ProcessEnvironmentVariable("EJUDGE_MAX_SCORE");
  if (text == nullptr || text[0] == '\0') {
    return false;
  }
  *max = 0;
  for (int i = 0; text[i] != '\0'; ++i) {
    if (i == MaxScoreDigits || text[i] < '0' || text[i] > '9') {
      return false;
    }
    *max = *max * 10 + static_cast<uint64_t>(text[i] - '0');
  }
  return true;
}

// The points a scoring checker prints: the whole maximum for an accepted
// verdict, none for a rejected one, and of a score its fraction of the
// maximum or its points, rounded down.
[[noreturn, gnu::noinline]] void FinishScoring(const FinalVerdict& verdict) {
  uint64_t max = 0;
  if (!ReadMaxScore(&max)) {
    Fail(
        Text(u8"EJUDGE_MAX_SCORE is missing or not a whole number of "
             u8"points from 0 up"));
  }
  uint64_t points = verdict.code == VerdictOk ? max : 0;
  if (verdict.scored) {
    const auto numerator = static_cast<uint64_t>(verdict.score.numerator);
    const auto denominator = static_cast<uint64_t>(verdict.score.denominator);
    points = verdict.scorePoints ? numerator / denominator
                                 : MultiplyDivide(numerator, max, denominator);
    if (points > max) {
      Fail(DecimalText(static_cast<int64_t>(points)) +
           Text(u8" points are more than EJUDGE_MAX_SCORE, ") +
           DecimalText(static_cast<int64_t>(max)));
    }
  }
  const ShortText printed =
      DecimalText(static_cast<int64_t>(points)) + Text(u8"\n");
  FileWrite(FileStandardOutput(), printed.bytes, printed.length);
  if (!FileStatusOk()) {
    Fail(Text(u8"cannot write the points to standard output"));
  }
  const ShortText name =
      verdict.scored
          ? Text(u8"score ") + DecimalText(static_cast<int64_t>(points)) +
                Text(u8" of ") + DecimalText(static_cast<int64_t>(max))
          : Say(NameOf(verdict.code));
  End(EjudgeExit[verdict.code], name, verdict.comment);
}

}  // namespace

void FinishEjudge(const FinalVerdict& verdict) {
  const VerdictCode code =
      verdict.code >= 0 && verdict.code <= VerdictCheckerError
          ? verdict.code
          : VerdictCheckerError;
  if (code == VerdictCheckerError) {
    Fail(verdict.comment);
  }
  const char* scoring = ProcessEnvironmentVariable("EJUDGE_SCORING_CHECKER");
  if (scoring != nullptr && scoring[0] != '\0') {
    FinishScoring(verdict);
  }
  if (verdict.scored) {
    Fail(
        Text(u8"the checker gives a score, and the problem is not scored "
             u8"by its checker: EJUDGE_SCORING_CHECKER is not set"));
  }
  End(EjudgeExit[code], Say(NameOf(code)), verdict.comment);
}

}  // namespace intcheck
#line 1 "intcheck/library/information.cc"
#line 1 "intcheck/library/information.h"


// What a program says of itself when asked rather than called to check.

namespace intcheck {

// The project's version. The build reads it from here, so that it is written
// once, in the sources a judge builds too.
inline constexpr char Version[] = "1.1.0";

// Answers "--help" (help, as given) and "--version" (the program's name and
// the project's version), each only as the one argument, on standard output,
// and ends the process with exit 0; otherwise returns and does nothing.
// Called before StartCheck.
void AnswerHelpAndVersion(int argc, char** argv, const char* name,
                          const char* help);

}  // namespace intcheck
#line 2 "intcheck/library/information.cc"




namespace intcheck {

namespace {

bool Same(const char* a, const char* b) {
  int i = 0;
  while (a[i] != '\0' && a[i] == b[i]) {
    ++i;
  }
  return a[i] == b[i];
}

void Write(const char* text) {
  int length = 0;
  while (text[length] != '\0') {
    ++length;
  }
  FileWrite(FileStandardOutput(), text, length);
}

}  // namespace

void AnswerHelpAndVersion(int argc, char** argv, const char* name,
                          const char* help) {
  if (argc != 2 || argv[1] == nullptr) {
    return;
  }
  if (Same(argv[1], "--help")) {
    Write(help);
  } else if (Same(argv[1], "--version")) {
    Write(name);
    Write(" ");
    Write(Version);
    Write("\n");
  } else {
    return;
  }
  ProcessExit(FileStatusOk() ? 0 : 1);
}

}  // namespace intcheck
#line 1 "intcheck/library/flags.cc"









namespace intcheck {

namespace {

constexpr Flag AlwaysAccepted[] = {{FlagCaseSensitive, false},
                                   {FlagSpaceChangeSensitive, false}};
constexpr int AlwaysAcceptedCount = 2;

// What a declaration did wrong; kept until it can be reported, since
// DeclareFlags runs before the check has started.
enum DeclarationFault : uint8_t {
  FaultNone,
  FaultAfterStart,
  FaultTwice,
  FaultTooMany,
  FaultNoName,
  FaultNameTwice,  // faultName is the name
};

const Flag* declared = nullptr;
int declaredCount = 0;
bool declaredOnce = false;
DeclarationFault fault = FaultNone;
const char* faultName = "";

// What the command line gave for each flag: the two always accepted, then
// the declared ones, in their order.
struct Given {
  bool given;
  const char* value;
};
Given givenFlags[AlwaysAcceptedCount + FlagCapacity];

bool SameName(const char* a, const char* b) {
  for (; *a != '\0' && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

// Whether name is the first length bytes of b, and b has no more.
bool SameNameAs(const char* name, const char* b, int length) {
  int i = 0;
  for (; i < length && name[i] != '\0' && name[i] == b[i]; ++i) {
  }
  return i == length && name[i] == '\0';
}

const Flag& FlagAt(int index) {
  return index < AlwaysAcceptedCount ? AlwaysAccepted[index]
                                     : declared[index - AlwaysAcceptedCount];
}

// The index of a flag in givenFlags, or -1 when it is not declared.
int FindFlag(const char* name) {
  for (int i = 0; i < AlwaysAcceptedCount + declaredCount; ++i) {
    if (SameName(FlagAt(i).name, name)) {
      return i;
    }
  }
  return -1;
}

// The same of a name given as its first length bytes.
int FindFlagNamed(const char* name, int length) {
  for (int i = 0; i < AlwaysAcceptedCount + declaredCount; ++i) {
    if (SameNameAs(FlagAt(i).name, name, length)) {
      return i;
    }
  }
  return -1;
}

// A flag's name as a message shows it, in quotes.
ShortText Quoted(const char* name) {
  return Text(u8"\"") + MessageValue(RawText(name)) + Text(u8"\"");
}

// A checker's own fault, in the language of the convention.
[[noreturn]] void CheckerFault(const ShortText& russian,
                               const ShortText& english) {
  FinishEncoded(VerdictCheckerError, ActiveRules().english ? english : russian);
}

// The faults' messages are made out of line, so that the questions about
// flags, asked on a check's way, take little of its stack.
[[noreturn, gnu::noinline]] void ReportFault() {
  switch (fault) {
    case FaultNone:
      break;
    case FaultAfterStart:
      CheckerFault(Text(u8"DeclareFlags вызвана после StartCheck"),
                   Text(u8"DeclareFlags called after StartCheck"));
    case FaultTwice:
      CheckerFault(Text(u8"DeclareFlags вызвана дважды"),
                   Text(u8"DeclareFlags called twice"));
    case FaultTooMany:
      CheckerFault(Text(u8"В DeclareFlags больше ") +
                       DecimalText(FlagCapacity) + Text(u8" флагов"),
                   Text(u8"more than ") + DecimalText(FlagCapacity) +
                       Text(u8" flags declared"));
    case FaultNoName:
      CheckerFault(Text(u8"В DeclareFlags флаг без имени"),
                   Text(u8"a declared flag has no name"));
    case FaultNameTwice:
      CheckerFault(
          Text(u8"Флаг ") + Quoted(faultName) + Text(u8" объявлен дважды"),
          Text(u8"flag ") + Quoted(faultName) + Text(u8" declared twice"));
  }
  FinishEncoded(VerdictCheckerError, ShortText{});
}

void ReportDeclarationFault() {
  if (fault != FaultNone) {
    ReportFault();
  }
}

// A fault of a question about flag name: the flag, then what is wrong, in
// the convention's language.
[[noreturn, gnu::noinline]] void AskedFlagFault(const char* name,
                                                const char8_t* russian,
                                                const char8_t* english) {
  const char* const tail =
      reinterpret_cast<const char*>(ActiveRules().english ? english : russian);
  FinishEncoded(
      VerdictCheckerError,
      (ActiveRules().english ? Text(u8"flag ") : Text(u8"Флаг ")) +
          Quoted(name) +
          (ActiveRules().english ? RawText(tail) : TextFromUtf8(tail)));
}

// The checks of every question about a flag; returns its index.
int AskedFlag(const char* name) {
  if (!CheckStarted()) {
    FinishEncoded(VerdictCheckerError,
                  ShortText{});  // Finish says the check has not started
  }
  ReportDeclarationFault();
  const int index = FindFlag(name);
  if (index < 0) {
    AskedFlagFault(name, u8" не объявлен в DeclareFlags",
                   u8" asked for but not declared");
  }
  return index;
}

// Takes a declaration, or what is wrong with it.
DeclarationFault Declare(const Flag* flags, int count) {
  if (CheckStarted()) {
    return FaultAfterStart;
  }
  if (declaredOnce) {
    return FaultTwice;
  }
  declaredOnce = true;
  if (count < 0 || count > FlagCapacity) {
    return FaultTooMany;
  }
  for (int i = 0; i < count; ++i) {
    if (flags[i].name == nullptr || flags[i].name[0] == '\0') {
      return FaultNoName;
    }
  }
  declared = flags;
  for (declaredCount = 0; declaredCount < count; ++declaredCount) {
    if (FindFlag(flags[declaredCount].name) >= 0) {
      faultName = flags[declaredCount].name;
      declaredCount = 0;
      return FaultNameTwice;
    }
  }
  return FaultNone;
}

// The next parameter from *next on that is not empty, past it; nullptr when
// none is left.
const char* NextArgument(int* next) {
  for (; *next <= ProcessParameterCount(); ++*next) {
    const char* argument = ProcessParameter(*next);
    if (argument[0] != '\0') {
      ++*next;
      return argument;
    }
  }
  return nullptr;
}

}  // namespace

void DeclareFlags(const Flag* flags, int count) {
  const DeclarationFault found = Declare(flags, count);
  if (fault == FaultNone || found == FaultAfterStart) {
    fault = found;
  }
  if (found == FaultAfterStart) {
    ReportDeclarationFault();  // the check has started: at once
  }
}

bool FlagGiven(const char* name) { return givenFlags[AskedFlag(name)].given; }

const char* FlagValue(const char* name) {
  const int index = AskedFlag(name);
  if (!FlagAt(index).takesValue) {
    AskedFlagFault(name, u8" объявлен без значения",
                   u8" is declared without a value");
  }
  return givenFlags[index].value;
}

void BindValidatorArguments(int first) {
  ReportDeclarationFault();
  for (Given& flag : givenFlags) {
    flag = {false, nullptr};
  }
  constexpr char ConstraintsFile[] = "constraints_file";
  int next = first;
  while (const char* argument = NextArgument(&next)) {
    const char* name = argument;
    if (name[0] == '-' && name[1] == '-') {
      name += 2;
    }
    int length = 0;
    while (name[length] != '\0' && name[length] != '=') {
      ++length;
    }
    const char* value = name[length] == '=' ? name + length + 1 : nullptr;
    const bool constraints = SameNameAs(ConstraintsFile, name, length);
    const int index = constraints ? -1 : FindFlagNamed(name, length);
    if (!constraints && index < 0) {
      FinishEncoded(VerdictCheckerError,
                    Text(u8"unknown argument ") + Quoted(argument) +
                        Text(u8": the validator declares no such flag"));
    }
    if (!constraints && !FlagAt(index).takesValue) {
      if (value != nullptr) {
        FinishEncoded(VerdictCheckerError,
                      Text(u8"argument ") + Quoted(argument) +
                          Text(u8": the flag takes no value"));
      }
      givenFlags[index].given = true;
      continue;
    }
    if (value == nullptr) {
      value = NextArgument(&next);
    }
    if (value == nullptr) {
      FinishEncoded(
          VerdictCheckerError,
          Text(u8"argument ") + Quoted(argument) + Text(u8" lacks its value"));
    }
    if (constraints) {
      constraintsPath = value;
      continue;
    }
    if (givenFlags[index].given) {
      FinishEncoded(
          VerdictCheckerError,
          Text(u8"argument ") + Quoted(argument) + Text(u8" given twice"));
    }
    givenFlags[index] = {true, value};
  }
}

void BindFlags(int first) {
  ReportDeclarationFault();
  for (Given& flag : givenFlags) {
    flag = {false, nullptr};
  }
  int next = first;
  while (const char* argument = NextArgument(&next)) {
    const int index = FindFlag(argument);
    if (index < 0) {
      FinishEncoded(
          VerdictCheckerError,
          Text(u8"unknown flag after feedback_dir: ") + Quoted(argument));
    }
    Given& flag = givenFlags[index];
    if (!FlagAt(index).takesValue) {
      flag.given = true;
      continue;
    }
    if (flag.given) {
      FinishEncoded(VerdictCheckerError, Text(u8"flag ") + Quoted(argument) +
                                             Text(u8" given twice"));
    }
    flag = {true, NextArgument(&next)};
    if (flag.value == nullptr) {
      FinishEncoded(VerdictCheckerError, Text(u8"flag ") + Quoted(argument) +
                                             Text(u8" lacks its value"));
    }
  }
}

}  // namespace intcheck
#line 1 "intcheck/library/judge_outlet.cc"
// The ways out of the validator and CMS conventions: one line of safe UTF-8
// for people, and an exit code (and for CMS an outcome) for the judge.







namespace intcheck {

namespace {

// What each verdict code (0 to 5) becomes.
struct JudgeVerdict {
  Phrase name;
  uint8_t validatorExit;
  ShortText cmsOutcome;  // empty: none, a checker failure that exits with 1
  ShortText cmsMessage;  // for the contestant, translated by CMS
};

constexpr JudgeVerdict JudgeVerdicts[] = {
    {PhraseAccepted, 42, Text(u8"1.0"), Text(u8"translate:success")},
    {PhraseWrongAnswer, 43, Text(u8"0.0"), Text(u8"translate:wrong")},
    {PhraseFormatError, 43, Text(u8"0.0"), Text(u8"translate:wrong")},
    {PhraseCheckerError, 1, {}, {}},  // 3 and 4 never reach an outlet
    {PhraseCheckerError, 1, {}, {}},
    {PhraseCheckerError, 1, {}, {}},
};

const JudgeVerdict& JudgeVerdictOf(VerdictCode code) {
  return JudgeVerdicts[code >= 0 && code <= VerdictCheckerError
                           ? code
                           : VerdictCheckerError];
}

constexpr uint8_t JudgingErrorExit = 1;

// A Windows path has at most 32767 UTF-16 units, each at most three bytes of
// UTF-8; a longer folder name cannot be opened anywhere. Room is kept for
// the longest name joined to the folder, a temporary file's.
constexpr int PathCapacity = 3 * 32768;
constexpr int JoinedNameCapacity = 48;

const char* feedbackFolder = "";
int feedbackFolderLength = 0;

// What the files of the check are, noted at start-up before any is read.
struct CheckFile {
  FileIdentity identity;
  ShortText role;
} checkFiles[3];

// A file of the feedback folder, written whole or not at all: its bytes go
// to a temporary file created afresh beside it, which then takes its name
// in one step, or are added in one write to the file of that name that an
// earlier pass left. Two validators in one folder each write their own
// temporary file, named by their process and a count so that names never
// run out; a killed one leaves at most that behind, and none when it was
// asked to end (SIGTERM).
struct FeedbackFile {
  const char* name;
  char path[PathCapacity];
  char temporaryPath[PathCapacity];
  FileHandle temporary = NoFile;
  volatile bool temporaryExists = false;
};

FeedbackFile messageFile = {"judgemessage.txt", {}, {}, NoFile, false};
FeedbackFile teamFile = {"teammessage.txt", {}, {}, NoFile, false};
FeedbackFile scoreFile = {"", {}, {}, NoFile, false};

FeedbackFile* const FeedbackFiles[] = {&messageFile, &teamFile, &scoreFile};

// What a request to end the process does first: its temporary files go.
void RemoveTemporaryFiles() {
  for (FeedbackFile* file : FeedbackFiles) {
    if (file->temporaryExists) {
      FileRemove(file->temporaryPath);
    }
  }
}

// Writes folder/name (name at most JoinedNameCapacity bytes with its NUL)
// into path.
void JoinPath(const char* name, char* path) {
  for (int i = 0; i < feedbackFolderLength; ++i) {
    path[i] = feedbackFolder[i];
  }
  int at = feedbackFolderLength;
  path[at++] = '/';
  for (int i = 0; name[i] != '\0'; ++i) {
    path[at++] = name[i];
  }
  path[at] = '\0';
}

// What the platform says of the last failure, for a message.
ShortText ReasonOf(FileError error) {
  constexpr const char8_t* Reasons[] = {
      u8"the system refused it",
      u8"no such folder",
      u8"not a folder",
      u8"permission denied",
      u8"a read-only file system",
      u8"a folder is in the way",
      u8"the name is taken",
      u8"no space left",
      u8"the file size limit is reached",
      u8"no file descriptors left",
      u8"a name too long for the system",
      u8"an input/output error",
      u8"the system refused it",
  };
  static_assert(sizeof Reasons / sizeof Reasons[0] == FileErrorOther + 1);
  return RawText(reinterpret_cast<const char*>(Reasons[error]));
}

// Why the name of a feedback file must not be written, or empty: a link, or
// anything but a regular file that no file of the check is, is never
// replaced, so a judge's mistake destroys nothing.
ShortText Refusal(const char* path) {
  const FileEntry entry = FileEntryAt(path);
  switch (entry.kind) {
    case EntryAbsent:
      return {};
    case EntryLink:
      return Text(u8"it is a symbolic link");
    case EntryFolder:
      return Text(u8"it is a folder");
    case EntryOther:
      return Text(u8"it is not a regular file");
    case EntryRegular:
      break;
  }
  if (entry.links > 1) {
    return Text(u8"it has more than one name (a hard link)");
  }
  const FileIdentity identity = FileIdentityAt(path);
  for (const CheckFile& check : checkFiles) {
    if (identity.known && check.identity.known &&
        identity.volume == check.identity.volume &&
        identity.index == check.identity.index) {
      return Text(u8"it is ") + check.role;
    }
  }
  return {};
}

ShortText CannotWrite(const char* path, const ShortText& reason) {
  return Text(u8"cannot write ") + RawText(path) + Text(u8": ") + reason;
}

// Appends value in decimal to name at *at.
void AppendNumber(char* name, int* at, uint64_t value) {
  char reversed[20];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) {
    name[(*at)++] = reversed[--count];
  }
}

// Creates the temporary file of file.name exclusively, as
// .NAME.PROCESS.COUNT.tmp: no running process has another's number, so a
// name is taken only by what a killed process of the same number left;
// empty when it was created, else why not.
ShortText Prepare(FeedbackFile& file) {
  JoinPath(file.name, file.path);
  char temporaryName[JoinedNameCapacity];
  for (int attempt = 0; attempt < 1000; ++attempt) {
    int at = 0;
    temporaryName[at++] = '.';
    for (int i = 0; file.name[i] != '\0'; ++i) {
      temporaryName[at++] = file.name[i];
    }
    temporaryName[at++] = '.';
    AppendNumber(temporaryName, &at, ProcessIdentifier() & 0xFFFFFFFF);
    temporaryName[at++] = '.';
    AppendNumber(temporaryName, &at, static_cast<uint64_t>(attempt));
    const char suffix[] = ".tmp";
    for (const char c : suffix) {
      temporaryName[at++] = c;
    }
    JoinPath(temporaryName, file.temporaryPath);
    file.temporary = FileCreateNew(file.temporaryPath);
    if (FileStatusOk()) {
      file.temporaryExists = true;
      return {};
    }
    if (FileLastError() != FileErrorExists) {
      break;
    }
  }
  file.temporary = NoFile;
  return ReasonOf(FileLastError());
}

// Drops a temporary file that will not take its name.
void Discard(FeedbackFile& file) {
  if (file.temporary != NoFile) {
    FileClose(file.temporary);
  }
  if (file.temporaryExists) {
    FileRemove(file.temporaryPath);
  }
  FileStatusOk();
  file.temporary = NoFile;
  file.temporaryExists = false;
}

// Writes bytes to a prepared file and gives it its name, replacing a plain
// file of that name; empty when done, else the reason for a judging error.
ShortText Publish(FeedbackFile& file, const char* bytes, int count) {
  const ShortText refused = Refusal(file.path);
  if (refused.length > 0) {
    Discard(file);
    return CannotWrite(file.path, refused);
  }
  FileWrite(file.temporary, bytes, count);
  FileClose(file.temporary);
  file.temporary = NoFile;
  if (FileStatusOk()) {
    FileReplace(file.temporaryPath, file.path);
    if (FileStatusOk()) {
      file.temporaryExists = false;
      return {};
    }
  }
  const ShortText failed = CannotWrite(file.path, ReasonOf(FileLastError()));
  Discard(file);
  return failed;
}

// Adds bytes to a prepared file's name: the temporary file takes the name
// where none is there, or they go in one write to the end of the plain file
// an earlier pass left (a multi-pass problem's judgemessage.txt is appended
// to), never through a link or into a file of the check. Empty when done,
// else the reason for a judging error.
ShortText AddToFile(FeedbackFile& file, const char* bytes, int count) {
  FileWrite(file.temporary, bytes, count);
  FileClose(file.temporary);
  file.temporary = NoFile;
  if (!FileStatusOk()) {
    const ShortText failed = CannotWrite(file.path, ReasonOf(FileLastError()));
    Discard(file);
    return failed;
  }
  // Another writer may make or remove the name between the steps: each
  // step that finds it changed looks again.
  for (int attempt = 0; attempt < 10; ++attempt) {
    const ShortText refused = Refusal(file.path);
    if (refused.length > 0) {
      Discard(file);
      return CannotWrite(file.path, refused);
    }
    if (FileEntryAt(file.path).kind == EntryAbsent) {
      FileRenameNew(file.temporaryPath, file.path);
      if (FileStatusOk()) {
        file.temporaryExists = false;
        return {};
      }
      if (FileLastError() == FileErrorExists) {
        continue;
      }
      break;
    }
    const FileIdentity named = FileIdentityAt(file.path);
    const FileHandle existing = FileOpenAppend(file.path);
    if (!FileStatusOk()) {
      if (FileLastOpenFault() == OpenFaultAbsent) {
        continue;
      }
      break;
    }
    const FileIdentity opened = FileIdentityOf(existing);
    if (!named.known || !opened.known || named.volume != opened.volume ||
        named.index != opened.index || Refusal(file.path).length > 0) {
      FileClose(existing);
      FileStatusOk();
      continue;
    }
    FileAppendWhole(existing, bytes, count);
    FileClose(existing);
    if (FileStatusOk()) {
      Discard(file);
      return {};
    }
    break;
  }
  const ShortText failed = CannotWrite(file.path, ReasonOf(FileLastError()));
  Discard(file);
  return failed;
}

void WriteToStandardError() {
  FileWrite(FileStandardError(), messageLine.bytes, messageLine.count);
  // Nobody may be reading; the verdict stands.
  FileStatusOk();
}

// What a verdict comes to in both conventions: its score's decimal, and
// whether it is a whole acceptance, a rejection or something between.
struct Judgement {
  VerdictCode code = VerdictCheckerError;
  ShortText name;
  ShortText comment;
  ShortText number;      // the score's decimal when it is scored
  bool partial = false;  // an acceptance with a score file
  bool points = false;
};

// The judgement of the check's end, static as the message line is.
Judgement judged;

// The judgement's name, said out of line: each step of the way out holds
// its texts on the stack only while it runs.
[[gnu::noinline]] void NameJudgement(Phrase phrase) {
  judged.name = Say(phrase);
}

[[gnu::noinline]] void JudgeScore(const FinalVerdict& verdict);

void Judge(const FinalVerdict& verdict) {
  judged.code = verdict.code;
  judged.number.length = 0;
  judged.partial = false;
  judged.points = false;
  NameJudgement(JudgeVerdictOf(verdict.code).name);
  judged.comment = verdict.comment;
  if (verdict.scored && verdict.code != VerdictCheckerError) {
    JudgeScore(verdict);
  }
}

void JudgeScore(const FinalVerdict& verdict) {
  const Score& score = verdict.score;
  if (score.numerator < 0 || score.denominator <= 0 ||
      (!verdict.scorePoints && score.numerator > score.denominator)) {
    judged.code = VerdictCheckerError;
    judged.name = Say(PhraseCheckerError);
    judged.comment = Text(
        u8"the score is not a number from 0 to 1, or "
        u8"points below 0");
    return;
  }
  judged.number = DecimalScore(score.numerator, score.denominator);
  judged.points = verdict.scorePoints;
  // No point and no part of the test is a wrong answer, as Finish decided;
  // the whole test a plain acceptance.
  const bool whole = !judged.points && score.numerator == score.denominator;
  if (score.numerator == 0 || whole) {
    judged.code = whole ? VerdictOk : VerdictWrongAnswer;
    judged.name = Say(JudgeVerdictOf(judged.code).name);
    return;
  }
  judged.code = VerdictOk;
  judged.partial = true;
  judged.name = Say(PhraseAccepted) + Text(u8", score ") + judged.number;
  return;
}

// Turns the judgement into a judging error for reason.
void FailJudgement(const ShortText& reason) {
  judged.code = VerdictCheckerError;
  judged.name = Say(PhraseCheckerError);
  judged.comment = reason;
  judged.partial = false;
}

}  // namespace

MessageLine messageLine;

ShortText DecimalScore(int64_t numerator, int64_t denominator) {
  constexpr int Significant = 15;
  const uint64_t d = static_cast<uint64_t>(denominator);
  uint64_t whole = static_cast<uint64_t>(numerator) / d;
  uint64_t rest = static_cast<uint64_t>(numerator) % d;
  // The integer part's digits, then the fraction's: at most 19 and 18
  // leading zeros and 15 more.
  char digits[64];
  char reversed[20];
  int integerDigits = 0;
  do {
    reversed[integerDigits++] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  int count = 0;
  for (int i = integerDigits - 1; i >= 0; --i) {
    digits[count++] = reversed[i];
  }
  int significant = digits[0] == '0' ? 0 : integerDigits;
  while (rest != 0 && significant < Significant) {
    // rest * 10 may not fit in 64 bits; ten additions of rest < d do.
    uint64_t next = 0;
    int digit = 0;
    for (int i = 0; i < 10; ++i) {
      next += rest;
      if (next >= d) {
        next -= d;
        ++digit;
      }
    }
    rest = next;
    digits[count++] = static_cast<char>('0' + digit);
    if (significant > 0 || digit != 0) {
      ++significant;
    }
  }
  if (rest != 0 && rest >= d - rest) {  // half or more: round up
    int i = count - 1;
    while (i >= 0 && digits[i] == '9') {
      digits[i--] = '0';
    }
    if (i >= 0) {
      ++digits[i];
    } else {
      for (int j = count; j > 0; --j) {
        digits[j] = digits[j - 1];
      }
      digits[0] = '1';
      ++count;
      ++integerDigits;
    }
  }
  while (count > integerDigits + 1 && digits[count - 1] == '0') {
    --count;
  }
  ShortText text;
  for (int i = 0; i < integerDigits; ++i) {
    text.Append(digits[i]);
  }
  text.Append('.');
  for (int i = integerDigits; i < count; ++i) {
    text.Append(digits[i]);
  }
  if (count == integerDigits) {
    text.Append('0');
  }
  return text;
}

void OpenFeedbackFolder(const char* folder, const char* inputPath,
                        const char* answerPath) {
  int length = 0;
  while (folder[length] != '\0') {
    ++length;
  }
  if (length == 0) {
    FinishEncoded(VerdictCheckerError, Text(u8"the feedback folder is an empty "
                                            u8"parameter"));
  }
  if (length > PathCapacity - JoinedNameCapacity - 1) {
    FinishEncoded(VerdictCheckerError,
                  Text(u8"the name of the feedback folder is too long"));
  }
  feedbackFolder = folder;
  feedbackFolderLength = length;
  checkFiles[0] = {FileIdentityAt(inputPath), Text(u8"the input file")};
  checkFiles[1] = {FileIdentityAt(answerPath), Text(u8"the answer file")};
  checkFiles[2] = {FileIdentityOf(FileStandardInput()),
                   Text(u8"the contestant's output on standard input")};
  messageFile.temporary = NoFile;
  ProcessOnEndingRequest(RemoveTemporaryFiles);
  JoinPath(messageFile.name, messageFile.path);
  const ShortText refused = Refusal(messageFile.path);
  if (refused.length > 0) {
    FinishEncoded(VerdictCheckerError, CannotWrite(messageFile.path, refused));
  }
  const ShortText failed = Prepare(messageFile);
  if (failed.length > 0) {
    FinishEncoded(
        VerdictCheckerError,
        Text(u8"cannot create judgemessage.txt in the feedback folder \"") +
            RawText(folder) + Text(u8"\": ") + failed);
  }
}

constexpr ShortText NoText = {};

// The score file of a partial score; out of line, as the other steps of the
// way out, so that each step's texts are on the stack only while it runs.
[[gnu::noinline]] void WriteScoreFile() {
  scoreFile.name = judged.points ? "score.txt" : "score_multiplier.txt";
  ShortText failed = Prepare(scoreFile);
  if (failed.length > 0) {
    failed = CannotWrite(scoreFile.path, failed);
  } else {
    const ShortText line = judged.number + Text(u8"\n");
    failed = Publish(scoreFile, line.bytes, line.length);
  }
  if (failed.length > 0) {
    FailJudgement(failed);
  }
}

// The line of a file the message line is added to; false, and the
// judgement a judging error, when it cannot be. A judging error leaves no
// score: one published goes again.
[[gnu::noinline]] bool AddLine(FeedbackFile& file, bool prepare) {
  static ShortText failed;
  failed.length = 0;
  if (prepare) {
    failed = Prepare(file);
  }
  if (failed.length > 0) {
    failed = CannotWrite(file.path, failed);
  } else {
    failed = AddToFile(file, messageLine.bytes, messageLine.count);
  }
  if (failed.length == 0) {
    return true;
  }
  if (judged.partial) {
    FileRemove(scoreFile.path);
    FileStatusOk();
  }
  FailJudgement(failed);
  return false;
}

void FinishValidator(const FinalVerdict& verdict) {
  Judge(verdict);
  if (judged.partial && messageFile.temporary != NoFile) {
    WriteScoreFile();
  }
  if (verdict.teamMessage != nullptr && messageFile.temporary != NoFile &&
      judged.code != VerdictCheckerError) {
    messageLine.Compose(*verdict.teamMessage, NoText, NoText);
    AddLine(teamFile, true);
  }
  messageLine.Compose(NoText, judged.name, judged.comment);
  if (messageFile.temporary != NoFile && !AddLine(messageFile, false)) {
    messageLine.Compose(NoText, judged.name, judged.comment);
  }
  // DOMjudge appends standard error to judgemessage.txt: a verdict's line
  // goes there only for a person at a terminal, a judging error's always.
  if (judged.code == VerdictCheckerError ||
      FileIsTerminal(FileStandardError())) {
    WriteToStandardError();
  }
  ProcessExit(judged.code == VerdictCheckerError
                  ? JudgingErrorExit
                  : JudgeVerdictOf(judged.code).validatorExit);
}

constexpr ShortText Partial = Text(u8"translate:partial");

void FinishCms(const FinalVerdict& verdict) {
  Judge(verdict);
  if (judged.code != VerdictCheckerError) {
    const JudgeVerdict& plain = JudgeVerdictOf(judged.code);
    const ShortText outcome =
        (judged.number.length > 0 ? judged.number : plain.cmsOutcome) +
        Text(u8"\n");
    FileWrite(FileStandardOutput(), outcome.bytes, outcome.length);
    if (FileStatusOk()) {
      const ShortText& message = verdict.teamMessage != nullptr
                                     ? *verdict.teamMessage
                                 : judged.partial ? Partial
                                                  : plain.cmsMessage;
      messageLine.Compose(message, NoText, NoText);
      WriteToStandardError();
      messageLine.Compose(Text(u8"ADMIN_MESSAGE: "), judged.name,
                          judged.comment);
      WriteToStandardError();
      ProcessExit(0);
    }
    FailJudgement(Text(u8"cannot write the outcome to standard output"));
  }
  messageLine.Compose(NoText, judged.name, judged.comment);
  WriteToStandardError();
  ProcessExit(JudgingErrorExit);
}

}  // namespace intcheck
#line 1 "intcheck/library/phrases.cc"




namespace intcheck {

namespace {

// Where a phrase takes its first and its second argument.
constexpr char FirstSlot = '\x01';
constexpr char SecondSlot = '\x02';

// Russian, then English.
constexpr ShortText Phrases[PhraseCount][2] = {
    {Text(u8"ok"), Text(u8"accepted")},
    {Text(u8"WA Неверный ответ"), Text(u8"wrong answer")},
    {Text(u8"PE Неверный формат вывода"), Text(u8"format error")},
    {Text(u8"ОШИБКА"), Text(u8"judging error")},
    {Text(u8"Меньше, чем у жюри"), Text(u8"\x01 is less than the jury's \x02")},
    {Text(u8"Больше, чем у жюри"),
     Text(u8"\x01 is greater than the jury's \x02")},
    {Text(u8"Лишняя информация в выходном файле"),
     Text(u8"more than blanks after the value")},
    {Text(u8"Неверный код результата проверки"),
     Text(u8"invalid verdict code")},
    {Text(u8"Отсутствует файл \x01"), Text(u8"missing file \x01")},
    {Text(u8"Ошибка открытия файла \x01"), Text(u8"cannot open the file \x01")},
    {Text(u8"Ошибка чтения файла"), Text(u8"cannot read the file")},
    {Text(u8"Чтение после конца файла"),
     Text(u8"read past the end of the file")},
    {Text(u8"Слишком длинная строка во входном файле"),
     Text(u8"a token longer than 255 bytes")},
    {Text(u8"Неожиданный конец файла, ожидалось целое число"),
     Text(u8"unexpected end of the file, expected an integer")},
    {Text(u8"Вместо \"\x01\" ожидалось целое число"),
     Text(u8"expected an integer, found \"\x01\"")},
    {Text(u8"\x01 (\x02)"), Text(u8"\x01 (\x02)")},
    {Text(u8"стандартный ввод"), Text(u8"standard input")},
    {Text(u8"Программа проверки завершилась, не вынеся вердикта"),
     Text(u8"the checker ended without a verdict: it did not call Finish")},
    {Text(u8"строка \x01, слово \x02"), Text(u8"line \x01, token \x02")},
    {Text(u8"\x01, файл \x02"), Text(u8"\x01 of \x02")},
    {Text(u8"Ошибка чтения стандартного ввода"),
     Text(u8"cannot read standard input")},
    {Text(u8"Ошибка чтения файла \x01"), Text(u8"cannot read the file \x01")},
    {Text(u8"Ошибка открытия файла \x01: \x02"),
     Text(u8"cannot open the file \x01: \x02")},
    {Text(u8"файла нет"), Text(u8"no such file, or a loop of links")},
    {Text(u8"это папка"), Text(u8"it is a folder")},
    {Text(u8"нет доступа"), Text(u8"permission denied")},
    {Text(u8"отказ системы"),
     Text(u8"the system refused (no descriptor or memory left, or an I/O "
          u8"error)")},
    {Text(u8"Пробелы перед числом не такие, как у жюри"),
     Text(u8"the whitespace before the value differs from the answer's")},
    {Text(u8"Пробелы после числа не такие, как у жюри"),
     Text(u8"the whitespace after the value differs from the answer's")},
};

}  // namespace

ShortText Fill(const PhraseForms& forms, const ShortText& first,
               const ShortText& second) {
  const ShortText& form = forms[ActiveRules().english ? 1 : 0];
  ShortText text;
  for (int i = 0; i < form.length; ++i) {
    const char c = form.bytes[i];
    if (c == FirstSlot) {
      text.Append(first);
    } else if (c == SecondSlot) {
      text.Append(second);
    } else {
      text.Append(c);
    }
  }
  return text;
}

ShortText Say(Phrase phrase, const ShortText& first, const ShortText& second) {
  return Fill(Phrases[phrase], first, second);
}

ShortText MessageValue(const ShortText& value) {
  return ActiveRules().english ? ElideMiddle(value, 40) : value;
}

}  // namespace intcheck
#line 1 "intcheck/library/strict_stream.cc"






namespace intcheck {

namespace {

constexpr ShortText PlaceForm[2] = {Text(u8"строка \x01, столбец \x02"),
                                    Text(u8"line \x01, column \x02")};
constexpr ShortText PlaceInFileForm[2] = {Text(u8"\x01, файл \x02"),
                                          Text(u8"\x01 of \x02")};
constexpr ShortText ExpectedForm[2] = {Text(u8"ожидался \x01, найден \x02"),
                                       Text(u8"expected \x01, found \x02")};

struct NamedByte {
  uint8_t byte;
  ShortText name[2];
};

constexpr NamedByte NamedBytes[] = {
    {' ', {Text(u8"пробел"), Text(u8"a space")}},
    {'\t', {Text(u8"символ табуляции"), Text(u8"a tab")}},
    {'\n', {Text(u8"перевод строки"), Text(u8"a line feed")}},
    {'\r', {Text(u8"возврат каретки"), Text(u8"a carriage return")}},
};

constexpr ShortText EndShown[2] = {Text(u8"конец данных"),
                                   Text(u8"the end of the data")};
constexpr ShortText ByteForm[2] = {Text(u8"байт 0x\x01"),
                                   Text(u8"byte 0x\x01")};

}  // namespace

ShortText ByteShown(uint8_t byte) {
  for (const NamedByte& named : NamedBytes) {
    if (named.byte == byte) {
      return Fill(named.name);
    }
  }
  if (byte > ' ' && byte < 0x7f) {
    ShortText quoted = RawText("\"");
    quoted.Append(static_cast<char>(byte));
    quoted.Append('"');
    return quoted;
  }
  constexpr char Hex[] = "0123456789abcdef";
  ShortText digits;
  digits.Append(Hex[byte >> 4]);
  digits.Append(Hex[byte & 15]);
  return Fill(ByteForm, digits);
}

namespace {}  // namespace

ShortText LookAheadShown(const CheckStream& stream) {
  return stream.AtEnd() ? Fill(EndShown) : ByteShown(stream.current);
}

void FailAt(const CheckStream& stream, int64_t offset,
            const ShortText& message) {
  const ShortText place = Fill(PlaceForm, CountText(stream.line),
                               CountText(stream.ColumnOf(offset)));
  if (stream.role == RoleOutput) {
    FinishEncoded(VerdictFormatError, Say(PhraseInFile, message, place));
  }
  FinishEncoded(
      VerdictCheckerError,
      Say(PhraseInFile, message, Fill(PlaceInFileForm, place, stream.name)));
}

void ExpectByte(CheckStream& stream, uint8_t expected) {
  if (!stream.AtEnd() && stream.current == expected) {
    stream.TakeChar();
    return;
  }
  FailAt(stream, stream.LookAheadOffset(),
         Fill(ExpectedForm, ByteShown(expected), LookAheadShown(stream)));
}

void ExpectEnd(CheckStream& stream) {
  if (!stream.AtEnd()) {
    FailAt(stream, stream.LookAheadOffset(),
           Fill(ExpectedForm, Fill(EndShown), LookAheadShown(stream)));
  }
}

}  // namespace intcheck
#line 1 "intcheck/library/token_comparison.cc"
#line 1 "intcheck/library/token_comparison.h"


// Integer tokens of any length compared straight from two streams, piece by
// piece from each stream's buffer: no copy of a token, constant memory, at
// the speed of reading. For a checker whose answers are one or many long
// integers.





namespace intcheck {

// Tokens of any kind compared as they stream from the output and the
// answer, in constant memory: what a message shows of each is kept on the
// way, the first bytes and those around the first difference.

// A token of at most ShownTokenBytes is shown whole; a longer one by the
// bytes around the first difference, so that the line stays readable.
inline constexpr int ShownTokenBytes = 40;

// One token as a message shows it, kept while it streams.
struct TokenView {
  int64_t length;
  ShortText head;    // its first ShownTokenBytes bytes
  ShortText before;  // the last bytes before the first difference
  ShortText from;    // bytes from the first difference on
};

// The two tokens being compared, the contestant's (0) and the jury's (1).
struct TokenPair {
  TokenView views[2];
  bool differ;
  int64_t differenceAt;  // 0-based byte of the first difference
  int64_t same;          // bytes equal on both sides before it
};

// Reads the token begun in each stream (BeginToken) to its end, piece by
// piece from their buffers, into *pair; with fold, ASCII letters of either
// case are the same. With numbers set, each side's bytes are fed to
// numbers[side] too.
void StreamTokenPair(CheckStream& output, CheckStream& answer, bool fold,
                     TokenPair* pair, DecimalParser* numbers);

// A token of a pair as a message shows it: quoted whole when short, else
// around the first difference, with its length ("... (N bytes)").
ShortText ShownToken(const TokenPair& pair, int side);

// The place of the first byte where a and b differ in [0, count), or count;
// with fold, ASCII letters of either case are the same.
int FirstTokenDifference(const uint8_t* a, const uint8_t* b, int count,
                         bool fold);

// Appends bytes[0..count) to text as far as limit bytes.
void AppendBytesUpTo(ShortText* text, const uint8_t* bytes, int count,
                     int limit);

// Reads the next token of each stream, left (the contestant's output) and
// right (the jury's answer), as decimal integers of any length
// (ParseLongInteger's syntax) alongside, into comparison, and returns their
// order: below, at or above zero as left's value is less than, equal to or
// greater than right's. comparison->Shown(0) and Shown(1) then show them.
// A problem ends the check by the stream's role, left's first: a missing
// token (ReportNoInteger), then a token that is not an integer
// (ReportTokenProblem); once left's token is found not to be one, right is
// read no further.
int CompareIntegerTokens(CheckStream& left, CheckStream& right,
                         IntegerTokenComparison* comparison);

}  // namespace intcheck
#line 2 "intcheck/library/token_comparison.cc"



#include <cstring>

namespace intcheck {

namespace {

// Out of line, so that the comparison carries no message's texts on the
// stack.
[[noreturn, gnu::noinline]] void ReportNotAnInteger(
    const CheckStream& stream, const IntegerTokenComparison& c, int side) {
  stream.ReportEncodedTokenProblem(
      VerdictFormatError,
      Say(PhraseNotAnInteger, MessageValue(c.sides[side].Token())));
}

// Of a long token, the bytes shown before its first difference and from it.
constexpr int BytesBeforeDifference = 10;
constexpr int BytesFromDifference = 20;

constexpr ShortText LengthForm[2] = {Text(u8"\x01 (\x02 байт)"),
                                     Text(u8"\x01 (\x02 bytes)")};

// Keeps the last limit bytes of text followed by bytes[0..count).
void KeepLastBytes(ShortText* text, const uint8_t* bytes, int count,
                   int limit) {
  if (count >= limit) {
    std::memcpy(text->bytes, bytes + count - limit, limit);
    text->length = static_cast<uint8_t>(limit);
    return;
  }
  const int drop = text->length + count - limit;
  if (drop > 0) {
    std::memmove(text->bytes, text->bytes + drop, text->length - drop);
    text->length = static_cast<uint8_t>(text->length - drop);
  }
  AppendBytesUpTo(text, bytes, count, limit);
}

// Notes bytes of a token, before or from its first difference.
void NoteBytes(TokenView* view, const uint8_t* bytes, int count,
               bool beforeDifference) {
  if (count == 0) {
    return;
  }
  if (view->head.length < ShownTokenBytes) {
    AppendBytesUpTo(&view->head, bytes, count, ShownTokenBytes);
  }
  if (beforeDifference) {
    KeepLastBytes(&view->before, bytes, count, BytesBeforeDifference);
  } else if (view->from.length < BytesFromDifference) {
    AppendBytesUpTo(&view->from, bytes, count, BytesFromDifference);
  }
  view->length += count;
}

uint8_t FoldedByte(uint8_t b) {
  return b >= 'A' && b <= 'Z' ? static_cast<uint8_t>(b + ('a' - 'A')) : b;
}

ShortText Quoted(const ShortText& text) {
  return Text(u8"\"") + text + Text(u8"\"");
}

}  // namespace

void AppendBytesUpTo(ShortText* text, const uint8_t* bytes, int count,
                     int limit) {
  const int room = limit - text->length;
  const int taken = count < room ? count : room;
  if (taken > 0) {
    std::memcpy(text->bytes + text->length, bytes, taken);
    text->length = static_cast<uint8_t>(text->length + taken);
  }
}

int FirstTokenDifference(const uint8_t* a, const uint8_t* b, int count,
                         bool fold) {
  int i = 0;
  for (;;) {
    while (i + 64 <= count && std::memcmp(a + i, b + i, 64) == 0) {
      i += 64;
    }
    while (i < count && a[i] == b[i]) {
      ++i;
    }
    if (i == count || !fold || FoldedByte(a[i]) != FoldedByte(b[i])) {
      return i;
    }
    ++i;
  }
}

void StreamTokenPair(CheckStream& output, CheckStream& answer, bool fold,
                     TokenPair* pair, DecimalParser* numbers) {
  TokenPair& p = *pair;
  // Only what the bytes fill is reset: the texts are long, tokens short.
  for (TokenView& view : p.views) {
    view.length = 0;
    view.head.length = 0;
    view.before.length = 0;
    view.from.length = 0;
  }
  p.differ = false;
  p.differenceAt = 0;
  p.same = 0;
  CheckStream* const streams[2] = {&output, &answer};
  CheckStream::Piece pieces[2] = {};
  bool ended[2] = {false, false};
  for (;;) {
    for (int side = 0; side < 2; ++side) {
      if (!ended[side] && pieces[side].length == 0) {
        pieces[side] = streams[side]->TakeTokenPiece();
        ended[side] = pieces[side].length == 0;
        if (numbers != nullptr && !ended[side]) {
          numbers[side].Feed(reinterpret_cast<const char*>(pieces[side].bytes),
                             pieces[side].length);
        }
      }
    }
    if (ended[0] && ended[1]) {
      return;
    }
    if (ended[0] || ended[1]) {
      // One token goes on past the other's end: the difference is there.
      const int side = ended[0] ? 1 : 0;
      if (!p.differ) {
        p.differ = true;
        p.differenceAt = p.same;
      }
      NoteBytes(&p.views[side], pieces[side].bytes, pieces[side].length, false);
      pieces[side].length = 0;
      continue;
    }
    const int count = pieces[0].length < pieces[1].length ? pieces[0].length
                                                          : pieces[1].length;
    int equal = 0;
    if (!p.differ) {
      equal =
          FirstTokenDifference(pieces[0].bytes, pieces[1].bytes, count, fold);
      p.same += equal;
      if (equal < count) {
        p.differ = true;
        p.differenceAt = p.same;
      }
    }
    for (int side = 0; side < 2; ++side) {
      CheckStream::Piece& piece = pieces[side];
      NoteBytes(&p.views[side], piece.bytes, equal, true);
      NoteBytes(&p.views[side], piece.bytes + equal, count - equal, false);
      piece = {piece.bytes + count, piece.length - count};
    }
  }
}

ShortText ShownToken(const TokenPair& pair, int side) {
  const TokenView& view = pair.views[side];
  if (view.length <= ShownTokenBytes) {
    return Quoted(view.head);
  }
  ShortText text;
  if (pair.differenceAt > view.before.length) {
    text.Append(Text(u8"..."));
  }
  text.Append(view.before);
  text.Append(view.from);
  if (pair.differenceAt + view.from.length < view.length) {
    text.Append(Text(u8"..."));
  }
  return Fill(LengthForm, Quoted(text), CountText(view.length));
}

int CompareIntegerTokens(CheckStream& left, CheckStream& right,
                         IntegerTokenComparison* comparison) {
  if (!left.BeginToken()) {
    left.ReportNoInteger();
  }
  const bool rightHasToken = right.BeginToken();
  IntegerTokenComparison& c = *comparison;
  while (!c.Ended(0) || (!c.Ended(1) && !c.Invalid(0))) {
    if (c.Wants(0)) {
      const CheckStream::Piece piece = left.TakeTokenPiece();
      c.Feed(0, piece.bytes, piece.length);
    }
    if (c.Wants(1) && !c.Invalid(0)) {
      const CheckStream::Piece piece =
          rightHasToken ? right.TakeTokenPiece() : CheckStream::Piece{};
      c.Feed(1, piece.bytes, piece.length);
    }
  }
  if (!c.sides[0].Valid()) {
    ReportNotAnInteger(left, c, 0);
  }
  if (!rightHasToken) {
    right.ReportNoInteger();
  }
  if (!c.sides[1].Valid()) {
    ReportNotAnInteger(right, c, 1);
  }
  return c.Order();
}

}  // namespace intcheck
#line 1 "intcheck/library/uncaught.cc"


#include <exception>






// The one source of the library built with exceptions (see CMakeLists.txt):
// it throws nothing, but throws again what reached std::terminate inside a
// try, to read its what().

namespace intcheck {

namespace {

constexpr PhraseForms TerminateForms = {
    Text(u8"Программа проверки вызвала std::terminate"),
    Text(u8"the checker called std::terminate")};
constexpr PhraseForms AbortForms = {
    Text(u8"Программа проверки завершилась аварийно (abort или нарушенный "
         u8"assert)"),
    Text(u8"the checker aborted (abort, or an assert that failed)")};

// Built without exceptions (one source joined with a program that has
// none), nothing can have been thrown.
#if defined(__cpp_exceptions) || defined(_CPPUNWIND)
#define INTCHECK_CATCHES_EXCEPTIONS
constexpr PhraseForms ExceptionForms = {
    Text(u8"Программа проверки завершилась исключением, которое никто не "
         u8"перехватил: \x01"),
    Text(u8"the checker ended by an exception that nothing caught: \x01")};
constexpr PhraseForms OtherExceptionForms = {
    Text(u8"Программа проверки завершилась исключением, которое никто не "
         u8"перехватил, не типа std::exception"),
    Text(u8"the checker ended by an exception that nothing caught, not a "
         u8"std::exception")};
#endif

[[noreturn]] void OnTerminate() {
#ifdef INTCHECK_CATCHES_EXCEPTIONS
  const std::exception_ptr thrown = std::current_exception();
  if (thrown) {
    try {
      std::rethrow_exception(thrown);
    } catch (const std::exception& exception) {
      const char* const what = exception.what();
      FinishEncoded(
          VerdictCheckerError,
          Fill(ExceptionForms,
               ActiveRules().english ? RawText(what) : TextFromUtf8(what)));
    } catch (...) {
      FinishEncoded(VerdictCheckerError, Fill(OtherExceptionForms));
    }
  }
#endif
  FinishEncoded(VerdictCheckerError, Fill(TerminateForms));
}

void OnAbort() { FinishEncoded(VerdictCheckerError, Fill(AbortForms)); }

}  // namespace

void CatchSetterFaults() {
  std::set_terminate(OnTerminate);
  ProcessOnAbort(OnAbort);
}

}  // namespace intcheck
#line 1 "intcheck/library/verdict.cc"












namespace intcheck {

const char* resultPath = "";

namespace {

bool ResultRequested() { return resultPath[0] != '\0'; }

bool StartsWith(const ShortText& text, const ShortText& head) {
  if (text.length < head.length) {
    return false;
  }
  for (int i = 0; i < head.length; ++i) {
    if (text.bytes[i] != head.bytes[i]) {
      return false;
    }
  }
  return true;
}

bool IsPartialCredit(VerdictCode code) {
  return code < 0 || code >= VerdictPartialBase;
}

// Whether surplus output turns the verdict into a format error: an
// acceptance, a whole score or points, which have no maximum to fall short
// of. Partial credit and a fraction below 1 stand, as in the classic rule.
bool ChecksSurplus(const FinalVerdict& verdict) {
  return verdict.code == VerdictOk &&
         (!verdict.scored || verdict.scorePoints ||
          verdict.score.numerator == verdict.score.denominator);
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
  return a.known && b.known && a.volume == b.volume && a.index == b.index;
}

// Whether the result file is one of the check's files by any of its names,
// which creating the result file would destroy: each stream by the file it
// has open, or else by its path.
bool ResultIsACheckFile() {
  const FileIdentity result = FileIdentityAt(resultPath);
  const CheckStream* const streams[] = {&inputStream, &outputStream,
                                        &answerStream};
  for (const CheckStream* stream : streams) {
    FileIdentity identity;
    if (stream->isOpen) {
      identity = FileIdentityOf(stream->file);
    } else if (stream->path != nullptr) {
      identity = FileIdentityAt(stream->path);
    }
    if (SameFile(result, identity)) {
      return true;
    }
  }
  return false;
}

constexpr ShortText ResultNumberKey = Text(u8".Result Number = ");
constexpr ShortText ResultDescriptionKey = Text(u8".Result Description = ");
constexpr ShortText ResultCommentKey = Text(u8".Check Comments = ");

ShortText CannotCreateResult() {
  return Text(u8"Невозможно создать файл с результатом проверки ") +
         TextFromUtf8(resultPath);
}

// The working state of the classic way out.
struct Ending {
  FinalVerdict verdict;
  ShortText description;
  ConsoleColor color;

  // The verdict's text and colour on the console and in the result file.
  void Describe() {
    switch (verdict.code) {
      case VerdictOk:
        Set(ColorLightGreen, Say(PhraseAccepted));
        break;
      case VerdictWrongAnswer:
        Set(ColorLightRed, Say(PhraseWrongAnswer));
        break;
      case VerdictFormatError:
        Set(verdict.surplus ? ColorLightCyan : ColorLightRed,
            Say(PhraseFormatError));
        break;
      case VerdictCheckerError:
        Set(ColorLightRed, Say(PhraseCheckerError));
        break;
      default: {
        ShortText text = Text(u8"PC");
        if (verdict.code != VerdictPartialBase) {
          text.Append(DecimalText(verdict.code - VerdictPartialBase));
        }
        Set(ColorYellow, text + Text(u8" Частично верный ответ"));
        break;
      }
    }
  }

  void Set(ConsoleColor textColor, const ShortText& text) {
    color = textColor;
    description = text;
  }

  // Turns the verdict into a checker error, which is never written to a
  // result file.
  void FailCheck(const ShortText& reason) {
    resultPath = "";
    verdict.code = VerdictCheckerError;
    verdict.comment = reason;
    Describe();
  }

  // The verdict, the beep of a checker error, then the comment.
  void Show() {
    ConsoleSetColor(color);
    ConsoleWrite(description.bytes, description.length);
    if (verdict.code == VerdictCheckerError) {
      SpeakerSound(100);
      Delay(30);
      SpeakerSilence();
    }
    // Static, and made a byte at a time: the way out takes little stack.
    static ShortText line;
    line.length = 0;
    line.Append(' ');
    line.Append(verdict.comment);
    line.Append(' ');
    line.Append('\r');
    line.Append('\n');
    ConsoleSetColor(ColorLightGray);
    // The comment and the spaces are text, every byte a glyph; what the cut
    // to 255 bytes left of the line end is the checker's own. So is the
    // line end after the head of the usage text.
    int from = 0;
    if (StartsWith(verdict.comment, UsageHead)) {
      from = 1 + UsageHead.length;
      ConsoleWrite(line.bytes, from - 2);
      ConsoleWriteLineEnd(line.bytes + from - 2, 2);
    }
    const int text = line.length < verdict.comment.length + 2
                         ? line.length
                         : verdict.comment.length + 2;
    ConsoleWrite(line.bytes + from, text - from);
    ConsoleWriteLineEnd(line.bytes + text, line.length - text);
  }

  void WriteResultFile() {
    // Each key and its value are written whole: a 255-byte comment is not
    // cut to make room for its key.
    const ShortText number = DecimalText(verdict.code);
    const ShortText* const lines[3][2] = {
        {&ResultNumberKey, &number},
        {&ResultDescriptionKey, &description},
        {&ResultCommentKey, &verdict.comment}};
    static char bytes[3 * (2 * ShortText::Capacity + 2)];
    int count = 0;
    for (const ShortText* const(&line)[2] : lines) {
      for (const ShortText* part : line) {
        for (int i = 0; i < part->length; ++i) {
          bytes[count++] = part->bytes[i];
        }
      }
      bytes[count++] = '\r';
      bytes[count++] = '\n';
    }
    if (ResultIsACheckFile()) {
      FailCheck(CannotCreateResult());
      return;
    }
    const FileHandle file = FileCreate(resultPath);
    if (file != NoFile) {
      FileWrite(file, bytes, count);
      FileClose(file);
    }
    if (!FileStatusOk()) {
      FailCheck(CannotCreateResult());
    }
  }
};

using Outlet = void (*)(const FinalVerdict&);

// One a convention, in the order of Convention.
constexpr Outlet Outlets[] = {
    FinishClassic,       FinishValidator,     FinishCms,          FinishEjudge,
    FinishDataValidator, FinishDataValidator, FinishDataValidator};

}  // namespace

// The classic way out's state, static as the message line is.
Ending ending;

void FinishClassic(const FinalVerdict& verdict) {
  if (verdict.code == VerdictCheckerError) {
    resultPath = "";
  }
  ending.verdict = verdict;
  ending.color = ColorLightGray;
  ending.Describe();
  if (ResultRequested()) {
    ending.WriteResultFile();
  }
  if (!ResultRequested()) {
    ending.Show();
  }
  if (ending.verdict.code == VerdictCheckerError) {
    ProcessExit(VerdictCheckerError);
  }
  inputStream.Close();
  outputStream.Close();
  answerStream.Close();
  ProcessExit(ResultRequested() ? 0
                                : static_cast<uint8_t>(ending.verdict.code));
}

namespace {

// Whether the check has come to Finish: an end the process makes after it
// is Finish's own, never a forgotten one.
bool finishing = false;

// The verdict being decided: static, as the outlets' state is.
FinalVerdict verdict;

ShortText teamMessage;
bool teamMessageSet = false;

// Where every verdict is decided: the start-up checked, the surplus rule,
// the codes no convention takes; then the active convention's outlet.
constexpr ShortText NotStarted = Text(
    u8"Проверка не начата: программа проверки не вызвала "
    u8"StartCheck");
constexpr ShortText PartialOutsideClassic = Text(
    u8"partial-credit codes are verdicts of the classic convention "
    u8"only: give a score with FinishWithScore");

// Gives the verdict a phrase of the library's for its comment; out of line,
// so that the way out carries no texts on the stack.
[[gnu::noinline]] void SayInVerdict(Phrase phrase) {
  verdict.comment = Say(phrase);
}

[[noreturn]] void FinishVerdict(VerdictCode code, const ShortText& comment,
                                bool scored, bool points, Score score) {
  finishing = true;
  verdict.code = code;
  verdict.comment = comment;
  verdict.surplus = false;
  verdict.scored = scored;
  verdict.scorePoints = points;
  verdict.score = score;
  verdict.teamMessage = teamMessageSet ? &teamMessage : nullptr;
  if (!CheckStarted()) {
    // A checker that skipped its start-up: say so, on a console bound now.
    ConsoleBind();
    resultPath = "";
    verdict.code = VerdictCheckerError;
    verdict.comment = NotStarted;
    verdict.scored = false;
  }
  if (ChecksSurplus(verdict) && !outputStream.RestIsBlank()) {
    verdict.code = VerdictFormatError;
    SayInVerdict(PhraseSurplus);
    verdict.surplus = true;
    verdict.scored = false;
    verdict.scorePoints = false;
  } else if (verdict.code == 3 || verdict.code == 4) {
    verdict.code = VerdictCheckerError;
    SayInVerdict(PhraseInvalidCode);
  } else if (IsPartialCredit(verdict.code) && !ActiveRules().partialCredit) {
    verdict.code = VerdictCheckerError;
    verdict.comment = PartialOutsideClassic;
  }
  Outlets[activeConvention](verdict);
  ProcessExit(VerdictCheckerError);  // not reached: each outlet ends it
}

bool ScoreIsValid(Score score, bool points) {
  return score.denominator > 0 && score.numerator >= 0 &&
         (points || score.numerator <= score.denominator);
}

}  // namespace

void FinishEncoded(VerdictCode code, const ShortText& comment) {
  FinishVerdict(code, comment, false, false, {0, 1});
}

void FinishScored(Score score, bool points, const Comment& comment) {
  // The classic call's own words; a validator of data has no scores either.
  if (CheckStarted() && !ActiveRules().scores) {
    FinishEncoded(VerdictCheckerError,
                  ActiveRules().english
                      ? Text(u8"a validator of data has no scores: its data "
                             u8"is valid or invalid")
                      : Text(u8"Классический вызов не знает оценок: частичный "
                             u8"ответ задаётся PartialVerdict"));
  }
  if (CheckStarted() && !ScoreIsValid(score, points)) {
    FinishEncoded(VerdictCheckerError,
                  Text(u8"invalid score ") + DecimalText(score.numerator) +
                      Text(u8"/") + DecimalText(score.denominator) +
                      (points ? Text(u8": points must be 0 or more")
                              : Text(u8": a fraction must be from 0 to 1")));
  }
  const VerdictCode code = score.numerator > 0 ? VerdictOk : VerdictWrongAnswer;
  FinishVerdict(code, CommentText(comment), true, points, score);
}

bool CheckEnding() { return finishing; }

void SetTeamMessage(const Comment& message) {
  teamMessage = CommentText(message);
  teamMessageSet = true;
}

void FinishWithoutVerdict() {
  if (!finishing) {
    FinishEncoded(VerdictCheckerError, Say(PhraseNoVerdict));
  }
}

void Finish(VerdictCode code, const Comment& comment) {
  FinishEncoded(code, CommentText(comment));
}

void FinishComparison(int order, const Comment& contestant,
                      const Comment& jury) {
  if (order == 0) {
    FinishEncoded(VerdictOk, ShortText{});
  }
  FinishEncoded(VerdictWrongAnswer, Say(order < 0 ? PhraseLess : PhraseGreater,
                                        MessageValue(CommentText(contestant)),
                                        MessageValue(CommentText(jury))));
}

}  // namespace intcheck
#line 1 "intcheck/readers/readers.cc"
#line 1 "intcheck/readers/readers.h"


// Readers of the common answers: 64-bit integers, integers of any size,
// words, lines and floating-point numbers, one at a time or as a sequence.
// Each takes a name for its messages and, when the value is missing or
// malformed, ends the check by the stream's role (a format error in the
// contestant's output, a checker error in the jury's files) with a message
// that names the value and where reading failed, the line and the token:
//   max: expected a 64-bit integer, found "12a" (line 3, token 5)
// A value handed to the checker has a fixed capacity, stated below; beyond it
// the value is a problem of its stream that names the limit. Values of any
// length, such as integers of any size and floating-point numbers, are read
// piece by piece as they stream; words and lines of any length go to the
// checker's own storage, or piece by piece to a call of its own. Nothing here
// allocates.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>






namespace intcheck {

// The name of a value in messages: a literal or other UTF-8 text as the
// checker's source writes it ("n"), or a composed one (Message("point ", i,
// ", y")); and for a value of a sequence its index from 1 ("the 3rd value of
// the permutation"). It points to its text, copying nothing: made in the call
// that reads, a temporary Message lives as long as it is needed; a ValueName
// kept beyond that statement must point to a Comment that outlives it.
struct ValueName {
  const char* name = "";
  const Comment* composed = nullptr;  // the name when set, in place of name
  int64_t index = 0;                  // 0: a value of its own

  ValueName(const char* valueName) : name(valueName) {}  // NOLINT: implicit
  ValueName(const Comment& valueName)                    // NOLINT: implicit
      : composed(&valueName) {}
  ValueName(const char* valueName, int64_t valueIndex)
      : name(valueName), index(valueIndex) {}
  // The same name with another index, 0 for the value of its own.
  ValueName(const ValueName& base, int64_t valueIndex)
      : name(base.name), composed(base.composed), index(valueIndex) {}
};

// The name as messages of the active convention show it: CP866 in the
// classic one, UTF-8 in the others.
ShortText NameText(const ValueName& name);

// A value's name as a part of a Message: Message("the sum of ", name).
void AppendToMessage(Comment& message, const ValueName& name);

// A decimal integer from -2^63 to 2^63 - 1: an optional sign, then digits,
// leading zeros allowed (any number of them); no "$" hexadecimal.
int64_t ReadInt64(CheckStream& stream, const ValueName& name);

// A word: a token of at most WordCapacity bytes, any bytes but blanks.
inline constexpr int WordCapacity = ShortText::Capacity;
ShortText ReadWord(CheckStream& stream, const ValueName& name);

// Reads the next word of the output and of the answer (the answer's first)
// and compares them as they stream from both files, storing neither, of any
// length: when they differ, a wrong answer that names the value and shows
// both around their first difference, its byte, and where the output's word
// is:
//   w: "abc" differs from the jury's "abd" at byte 3 (line 2, token 3)
// With ignoringCase, ASCII A-Z are taken as a-z.
void ExpectSameWord(const ValueName& name, bool ignoringCase = false);

// Whether two words are equal when ASCII A-Z are taken as a-z; no other
// byte folds.
bool SameWordIgnoringCase(const ShortText& left, const ShortText& right);

// The rest of the current line, from the look-ahead up to the line feed,
// which is taken too; a carriage return before it is dropped. At most
// LineCapacity bytes. At the end of the data there is no line.
inline constexpr int LineCapacity = ShortText::Capacity;
ShortText ReadLine(CheckStream& stream, const ValueName& name);

// A word or a line of any length into the checker's own storage, such as
// a `static char word[1 << 20]`: the value is storage's first bytes, which
// the view returned shows (no '\0' is added); one longer than storage is a
// problem of its stream that names the limit, as the readers above.
std::string_view ReadWord(CheckStream& stream, const ValueName& name,
                          std::span<char> storage);
std::string_view ReadLine(CheckStream& stream, const ValueName& name,
                          std::span<char> storage);

namespace readers_detail {
using PieceCall = void (*)(void* each, std::string_view piece);
void ForEachWordPiece(CheckStream& stream, const ValueName& name,
                      PieceCall call, void* each);
void ForEachLinePiece(CheckStream& stream, const ValueName& name,
                      PieceCall call, void* each);
}  // namespace readers_detail

// A word or a line of any length, stored nowhere: each(piece) is called on
// each piece of it in order, a std::string_view valid during the call: for a
// word each run of it that the stream's buffer holds, for a line up to 256
// bytes at a time. No piece is empty; an empty line has none. The end of the
// data, where a value is expected, is a problem as for ReadWord and
// ReadLine.
template <class Each>
void ForEachWordPiece(CheckStream& stream, const ValueName& name, Each each) {
  readers_detail::ForEachWordPiece(
      stream, name,
      [](void* context, std::string_view piece) {
        (*static_cast<Each*>(context))(piece);
      },
      &each);
}
template <class Each>
void ForEachLinePiece(CheckStream& stream, const ValueName& name, Each each) {
  readers_detail::ForEachLinePiece(
      stream, name,
      [](void* context, std::string_view piece) {
        (*static_cast<Each*>(context))(piece);
      },
      &each);
}

// The same into a string that grows, such as a std::string, for a checker
// that allocates: *text is cleared, then holds the value. A template,
// instantiated in the checker's code: the library itself allocates nothing.
template <class String>
requires requires(String& s, std::string_view piece) {
  s.clear();
  s.append(piece.data(), piece.size());
}
void ReadWordInto(CheckStream& stream, const ValueName& name, String* text) {
  text->clear();
  ForEachWordPiece(stream, name, [text](std::string_view piece) {
    text->append(piece.data(), piece.size());
  });
}
template <class String>
requires requires(String& s, std::string_view piece) {
  s.clear();
  s.append(piece.data(), piece.size());
}
void ReadLineInto(CheckStream& stream, const ValueName& name, String* text) {
  text->clear();
  ForEachLinePiece(stream, name, [text](std::string_view piece) {
    text->append(piece.data(), piece.size());
  });
}

// A floating-point number in the problem package format's grammar, decimal
// only: an optional sign, digits with at most one point and at least one
// digit ("5", "5.", ".5", "-0.25"), then optionally "e" or "E", an optional
// sign and digits. No hexadecimal, infinity or NaN. Held as its exact
// decimal value (numbers/decimal.h), so that it is compared exactly and a
// token of any length is read in constant memory; beyond DecimalDigitLimit
// significant digits or an exponent beyond ±DecimalExponentLimit it is a
// problem of its stream that names the limit. About 1 KB: an array of
// many is better decided value by value, as ExpectReal does.
using Real = Decimal;
Real ReadReal(CheckStream& stream, const ValueName& name);

// Whether a text follows the grammar of a Real within its limits; sets *real
// when it does.
bool ParseReal(const ShortText& text, Real* real);

// The jury's tolerance, such as a flag's value: a text that is not a
// non-negative Real is a checker error that names it.
Real RealFromJury(const char* text, const ValueName& name);

// Accepted differences: |output - answer| <= absolute, or <= relative *
// |answer|; with neither bound set, only equal values. The numbers' own
// type, so that it reaches the decision without a copy.
using Tolerance = DecimalTolerance;

// Whether the output lies within the tolerance of the answer, decided
// exactly on the decimal values (0.4 against 0.3 lies within 0.1).
inline bool WithinTolerance(const Real& output, const Real& answer,
                            const Tolerance& tolerance) {
  return DecimalWithinTolerance(output, answer, tolerance);
}

// The flags of the problem package format's default output validator that
// set a tolerance, each followed by its value: float_absolute_tolerance ε,
// float_relative_tolerance ε and float_tolerance ε (both). A checker that
// takes them declares them before StartCheck (DeclareFlags; a checker with
// flags of its own declares these among them).
inline constexpr char FlagFloatAbsoluteTolerance[] = "float_absolute_tolerance";
inline constexpr char FlagFloatRelativeTolerance[] = "float_relative_tolerance";
inline constexpr char FlagFloatTolerance[] = "float_tolerance";
inline constexpr Flag ToleranceFlags[] = {{FlagFloatAbsoluteTolerance, true},
                                          {FlagFloatRelativeTolerance, true},
                                          {FlagFloatTolerance, true}};

// The tolerances as messages show them: each value as given when it has at
// most 20 bytes, else by its significant digits (DecimalValueText, such as
// 1e-4999); empty for a bound not set.
struct ToleranceTexts {
  ShortText absolute;
  ShortText relative;
};

// The tolerance the flags of ToleranceFlags give (after StartCheck), by the
// default output validator's rules: float_tolerance beside another, and a
// value that is not a number of the grammar at least 0 or lies beyond its
// limits, are checker errors that name the flag (a flag given twice already
// is one); so is a call without ToleranceFlags declared. When none is
// given, or in a convention without flags, fallback
// sets both bounds as float_tolerance would (RealFromJury's rules), and
// nullptr sets none, so that only equal values are accepted. shown, when
// not nullptr, gets the texts of the bounds set.
Tolerance ToleranceFromFlags(const char* fallback,
                             ToleranceTexts* shown = nullptr);
// The same into *tolerance, for a Tolerance (2 KB) kept in static storage.
void ReadToleranceFlags(const char* fallback, Tolerance* tolerance,
                        ToleranceTexts* shown = nullptr);

// Reads the next Real of the output and of the answer (the answer's first)
// and ends the check with a wrong answer that names the value when the
// output's lies outside the tolerance.
void ExpectReal(const ValueName& name, const Tolerance& tolerance);

// Ends the check with ExpectReal's wrong answer: the two values and their
// differences against the tolerance's bounds, for a checker that decides
// itself.
[[noreturn]] void FinishOutsideTolerance(const ValueName& name,
                                         const Real& output, const Real& answer,
                                         const Tolerance& tolerance);

// Reads the next integer, of any length, of the output and of the answer
// and compares them exactly as they stream from both files, a piece of each
// buffer at a time: below, at or above zero as the contestant's is less
// than, equal to or greater than the jury's. The texts are the two values as
// messages show them. A problem of the answer's is told before one of the
// output's.
int CompareIntegers(const ValueName& name, ShortText* contestant,
                    ShortText* jury);

// CompareIntegers, ending the check with a wrong answer that names the value
// and says which is the greater when they differ.
void ExpectInteger(const ValueName& name);

// Ends the check with a wrong answer about one value: its name, then the
// message.
[[noreturn]] void FinishWrongValue(const ValueName& name,
                                   const Comment& message);
// A ShortText is no message (see Finish): give a literal or Message(...).
void FinishWrongValue(const ValueName& name, const ShortText& message) = delete;

// The sequence readers: count values, each named by its index from 1 as the
// sequence's value (name.index is ignored). ForEachValue calls each(i,
// valueName) for i from 0 to count - 1, reading nothing itself; ReadSequence
// reads the values into values[0..count) with read(stream, valueName), such
// as ReadInt64. A count beyond the array's capacity is a checker error.
template <class Each>
void ForEachValue(int64_t count, const ValueName& name, Each each) {
  for (int64_t i = 0; i < count; ++i) {
    each(i, ValueName(name, i + 1));
  }
}

// Ends the check with a checker error: a sequence longer than its array.
[[noreturn]] void FinishSequenceTooLong(const ValueName& name, int64_t count,
                                        int64_t capacity);

template <class T, int N, class Read>
void ReadSequence(CheckStream& stream, int64_t count, const ValueName& name,
                  T (&values)[N], Read read) {
  if (count > N) {
    FinishSequenceTooLong(name, count, N);
  }
  ForEachValue(count, name, [&](int64_t i, const ValueName& valueName) {
    values[i] = read(stream, valueName);
  });
}

}  // namespace intcheck
#line 2 "intcheck/readers/readers.cc"

#include <bit>
#include <cstring>






#line 1 "intcheck/readers/token_scan.h"


// What the readers of one value and the strict readers of a validator share:
// the classes of bytes, the one parser of 64-bit integers (in place in the
// buffer, or piece by piece) and the taking of a token's runs. Internal to
// the readers.

#include <bit>
#include <cstdint>
#include <cstring>





namespace intcheck::token_scan {

// What a byte is to the readers.
enum ByteClass : uint8_t { ByteToken, ByteBlank, ByteLineFeed, ByteEnd };

struct ByteClasses {
  uint8_t of[256] = {};
  // The classic tokens: four blanks, byte 26 the end of the data; or the
  // package format's: six whitespace bytes, byte 26 a token's.
  constexpr explicit ByteClasses(bool packageTokens) {
    of[uint8_t{'\t'}] = ByteBlank;
    of[uint8_t{'\r'}] = ByteBlank;
    of[uint8_t{' '}] = ByteBlank;
    of[uint8_t{'\n'}] = ByteLineFeed;
    if (packageTokens) {
      of[uint8_t{'\f'}] = ByteBlank;
      of[uint8_t{'\v'}] = ByteBlank;
    } else {
      of[EndMarker] = ByteEnd;
    }
  }
};

inline constexpr ByteClasses ClassicClasses(false);
inline constexpr ByteClasses PackageClasses(true);

inline const ByteClasses& ClassesOf(const CheckStream& stream) {
  return stream.packageTokens ? PackageClasses : ClassicClasses;
}

// The 64-bit integer at the start of a token, in one pass: false when the
// bytes are not one, or more than its digits.
struct Int64Parse {
  uint64_t magnitude = 0;
  bool negative = false;
  bool valid = true;
  bool started = false;  // past the sign
  bool digits = false;   // a digit seen

  void Feed(const uint8_t* bytes, int count) {
    int i = 0;
    if (!started && count > 0) {
      started = true;
      if (bytes[0] == '-' || bytes[0] == '+') {
        negative = bytes[0] == '-';
        i = 1;
      }
    }
    // 2^63 / 10 and the last digit of 2^63 - 1; a negative value may end
    // in one more.
    constexpr uint64_t Tenth = 922337203685477580u;
    const unsigned lastDigit = negative ? 8 : 7;
    for (; i < count; ++i) {
      const unsigned digit = static_cast<unsigned>(bytes[i]) - '0';
      if (digit > 9 ||
          (magnitude >= Tenth && (magnitude > Tenth || digit > lastDigit))) {
        valid = false;
        return;
      }
      magnitude = magnitude * 10 + digit;
      digits = true;
    }
  }

  int64_t Value() const {
    return negative ? static_cast<int64_t>(0 - magnitude)
                    : static_cast<int64_t>(magnitude);
  }
};

// In place, a word of eight bytes at a time: ReadInt64 reads this many
// bytes from a token's first one; a token nearer the end of the data in the
// buffer takes the general path.
inline constexpr int WordsWindow = 32;

inline constexpr uint64_t OnesInBytes = 0x0101010101010101u;

// Eight bytes, the first the lowest, each XOR '0': a digit becomes its value.
inline uint64_t DigitWord(const uint8_t* bytes) {
  return LoadLittleEndian(bytes) ^ (OnesInBytes * '0');
}

// The number of digits at the start of a DigitWord, 0 to 8. A byte is none
// when it has a high nibble or + 6 carries into it; a carry reaches the next
// byte only from one that is none already, so the first is found exactly.
inline int DigitsInWord(uint64_t word) {
  return std::countr_zero((word | (word + OnesInBytes * 6)) &
                          (OnesInBytes * 0xF0)) >>
         3;
}

// The value of the first count (0 to 8) digits of a DigitWord: moved up to
// its top, below them zeros, then pairs and fours summed by multiplies.
inline uint64_t WordValue(uint64_t word, int count) {
  word = (word << ((64 - 8 * count) & 63)) & (0 - uint64_t{count != 0});
  word = word * 10 + (word >> 8);
  constexpr uint64_t Pairs = 0x000000FF000000FFu;
  return ((word & Pairs) * (100 + (uint64_t{1000000} << 32)) +
          ((word >> 16) & Pairs) * (1 + (uint64_t{10000} << 32))) >>
         32;
}

inline constexpr uint64_t Powers[9] = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The 64-bit integer that starts at token, when it is one of at most 19
// digits (which fit in 64 bits unsigned) ended by a blank or a line feed,
// which *end is set to; WordsWindow bytes from token must be readable. Any
// other token, leading zeros beyond 19 digits included, is left to the
// general path, and so is one not in the canonical form (IntegerFormOf)
// when Canonical is set.
template <bool Canonical = false>
inline bool IntegerInPlace(const uint8_t* token, const ByteClasses& classes,
                           int64_t* value, const uint8_t** end) {
  const bool negative = *token == '-';
  const uint8_t* const digits = token + (negative || *token == '+');
  const uint64_t first = DigitWord(digits);
  const uint64_t second = DigitWord(digits + 8);
  const int firstCount = DigitsInWord(first);
  const int rest = firstCount == 8 ? DigitsInWord(second) : 0;
  int count = firstCount + rest;
  uint64_t magnitude =
      WordValue(first, firstCount) * Powers[rest] + WordValue(second, rest);
  if (count == 16) {
    const uint64_t third = DigitWord(digits + 16);
    const int thirdCount = DigitsInWord(third);
    count += thirdCount;
    magnitude = magnitude * Powers[thirdCount] + WordValue(third, thirdCount);
    if (count > 19 || magnitude > (uint64_t{1} << 63) - !negative) {
      return false;
    }
  }
  const uint8_t after = classes.of[digits[count]];
  if (count == 0 || (after != ByteBlank && after != ByteLineFeed)) {
    return false;
  }
  if (Canonical &&
      (*token == '+' || (*digits == '0' && (count > 1 || negative)))) {
    return false;
  }
  *value = negative ? static_cast<int64_t>(0 - magnitude)
                    : static_cast<int64_t>(magnitude);
  *end = digits + count;
  return true;
}

// Takes the token at the look-ahead a run of the buffer at a time, whatever
// its length, handing each run to take(bytes, count); the runs of the
// stream's own TakeTokenPiece are a byte long in the classic tokens.
template <class Take>
void TakeTokenRuns(CheckStream& stream, Take take) {
  const ByteClasses& classes = ClassesOf(stream);
  while (!stream.AtEnd() && classes.of[stream.current] == ByteToken) {
    // The run of token bytes from the look-ahead on lies in the buffer.
    const int start = stream.position - 1;
    int end = stream.position;
    while (end < stream.filled && classes.of[stream.buffer[end]] == ByteToken) {
      ++end;
    }
    take(stream.buffer + start, end - start);
    stream.position = end;
    stream.TakeChar();
  }
}

// A token's first 255 bytes, kept while it is read: a copy of each run,
// where a ShortText would first clear all 255 bytes and then take one at a
// time.
struct TokenStart {
  int length = 0;
  char bytes[ShortText::Capacity];

  // Keeps what fits of a run: false when some of it did not.
  bool Keep(const uint8_t* run, int count) {
    const int room = ShortText::Capacity - length;
    const int kept = count < room ? count : room;
    std::memcpy(bytes + length, run, kept);
    length += kept;
    return kept == count;
  }

  ShortText Text() const {
    ShortText text;
    std::memcpy(text.bytes, bytes, length);
    text.length = static_cast<uint8_t>(length);
    return text;
  }
};

// Ends a token that lies in the buffer before end, a blank or a line feed
// there: that becomes the look-ahead, as TakeChar would make it.
inline void EndTokenAt(CheckStream& stream, const uint8_t* end) {
  stream.current = *end;
  stream.position = static_cast<int>(end - stream.buffer) + 1;
}

}  // namespace intcheck::token_scan
#line 12 "intcheck/readers/readers.cc"


namespace intcheck {

namespace {

using namespace token_scan;

// The kinds of value a reader reads.
enum ValueKind : uint8_t {
  KindInt64,
  KindInteger,
  KindWord,
  KindLine,
  KindReal,
  KindCount
};

// Russian, then English, for each kind.
struct KindPhrases {
  ShortText end[2];      // at the end of the data
  ShortText found[2];    // a token that is not one, shown in the slot
  ShortText tooLong[2];  // beyond the capacity, which it takes
};

constexpr KindPhrases Kinds[KindCount] = {
    {{Text(u8"неожиданный конец файла, ожидалось 64-битное целое число"),
      Text(u8"unexpected end of the data, expected a 64-bit integer")},
     {Text(u8"вместо \"\x01\" ожидалось 64-битное целое число"),
      Text(u8"expected a 64-bit integer, found \"\x01\"")},
     {}},
    {{Text(u8"неожиданный конец файла, ожидалось целое число"),
      Text(u8"unexpected end of the data, expected an integer")},
     {Text(u8"вместо \"\x01\" ожидалось целое число"),
      Text(u8"expected an integer, found \"\x01\"")},
     {}},  // of any length
    {{Text(u8"неожиданный конец файла, ожидалось слово"),
      Text(u8"unexpected end of the data, expected a word")},
     {},
     {Text(u8"слово длиннее \x01 байт"),
      Text(u8"a word longer than \x01 bytes")}},
    {{Text(u8"неожиданный конец файла, ожидалась строка"),
      Text(u8"unexpected end of the data, expected a line")},
     {},
     {Text(u8"строка длиннее \x01 байт"),
      Text(u8"a line longer than \x01 bytes")}},
    {{Text(u8"неожиданный конец файла, ожидалось вещественное число"),
      Text(u8"unexpected end of the data, expected a floating-point number")},
     {Text(u8"вместо \"\x01\" ожидалось вещественное число"),
      Text(u8"expected a floating-point number, found \"\x01\"")},
     {}},  // of any length, within the decimal limits below
};

constexpr ShortText TooManyDigitsForm[2] = {
    Text(u8"вещественное число с более чем \x01 значащими цифрами"),
    Text(u8"a floating-point number of more than \x01 significant digits")};
constexpr ShortText ExponentForm[2] = {
    Text(u8"вещественное число с порядком больше \x01 по модулю"),
    Text(u8"a floating-point number whose exponent exceeds \x01 in "
         u8"magnitude")};

constexpr ShortText DifferentWordForm[2] = {
    Text(u8"\x01 не совпадает с ответом жюри \x02"),
    Text(u8"\x01 differs from the jury's \x02")};
constexpr ShortText AtByteForm[2] = {Text(u8" в байте \x01"),
                                     Text(u8" at byte \x01")};

// The two words ExpectSameWord compares, kept where the texts need not be
// cleared for each pair.
TokenPair wordPair;

constexpr ShortText IndexForm[2] = {Text(u8"\x01, значение \x02"),
                                    Text(u8"the \x02 value of \x01")};
constexpr ShortText OutsideForm[2] = {
    Text(u8"\x01 не совпадает с ответом жюри \x02 с заданной точностью: "),
    Text(u8"\x01 is not within the tolerance of the jury's \x02: ")};
constexpr ShortText AbsoluteForm[2] = {
    Text(u8"разность \x01 больше \x02"),
    Text(u8"the difference \x01 exceeds \x02")};
constexpr ShortText RelativeForm[2] = {
    Text(u8"относительная разность \x01 больше \x02"),
    Text(u8"the relative difference \x01 exceeds \x02")};
constexpr ShortText TooManyForm[2] = {
    Text(u8"\x01 значений не помещаются в массив из \x02"),
    Text(u8"\x01 values do not fit in an array of \x02")};
constexpr ShortText ToleranceForm[2] = {
    Text(u8"вместо \"\x01\" ожидалось неотрицательное вещественное число"),
    Text(u8"expected a non-negative floating-point number, found \"\x01\"")};

// FinishWrongValue with a message in the active convention's encoding.
[[noreturn]] void FinishWrongValueEncoded(const ValueName& name,
                                          const ShortText& message) {
  FinishEncoded(VerdictWrongAnswer, NameText(name) + RawText(": ") + message);
}

// 1st, 2nd, 3rd, 4th, ..., 11th, 12th, 13th, ..., 21st.
ShortText Ordinal(int64_t n) {
  const int64_t last = n % 10;
  const bool teen = n % 100 >= 11 && n % 100 <= 13;
  const char* suffix = teen        ? "th"
                       : last == 1 ? "st"
                       : last == 2 ? "nd"
                       : last == 3 ? "rd"
                                   : "th";
  return CountText(n) + RawText(suffix);
}

// Ends the check for a problem with a value, by the stream's role: its name,
// what, and where the reading stands, "(line 3, token 5)", in a jury's file
// "(line 3, token 5 of answer.txt)".
[[noreturn]] void Fail(const CheckStream& stream, const ValueName& name,
                       const ShortText& what) {
  const ShortText at = Say(PhraseTokenPosition, CountText(stream.line),
                           CountText(stream.tokens));
  const ShortText message = NameText(name) + RawText(": ") + what;
  if (stream.role == RoleOutput) {
    FinishEncoded(VerdictFormatError, Say(PhraseInFile, message, at));
  }
  FinishEncoded(
      VerdictCheckerError,
      Say(PhraseInFile, message, Say(PhrasePositionInFile, at, stream.name)));
}

// The end of the data where a value was expected. A jury's file that could
// not be opened says why, in the English conventions.
[[noreturn]] void FailAtEnd(const CheckStream& stream, const ValueName& name,
                            ValueKind kind) {
  if (ActiveRules().english && !stream.isOpen &&
      stream.openFault != OpenFaultNone) {
    stream.ReportNoInteger();
  }
  Fail(stream, name, Fill(Kinds[kind].end));
}

// SkipToToken in general: the stream's own skip, wide compares over its
// buffer, counting the line feeds it passes.
[[gnu::noinline]] void SkipBlanksToToken(CheckStream& stream,
                                         const ValueName& name,
                                         ValueKind kind) {
  if (!stream.isOpen && !stream.AtEnd()) {
    stream.TakeChar();  // a stream never opened: the check was not started
  }
  const bool atEnd = stream.RestIsBlank();
  ++stream.tokens;
  if (atEnd) {
    FailAtEnd(stream, name, kind);
  }
}

// Skips blanks, counting line feeds, onto the next token, which it counts;
// at the end of the data that is the problem the kind names.
inline void SkipToToken(CheckStream& stream, const ValueName& name,
                        ValueKind kind) {
  // The common case in a few steps: one blank as the look-ahead, and the
  // token's first byte next in the buffer.
  if (!stream.AtEnd() && stream.position < stream.filled) {
    const ByteClasses& classes = ClassesOf(stream);
    const uint8_t blank = classes.of[stream.current];
    const uint8_t next = stream.buffer[stream.position];
    if ((blank == ByteBlank || blank == ByteLineFeed) &&
        classes.of[next] == ByteToken) {
      stream.line += blank == ByteLineFeed;
      ++stream.tokens;
      stream.current = next;
      ++stream.position;
      return;
    }
  }
  SkipBlanksToToken(stream, name, kind);
}

// The token at the look-ahead, taken whole: at most 255 bytes are kept,
// *longer tells whether there were more.
ShortText TakeToken(CheckStream& stream, bool* longer) {
  TokenStart start;
  *longer = false;
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    *longer = !start.Keep(bytes, count) || *longer;
  });
  return start.Text();
}

// A value of the kind beyond the capacity its reader was given.
[[noreturn]] void FailTooLong(const CheckStream& stream, const ValueName& name,
                              ValueKind kind, int64_t capacity) {
  Fail(stream, name, Fill(Kinds[kind].tooLong, CountText(capacity)));
}

// The token at the look-ahead for a kind with a capacity of 255 bytes.
ShortText TakeShortToken(CheckStream& stream, const ValueName& name,
                         ValueKind kind) {
  bool longer = false;
  const ShortText token = TakeToken(stream, &longer);
  if (longer) {
    FailTooLong(stream, name, kind, ShortText::Capacity);
  }
  return token;
}

// The rest of the current line, as ReadLine takes it, handed to
// take(bytes, count) a chunk at a time; more than capacity bytes is the
// stream's problem, told at the byte beyond it. The line's bytes pass one
// at a time, so that its tokens are counted and a CR before its line feed,
// in this fetch or the next, is dropped.
template <class Take>
void TakeLine(CheckStream& stream, const ValueName& name, int64_t capacity,
              Take take) {
  if (!stream.isOpen && !stream.AtEnd()) {
    stream.TakeChar();  // a stream never opened: the check was not started
  }
  if (stream.AtEnd()) {
    ++stream.tokens;  // where a token of the line would have been
    FailAtEnd(stream, name, KindLine);
  }
  const ByteClasses& classes = ClassesOf(stream);
  char chunk[256];
  int held = 0;
  int64_t length = 0;
  bool inToken = false;
  while (!stream.AtEnd()) {
    const uint8_t c = stream.PeekChar();
    if (c == '\n') {
      stream.TakeChar();
      break;
    }
    stream.TakeChar();
    // A carriage return before the line feed ends the line with it; one
    // elsewhere is a byte of the line.
    if (c == '\r' && !stream.AtEnd() && stream.current == '\n') {
      continue;
    }
    const bool tokenByte = classes.of[c] == ByteToken;
    stream.tokens += tokenByte && !inToken;
    inToken = tokenByte;
    if (length == capacity) {
      FailTooLong(stream, name, KindLine, capacity);
    }
    ++length;
    chunk[held++] = static_cast<char>(c);
    if (held == static_cast<int>(sizeof chunk)) {
      take(chunk, held);
      held = 0;
    }
  }
  if (held > 0) {
    take(chunk, held);
  }
}

[[noreturn]] void FailFound(const CheckStream& stream, const ValueName& name,
                            ValueKind kind, const ShortText& token) {
  Fail(stream, name, Fill(Kinds[kind].found, MessageValue(token)));
}

// What a float in the grammar but beyond a decimal limit is: the limit.
ShortText BeyondLimit(DecimalStatus status) {
  return status == DecimalTooManyDigits
             ? Fill(TooManyDigitsForm, CountText(DecimalDigitLimit))
             : Fill(ExponentForm, CountText(DecimalExponentLimit));
}

[[noreturn]] void FailReal(const CheckStream& stream, const ValueName& name,
                           DecimalStatus status, const ShortText& token) {
  if (status == DecimalNotInGrammar) {
    FailFound(stream, name, KindReal, token);
  }
  Fail(stream, name, BeyondLimit(status));
}

// ReadInt64 for a token that goes on into the next fetch, or is no
// integer, or has more than 19 digits (leading zeros): the general path,
// which keeps what the message shows.
int64_t ReadInt64Token(CheckStream& stream, const ValueName& name) {
  Int64Parse parse;
  TokenStart start;
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    if (parse.valid) {
      parse.Feed(bytes, count);
    }
    start.Keep(bytes, count);
  });
  if (!parse.valid || !parse.digits) {
    FailFound(stream, name, KindInt64, start.Text());
  }
  return parse.Value();
}

// ReadInt64 but for its common case, apart so that that stays small: the
// blanks before the token skipped whatever they are, then the token read in
// place where the buffer holds enough of it.
[[gnu::noinline]] int64_t ReadInt64Skipping(CheckStream& stream,
                                            const ValueName& name) {
  SkipToToken(stream, name, KindInt64);
  const int at = stream.position - 1;
  int64_t value = 0;
  const uint8_t* end = nullptr;
  if (stream.filled - at >= WordsWindow &&
      IntegerInPlace(stream.buffer + at, ClassesOf(stream), &value, &end)) {
    EndTokenAt(stream, end);
    return value;
  }
  return ReadInt64Token(stream, name);
}

}  // namespace

ShortText NameText(const ValueName& name) {
  const ShortText base = name.composed != nullptr ? CommentText(*name.composed)
                         : ActiveRules().english  ? RawText(name.name)
                                                  : TextFromUtf8(name.name);
  if (name.index == 0) {
    return base;
  }
  return Fill(
      IndexForm, base,
      ActiveRules().english ? Ordinal(name.index) : CountText(name.index));
}

int64_t ReadInt64(CheckStream& stream, const ValueName& name) {
  // The common case, decided before anything changes: one blank as the
  // look-ahead, then the token in place in the buffer.
  if (!stream.AtEnd() && stream.filled - stream.position >= WordsWindow) {
    const ByteClasses& classes = ClassesOf(stream);
    const uint8_t blank = classes.of[stream.current];
    int64_t value = 0;
    const uint8_t* end = nullptr;
    if ((blank == ByteBlank || blank == ByteLineFeed) &&
        IntegerInPlace(stream.buffer + stream.position, classes, &value,
                       &end)) {
      stream.line += blank == ByteLineFeed;
      ++stream.tokens;
      EndTokenAt(stream, end);
      return value;
    }
  }
  return ReadInt64Skipping(stream, name);
}

ShortText ReadWord(CheckStream& stream, const ValueName& name) {
  SkipToToken(stream, name, KindWord);
  return TakeShortToken(stream, name, KindWord);
}

void ExpectSameWord(const ValueName& name, bool ignoringCase) {
  SkipToToken(answerStream, name, KindWord);
  SkipToToken(outputStream, name, KindWord);
  TokenPair& pair = wordPair;
  StreamTokenPair(outputStream, answerStream, ignoringCase, &pair, nullptr);
  if (pair.differ) {
    // A word holds no line feed: the output's line and token are its own.
    const ShortText at = Say(PhraseTokenPosition, CountText(outputStream.line),
                             CountText(outputStream.tokens));
    const ShortText what =
        Fill(DifferentWordForm, ShownToken(pair, 0), ShownToken(pair, 1)) +
        Fill(AtByteForm, CountText(pair.differenceAt + 1));
    FinishWrongValueEncoded(name, Say(PhraseInFile, what, at));
  }
}

bool SameWordIgnoringCase(const ShortText& left, const ShortText& right) {
  if (left.length != right.length) {
    return false;
  }
  for (int i = 0; i < left.length; ++i) {
    char a = left.bytes[i];
    char b = right.bytes[i];
    a = a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a;
    b = b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b;
    if (a != b) {
      return false;
    }
  }
  return true;
}

ShortText ReadLine(CheckStream& stream, const ValueName& name) {
  ShortText line;
  TakeLine(stream, name, LineCapacity, [&](const char* bytes, int count) {
    // All fits, by the capacity; the bound is for the compiler.
    const int room = ShortText::Capacity - line.length;
    const int kept = count < room ? count : room;
    std::memcpy(line.bytes + line.length, bytes, kept);
    line.length = static_cast<uint8_t>(line.length + kept);
  });
  return line;
}

std::string_view ReadWord(CheckStream& stream, const ValueName& name,
                          std::span<char> storage) {
  SkipToToken(stream, name, KindWord);
  const size_t capacity = storage.size();
  size_t length = 0;
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    if (static_cast<size_t>(count) > capacity - length) {
      FailTooLong(stream, name, KindWord, static_cast<int64_t>(capacity));
    }
    std::memcpy(storage.data() + length, bytes, count);
    length += count;
  });
  return {storage.data(), length};
}

std::string_view ReadLine(CheckStream& stream, const ValueName& name,
                          std::span<char> storage) {
  size_t length = 0;
  TakeLine(stream, name, static_cast<int64_t>(storage.size()),
           [&](const char* bytes, int count) {
             std::memcpy(storage.data() + length, bytes, count);
             length += count;
           });
  return {storage.data(), length};
}

namespace readers_detail {

void ForEachWordPiece(CheckStream& stream, const ValueName& name,
                      PieceCall call, void* each) {
  SkipToToken(stream, name, KindWord);
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    call(each,
         {reinterpret_cast<const char*>(bytes), static_cast<size_t>(count)});
  });
}

void ForEachLinePiece(CheckStream& stream, const ValueName& name,
                      PieceCall call, void* each) {
  TakeLine(stream, name, INT64_MAX, [&](const char* bytes, int count) {
    call(each, {bytes, static_cast<size_t>(count)});
  });
}

}  // namespace readers_detail

bool ParseReal(const ShortText& text, Real* real) {
  return ParseDecimal(text.bytes, text.length, real) == DecimalNumber;
}

Real ReadReal(CheckStream& stream, const ValueName& name) {
  SkipToToken(stream, name, KindReal);
  DecimalParser parser;
  TokenStart start;
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    parser.Feed(reinterpret_cast<const char*>(bytes), count);
    start.Keep(bytes, count);
  });
  Real real;
  const DecimalStatus status = parser.End(&real);
  if (status != DecimalNumber) {
    FailReal(stream, name, status, start.Text());
  }
  return real;
}

Real RealFromJury(const char* text, const ValueName& name) {
  int length = 0;
  while (text[length] != '\0') {
    ++length;
  }
  Real real;
  const DecimalStatus status = ParseDecimal(text, length, &real);
  if (status == DecimalTooManyDigits || status == DecimalExponentOutOfRange) {
    FinishEncoded(VerdictCheckerError,
                  NameText(name) + RawText(": ") + BeyondLimit(status));
  }
  if (status != DecimalNumber || text[0] == '-') {
    const ShortText shown = MessageValue(
        ActiveRules().english ? RawText(text) : TextFromUtf8(text));
    FinishEncoded(VerdictCheckerError,
                  NameText(name) + RawText(": ") + Fill(ToleranceForm, shown));
  }
  return real;
}

namespace {

ShortText ToleranceLimitText(DecimalStatus status) {
  return status == DecimalTooManyDigits
             ? RawText(
                   "more than 1000 significant digits, the most compared "
                   "exactly")
             : RawText(
                   "an exponent beyond 10^18 in magnitude, the most "
                   "compared exactly");
}

// The judging error of a tolerance flag's value that ParseDecimal read as
// status; out of line, as the other messages of the flags, so that reading
// them takes little stack.
// The judging error of a tolerance flag's value that ParseDecimal read as
// status; out of line, as the other messages of the flags, so that reading
// them takes little stack. The message is made in static storage.
[[noreturn, gnu::noinline]] void ToleranceFlagFault(const char* flag,
                                                    const char* value,
                                                    DecimalStatus status,
                                                    const Real& number) {
  static ShortText message;
  static ShortText part;
  const bool beyond =
      status == DecimalTooManyDigits || status == DecimalExponentOutOfRange;
  message = RawText("the value of flag \"");
  part = RawText(flag);
  message.Append(part);
  part = beyond ? RawText("\" has ")
                : RawText("\" is not a number of at least 0: \"");
  message.Append(part);
  if (beyond) {
    part = ToleranceLimitText(status);
    message.Append(part);
    part = RawText(": \"");
    message.Append(part);
  }
  part = status == DecimalNumber ? DecimalValueText(number) : RawText(value);
  part = ElideMiddle(part, 40);
  message.Append(part);
  message.Append('"');
  FinishEncoded(VerdictCheckerError, message);
}

// A tolerance flag's value: a number of the grammar, not below zero; its
// text for messages into *shown.
void ReadToleranceFlag(const char* flag, const char* value, Real* number,
                       ShortText* shown) {
  int length = 0;
  while (value[length] != '\0') {
    ++length;
  }
  const DecimalStatus status = ParseDecimal(value, length, number);
  if (status != DecimalNumber || number->negative) {
    ToleranceFlagFault(flag, value, status, *number);
  }
  *shown = length <= 20 ? RawText(value) : DecimalValueText(*number);
}

// Both bounds from the jury's fallback; out of line, as a Real on its way
// takes 1 KB of stack.
[[gnu::noinline]] void ReadFallback(const char* fallback,
                                    Tolerance* tolerance) {
  tolerance->absolute = RealFromJury(fallback, FlagFloatTolerance);
  tolerance->relative = tolerance->absolute;
  tolerance->hasAbsolute = true;
  tolerance->hasRelative = true;
}

[[noreturn, gnu::noinline]] void BesideFault(bool absolute) {
  FinishEncoded(VerdictCheckerError,
                RawText("flag \"float_tolerance\" given beside \"") +
                    RawText(absolute ? FlagFloatAbsoluteTolerance
                                     : FlagFloatRelativeTolerance) +
                    RawText("\": it sets both tolerances"));
}

}  // namespace

void ReadToleranceFlags(const char* fallback, Tolerance* read,
                        ToleranceTexts* shown) {
  const char* absolute = FlagValue(FlagFloatAbsoluteTolerance);
  const char* relative = FlagValue(FlagFloatRelativeTolerance);
  const char* both = FlagValue(FlagFloatTolerance);
  if (both != nullptr && (absolute != nullptr || relative != nullptr)) {
    BesideFault(absolute != nullptr);
  }
  static ToleranceTexts texts;
  texts = {};
  Tolerance& tolerance = *read;
  tolerance.hasAbsolute = false;
  tolerance.hasRelative = false;
  if (absolute == nullptr && relative == nullptr && both == nullptr) {
    if (fallback != nullptr) {
      ReadFallback(fallback, &tolerance);
      texts.absolute = texts.relative = RawText(fallback);
    }
  } else {
    if (both != nullptr) {
      absolute = both;
      relative = both;
    }
    tolerance.hasAbsolute = absolute != nullptr;
    tolerance.hasRelative = relative != nullptr;
    if (absolute != nullptr) {
      ReadToleranceFlag(
          both != nullptr ? FlagFloatTolerance : FlagFloatAbsoluteTolerance,
          absolute, &tolerance.absolute, &texts.absolute);
    }
    if (relative != nullptr) {
      ReadToleranceFlag(
          both != nullptr ? FlagFloatTolerance : FlagFloatRelativeTolerance,
          relative, &tolerance.relative, &texts.relative);
    }
  }
  if (shown != nullptr) {
    *shown = texts;
  }
}

Tolerance ToleranceFromFlags(const char* fallback, ToleranceTexts* shown) {
  Tolerance tolerance;
  ReadToleranceFlags(fallback, &tolerance, shown);
  return tolerance;
}

void ExpectReal(const ValueName& name, const Tolerance& tolerance) {
  const Real answer = ReadReal(answerStream, name);
  const Real output = ReadReal(outputStream, name);
  if (!WithinTolerance(output, answer, tolerance)) {
    FinishOutsideTolerance(name, output, answer, tolerance);
  }
}

void FinishOutsideTolerance(const ValueName& name, const Real& output,
                            const Real& answer, const Tolerance& tolerance) {
  ShortText message = Fill(OutsideForm, MessageValue(DecimalValueText(output)),
                           MessageValue(DecimalValueText(answer)));
  // With no bound set only equal values are accepted: a bound of 0.
  if (tolerance.hasAbsolute || !tolerance.hasRelative) {
    message.Append(Fill(AbsoluteForm, DecimalDifferenceText(output, answer),
                        tolerance.hasAbsolute
                            ? MessageValue(DecimalValueText(tolerance.absolute))
                            : RawText("0")));
  }
  if (tolerance.hasRelative) {
    if (tolerance.hasAbsolute) {
      message.Append(RawText(", "));
    }
    message.Append(Fill(RelativeForm,
                        DecimalRelativeDifferenceText(output, answer),
                        MessageValue(DecimalValueText(tolerance.relative))));
  }
  FinishWrongValueEncoded(name, message);
}

int CompareIntegers(const ValueName& name, ShortText* contestant,
                    ShortText* jury) {
  // The tokens are compared as they stream from both files, whatever their
  // length; a problem of the answer's is told before one of the output's.
  SkipToToken(answerStream, name, KindInteger);
  SkipToToken(outputStream, name, KindInteger);
  CheckStream* const streams[2] = {&outputStream, &answerStream};
  IntegerTokenComparison comparison;
  while (!comparison.Ended(0) || !comparison.Ended(1)) {
    for (int side = 0; side < 2; ++side) {
      if (comparison.Wants(side)) {
        const CheckStream::Piece piece = streams[side]->TakeTokenPiece();
        comparison.Feed(side, piece.bytes, piece.length);
      }
    }
  }
  for (int side = 1; side >= 0; --side) {
    if (!comparison.sides[side].Valid()) {
      FailFound(*streams[side], name, KindInteger,
                comparison.sides[side].Token());
    }
  }
  *contestant = comparison.Shown(0);
  *jury = comparison.Shown(1);
  return comparison.Order();
}

void ExpectInteger(const ValueName& name) {
  ShortText contestant;
  ShortText jury;
  const int order = CompareIntegers(name, &contestant, &jury);
  if (order != 0) {
    FinishWrongValueEncoded(
        name, Say(order < 0 ? PhraseLess : PhraseGreater, contestant, jury));
  }
}

void AppendToMessage(Comment& message, const ValueName& name) {
  message.Append(NameText(name));
}

void FinishWrongValue(const ValueName& name, const Comment& message) {
  FinishWrongValueEncoded(name, CommentText(message));
}

void FinishSequenceTooLong(const ValueName& name, int64_t count,
                           int64_t capacity) {
  FinishEncoded(VerdictCheckerError,
                NameText(ValueName(name, 0)) + RawText(": ") +
                    Fill(TooManyForm, CountText(count), CountText(capacity)));
}

}  // namespace intcheck
#line 1 "intcheck/readers/strict.cc"
#line 1 "intcheck/readers/strict.h"


// The strict readers of a validator of data: each value read exactly as
// written, from the look-ahead on (nothing is skipped before it; the
// separators are asked for with ExpectSpace and ExpectNewline), in its one
// canonical form and within inclusive bounds. A refusal names the value,
// the rule or bound it breaks and the line and column of the value's first
// byte, and ends the check by the stream's role: in the data a validator
// judges, the data is invalid; in a jury's file, the validator has failed.
//   n: 0 is below the lowest value 1 (line 1, column 1)
// A token is a run of bytes other than the six whitespace bytes; NUL and
// byte 26 are a token's bytes like any other. When the call asks for a
// constraints file (bounds.h), each read notes its value under the name.
// Nothing here allocates.
//
//   const int64_t n = ReadStrictInt64(inputStream, "n", 1, 100000);
//   ExpectNewline(inputStream);
//   ForEachStrictInt64(inputStream, "a", n, -1000000000, 1000000000,
//                      OrderAny, [](int64_t, int64_t) {});
//   ExpectNewline(inputStream);
//   Finish(VerdictOk, u8"");  // and the end of the data is checked

#include <algorithm>
#include <cstdint>








namespace intcheck {

// A 64-bit integer in [low, high], written as "0" or an optional "-" and
// digits without a leading 0: no "+", no leading zero, no "-0".
int64_t ReadStrictInt64(CheckStream& stream, const ValueName& name, int64_t low,
                        int64_t high);

// An integer of any size up to 255 digits, in the same form, in [low, high],
// the bounds written the same way (a bound that is not is a fault of the
// validator).
LongInteger ReadStrictInteger(CheckStream& stream, const ValueName& name,
                              const char* low, const char* high);

// A decimal number in the fixed form, "-" at most, an integer part of "0" or
// digits without a leading 0, then optionally "." and digits (no "+", no
// exponent, no "-0.0", neither ".5" nor "5."), with from minDecimals to
// maxDecimals digits after the point, and its exact value in [low, high].
// The bounds are written in the package format's grammar ("-1e9", "0.5");
// no text of it is NaN or infinite, so neither is ever in range.
Real ReadStrictDecimal(CheckStream& stream, const ValueName& name,
                       const char* low, const char* high, int minDecimals,
                       int maxDecimals);

// A token of minLength to maxLength bytes (maxLength at most WordCapacity),
// every byte in chars: all 256 byte values are looked up in the set, those
// from 0x80 up included.
ShortText ReadStrictString(CheckStream& stream, const ValueName& name,
                           int minLength, int maxLength, const CharSet& chars);

// The same of a token of any length, which is not kept: its length.
int64_t ExpectStrictString(CheckStream& stream, const ValueName& name,
                           int64_t minLength, int64_t maxLength,
                           const CharSet& chars);

// The bytes up to the next line feed, which is taken and is not among them:
// minLength to maxLength bytes (at most LineCapacity), each in chars (a
// carriage return only if chars holds it). No line feed before the end of
// the data is a refusal.
ShortText ReadStrictLine(CheckStream& stream, const ValueName& name,
                         int minLength, int maxLength, const CharSet& chars);

// Some handy sets for strings and lines.
inline constexpr CharSet LowercaseChars =
    CharSet::Of("abcdefghijklmnopqrstuvwxyz");
inline constexpr CharSet UppercaseChars =
    CharSet::Of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
inline constexpr CharSet DigitChars = CharSet::Of("0123456789");
// The printable ASCII bytes, the space included.
inline constexpr CharSet PrintableChars = CharSet::Of(
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
    "abcdefghijklmnopqrstuvwxyz{|}~");

// The order a sequence of integers must be in.
enum SequenceOrder : uint8_t {
  OrderAny,
  OrderNonDecreasing,  // each value at least the one before it
  OrderIncreasing,     // each value greater than the one before it
};

// Ends the check for a value of a sequence out of order: its place and the
// value before it.
[[noreturn]] void FailOrder(const CheckStream& stream, const ValueName& name,
                            int64_t offset, int64_t value, int64_t previous,
                            SequenceOrder order);

// The offset of the look-ahead, which a value read strictly starts at.
inline int64_t ValueOffset(const CheckStream& stream) {
  return stream.LookAheadOffset();
}

// The values of a sequence from index on, as many as lie whole in the
// stream's buffer, up to capacity, read in place in one pass into values:
// each in [low, high], in the order asked for after *previous (the value
// before index, which is updated), after a space but for index 0. Stops
// before the first value that takes more, or is refused, which the caller
// then reads by itself; returns how many were read. Part of
// ForEachStrictInt64.
int ReadStrictInt64Run(CheckStream& stream, const ValueName& name,
                       int64_t index, int64_t count, int64_t low, int64_t high,
                       SequenceOrder order, int64_t* previous, int64_t* values,
                       int capacity);

// count integers in [low, high] one space apart (none before the first or
// after the last), each named by its index from 1, in the order asked for,
// in constant memory: each(i, value) is called for i from 0 on.
template <class Each>
void ForEachStrictInt64(CheckStream& stream, const ValueName& name,
                        int64_t count, int64_t low, int64_t high,
                        SequenceOrder order, Each each) {
  constexpr int RunCapacity = 64;
  int64_t run[RunCapacity];
  int64_t previous = 0;
  for (int64_t i = 0; i < count; ++i) {
    const int taken = ReadStrictInt64Run(stream, name, i, count, low, high,
                                         order, &previous, run, RunCapacity);
    for (int k = 0; k < taken; ++k) {
      each(i + k, run[k]);
    }
    i += taken;
    if (i == count) {
      break;
    }
    if (taken == RunCapacity) {
      --i;  // the loop's step: the next run starts at i
      continue;
    }
    if (i > 0) {
      ExpectSpace(stream);
    }
    const ValueName valueName(name, i + 1);
    const int64_t offset = ValueOffset(stream);
    const int64_t value = ReadStrictInt64(stream, valueName, low, high);
    if (i > 0 && order != OrderAny &&
        (value < previous || (order == OrderIncreasing && value == previous))) {
      FailOrder(stream, valueName, offset, value, previous, order);
    }
    previous = value;
    each(i, value);
  }
}

// Ends the check with a checker error: count values where the caller's
// storage holds capacity.
[[noreturn]] void FailStorage(const ValueName& name, int64_t count,
                              int64_t capacity);

// ForEachStrictInt64 into values[0..count), the caller's storage.
template <int N>
void ReadStrictInt64s(CheckStream& stream, const ValueName& name, int64_t count,
                      int64_t low, int64_t high, SequenceOrder order,
                      int64_t (&values)[N]) {
  if (count > N) {
    FailStorage(name, count, N);
  }
  ForEachStrictInt64(stream, name, count, low, high, order,
                     [&](int64_t i, int64_t value) { values[i] = value; });
}

// Ends the check for two equal values of a sequence that must be distinct:
// their indexes from 1 and the value.
[[noreturn]] void FailNotDistinct(const CheckStream& stream,
                                  const ValueName& name, int64_t first,
                                  int64_t second, int64_t value);

// ReadStrictInt64s of values that must be pairwise distinct. In general that
// takes memory for every value: here the caller's, 16 bytes a value, values
// in the order read and sorted a copy of them, sorted in O(count log count).
// The least value that repeats is refused, with its first two indexes.
template <int N>
void ReadDistinctInt64s(CheckStream& stream, const ValueName& name,
                        int64_t count, int64_t low, int64_t high,
                        int64_t (&values)[N], int64_t (&sorted)[N]) {
  ReadStrictInt64s(stream, name, count, low, high, OrderAny, values);
  std::copy(values, values + count, sorted);
  std::sort(sorted, sorted + count);
  const int64_t* const repeated = std::adjacent_find(sorted, sorted + count);
  if (repeated == sorted + count) {
    return;
  }
  // The least value that repeats, at its first two places.
  const int64_t value = *repeated;
  const int64_t firstAt = std::find(values, values + count, value) - values;
  const int64_t secondAt =
      std::find(values + firstAt + 1, values + count, value) - values;
  FailNotDistinct(stream, name, firstAt + 1, secondAt + 1, value);
}

}  // namespace intcheck
#line 2 "intcheck/readers/strict.cc"

#include <cstring>








namespace intcheck {

namespace {

using namespace token_scan;

// What a strict reader expects, for "expected ..., found ...".
constexpr ShortText Int64Kind[2] = {Text(u8"64-битное целое число"),
                                    Text(u8"a 64-bit integer")};
constexpr ShortText IntegerKind[2] = {Text(u8"целое число"),
                                      Text(u8"an integer")};
constexpr ShortText DecimalKind[2] = {Text(u8"десятичное число"),
                                      Text(u8"a decimal number")};
constexpr ShortText StringKind[2] = {Text(u8"строка"), Text(u8"a string")};

constexpr ShortText ValueExpectedForm[2] = {
    Text(u8"ожидалось \x01, найдено \x02"),
    Text(u8"expected \x01, found \x02")};
constexpr ShortText NotCanonicalForm[2] = {
    Text(u8"\x01 записано не в каноническом виде: \x02"),
    Text(u8"\x01 is not written canonically: \x02")};
constexpr ShortText BelowForm[2] = {
    Text(u8"\x01 меньше наименьшего допустимого значения \x02"),
    Text(u8"\x01 is below the lowest value \x02")};
constexpr ShortText AboveForm[2] = {
    Text(u8"\x01 больше наибольшего допустимого значения \x02"),
    Text(u8"\x01 is above the highest value \x02")};
constexpr ShortText FewDecimalsForm[2] = {
    Text(u8"\x01: цифр после точки меньше \x02"),
    Text(u8"\x01 has fewer than \x02 digits after the point")};
constexpr ShortText ManyDecimalsForm[2] = {
    Text(u8"\x01: цифр после точки больше \x02"),
    Text(u8"\x01 has more than \x02 digits after the point")};
constexpr ShortText ShortForm[2] = {Text(u8"длина \x01 меньше \x02"),
                                    Text(u8"a length of \x01, below \x02")};
constexpr ShortText LongForm[2] = {Text(u8"длина больше \x01"),
                                   Text(u8"longer than \x01")};
constexpr ShortText CharForm[2] = {Text(u8"недопустимый символ: \x01"),
                                   Text(u8"\x01 is not an allowed character")};
constexpr ShortText LongIntegerForm[2] = {
    Text(u8"целое число длиннее 255 знаков"),
    Text(u8"an integer longer than 255 characters")};
constexpr ShortText BadBoundForm[2] = {
    Text(u8"граница \"\x01\" записана неверно"),
    Text(u8"the bound \"\x01\" is not a number of its kind")};
constexpr ShortText CapacityForm[2] = {
    Text(u8"наибольшая длина \x01 больше \x02"),
    Text(u8"a longest length of \x01, beyond \x02")};
constexpr ShortText DecreasingForm[2] = {
    Text(u8"\x01 меньше предыдущего значения \x02"),
    Text(u8"\x01 is less than the value before it, \x02")};
constexpr ShortText NotIncreasingForm[2] = {
    Text(u8"\x01 не больше предыдущего значения \x02"),
    Text(u8"\x01 is not greater than the value before it, \x02")};
constexpr ShortText RepeatedForm[2] = {Text(u8"значения \x01 совпадают: \x02"),
                                       Text(u8"values \x01 are equal: \x02")};
constexpr ShortText AndForm[2] = {Text(u8"\x01 и \x02"),
                                  Text(u8"\x01 and \x02")};
constexpr ShortText StorageForm[2] = {
    Text(u8"\x01 значений не помещаются в массив из \x02"),
    Text(u8"\x01 values do not fit in an array of \x02")};

constexpr ShortText IntegerFormFaults[][2] = {
    {},  // IntegerCanonical
    {Text(u8"знак плюс"), Text(u8"a plus sign")},
    {Text(u8"ведущий ноль"), Text(u8"a leading zero")},
    {Text(u8"отрицательный ноль"), Text(u8"a negative zero")},
};
constexpr ShortText DecimalFormFaults[][2] = {
    {},  // DecimalFormFixed
    {Text(u8"знак плюс"), Text(u8"a plus sign")},
    {Text(u8"порядок"), Text(u8"an exponent")},
    {Text(u8"ведущий ноль"), Text(u8"a leading zero")},
    {Text(u8"нет цифры перед точкой"), Text(u8"no digit before the point")},
    {Text(u8"нет цифры после точки"), Text(u8"no digit after the point")},
    {Text(u8"отрицательный ноль"), Text(u8"a negative zero")},
};

ShortText QuotedToken(const ShortText& token) {
  return RawText("\"") + MessageValue(token) + RawText("\"");
}

// Ends the check for a value at offset: its name, then what.
[[noreturn]] void FailValue(const CheckStream& stream, const ValueName& name,
                            int64_t offset, const ShortText& what) {
  FailAt(stream, offset, NameText(name) + RawText(": ") + what);
}

// A fault of the validator's own call of a reader, such as a bound.
[[noreturn]] void FailCall(const ValueName& name, const ShortText& what) {
  FinishEncoded(VerdictCheckerError,
                NameText(ValueName(name, 0)) + RawText(": ") + what);
}

// A stream never opened, before the check was started, or a jury's file
// that could not be opened, which says why.
void CheckOpened(CheckStream& stream) {
  if (!stream.isOpen && !stream.AtEnd()) {
    stream.TakeChar();  // ends the check: it was not started
  }
  if (!stream.isOpen && stream.openFault != OpenFaultNone) {
    stream.ReportNoInteger();
  }
}

// A value starts at the look-ahead: a token byte, counted as a token.
void BeginValue(CheckStream& stream, const ValueName& name,
                const PhraseForms& kind) {
  CheckOpened(stream);
  if (stream.AtEnd() || stream.IsSeparator(stream.current)) {
    FailValue(stream, name, stream.LookAheadOffset(),
              Fill(ValueExpectedForm, Fill(kind), LookAheadShown(stream)));
  }
  ++stream.tokens;
}

// The token from the look-ahead on, its first 255 bytes kept: *longer
// tells whether there were more.
ShortText TakeValueToken(CheckStream& stream, bool* longer) {
  TokenStart start;
  *longer = false;
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    *longer = !start.Keep(bytes, count) || *longer;
  });
  return start.Text();
}

// Ends the check for a value below or above its bounds; the texts are made
// only then.
template <class Shown>
void CheckRange(const CheckStream& stream, const ValueName& name,
                int64_t offset, bool belowLow, bool aboveHigh, Shown shown) {
  if (belowLow || aboveHigh) {
    ShortText value;
    ShortText low;
    ShortText high;
    shown(&value, &low, &high);
    FailValue(
        stream, name, offset,
        belowLow ? Fill(BelowForm, value, low) : Fill(AboveForm, value, high));
  }
}

[[gnu::noinline]] int64_t ReadStrictInt64Token(CheckStream& stream,
                                               const ValueName& name,
                                               int64_t low, int64_t high) {
  BeginValue(stream, name, Int64Kind);
  const int64_t offset = stream.LookAheadOffset();
  Int64Parse parse;
  TokenStart start;
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    if (parse.valid) {
      parse.Feed(bytes, count);
    }
    start.Keep(bytes, count);
  });
  const ShortText token = start.Text();
  if (!parse.valid || !parse.digits) {
    FailValue(stream, name, offset,
              Fill(ValueExpectedForm, Fill(Int64Kind), QuotedToken(token)));
  }
  const IntegerForm form = IntegerFormOf(
      reinterpret_cast<const uint8_t*>(token.bytes), token.length);
  if (form != IntegerCanonical) {
    FailValue(stream, name, offset,
              Fill(NotCanonicalForm, QuotedToken(token),
                   Fill(IntegerFormFaults[form])));
  }
  const int64_t value = parse.Value();
  CheckRange(
      stream, name, offset, value<low, value> high,
      [&](ShortText* shownValue, ShortText* shownLow, ShortText* shownHigh) {
        *shownValue = DecimalText(value);
        *shownLow = DecimalText(low);
        *shownHigh = DecimalText(high);
      });
  return value;
}

// Notes a value of another kind than a 64-bit integer, shown as text, by
// its order against the lowest and highest so far (compare(a, b) < 0 when a
// is the lesser).
template <class Compare>
void NoteTextBound(const ValueName& name, const ShortText& value,
                   const char* low, const char* high, Compare compare) {
  bool made = false;
  BoundRecord& record =
      FindBoundRecord(NameText(ValueName(name, 0)), false, &made);
  if (made) {
    record.lowest = value;
    record.highest = value;
    record.low = RawText(low);
    record.high = RawText(high);
    return;
  }
  if (compare(value, record.lowest) < 0) {
    record.lowest = value;
  }
  if (compare(value, record.highest) > 0) {
    record.highest = value;
  }
}

LongInteger IntegerBound(const ValueName& name, const char* text) {
  LongInteger value;
  const ShortText bound = RawText(text);
  if (!ParseLongInteger(bound, &value) ||
      IntegerFormOf(reinterpret_cast<const uint8_t*>(bound.bytes),
                    bound.length) != IntegerCanonical) {
    FailCall(name, Fill(BadBoundForm, MessageValue(bound)));
  }
  return value;
}

// The decimal bounds of the last calls, parsed once each: a validator
// names the same few literals again and again.
struct DecimalBound {
  ShortText text;  // empty: no bound held
  Decimal value;
};
constexpr int DecimalBoundCache = 8;
DecimalBound decimalBounds[DecimalBoundCache];
int nextDecimalBound = 0;

// A bound found by its text, never by where it lies: a caller may write
// another into the same array.
const Decimal& DecimalBoundOf(const ValueName& name, const char* text) {
  const size_t length = std::strlen(text);
  for (const DecimalBound& bound : decimalBounds) {
    if (bound.text.length == length && length > 0 &&
        std::memcmp(bound.text.bytes, text, length) == 0) {
      return bound.value;
    }
  }
  DecimalBound& bound = decimalBounds[nextDecimalBound];
  nextDecimalBound = (nextDecimalBound + 1) % DecimalBoundCache;
  bound.text.length = 0;
  if (ParseDecimal(text, static_cast<int>(length), &bound.value) !=
      DecimalNumber) {
    FailCall(name, Fill(BadBoundForm, MessageValue(RawText(text))));
  }
  if (length < ShortText::Capacity) {
    bound.text = RawText(text);
  }
  return bound.value;
}

int CompareDecimalTexts(const ShortText& left, const ShortText& right) {
  static Decimal a;
  static Decimal b;
  ParseDecimal(left.bytes, left.length, &a);
  ParseDecimal(right.bytes, right.length, &b);
  return CompareDecimals(a, b);
}

int CompareIntegerTexts(const ShortText& left, const ShortText& right) {
  LongInteger a;
  LongInteger b;
  ParseLongInteger(left, &a);
  ParseLongInteger(right, &b);
  return CompareLongIntegers(a, b);
}

// The bytes of a string or a line so far: each in chars, at most maxLength
// of them; offset is the first one's.
void CheckBytes(const CheckStream& stream, const ValueName& name,
                int64_t offset, int64_t before, const uint8_t* bytes, int count,
                int64_t maxLength, const CharSet& chars) {
  for (int i = 0; i < count; ++i) {
    if (before + i >= maxLength) {
      FailValue(stream, name, offset, Fill(LongForm, CountText(maxLength)));
    }
    if (!chars.Contains(bytes[i])) {
      FailValue(stream, name, offset + before + i,
                Fill(CharForm, ByteShown(bytes[i])));
    }
  }
}

int64_t TakeStrictString(CheckStream& stream, const ValueName& name,
                         int64_t minLength, int64_t maxLength,
                         const CharSet& chars, TokenStart* kept) {
  BeginValue(stream, name, StringKind);
  const int64_t offset = stream.LookAheadOffset();
  int64_t length = 0;
  TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
    CheckBytes(stream, name, offset, length, bytes, count, maxLength, chars);
    if (kept != nullptr) {
      kept->Keep(bytes, count);
    }
    length += count;
  });
  if (length < minLength) {
    FailValue(stream, name, offset,
              Fill(ShortForm, CountText(length), CountText(minLength)));
  }
  return length;
}

}  // namespace

int64_t ReadStrictInt64(CheckStream& stream, const ValueName& name, int64_t low,
                        int64_t high) {
  // The common case: a canonical integer in range whose token, and the
  // byte that ends it, lie in the buffer from the look-ahead on.
  if (!stream.AtEnd() && stream.position > 0 &&
      stream.filled - stream.position >= WordsWindow - 1 &&
      stream.buffer[stream.position - 1] == stream.current) {
    int64_t value = 0;
    const uint8_t* end = nullptr;
    if (IntegerInPlace<true>(stream.buffer + stream.position - 1,
                             ClassesOf(stream), &value, &end) &&
        value >= low && value <= high) {
      ++stream.tokens;
      EndTokenAt(stream, end);
      if (BoundsWanted()) {
        NoteInt64Bound(NameText(ValueName(name, 0)), value, low, high);
      }
      return value;
    }
  }
  const int64_t value = ReadStrictInt64Token(stream, name, low, high);
  if (BoundsWanted()) {
    NoteInt64Bound(NameText(ValueName(name, 0)), value, low, high);
  }
  return value;
}

int ReadStrictInt64Run(CheckStream& stream, const ValueName& name,
                       int64_t index, int64_t count, int64_t low, int64_t high,
                       SequenceOrder order, int64_t* previous, int64_t* values,
                       int capacity) {
  if (stream.AtEnd() || stream.position == 0 || !stream.packageTokens ||
      stream.buffer[stream.position - 1] != stream.current) {
    return 0;
  }
  // The look-ahead, and the last place a value may start at with the bytes
  // the parser reads after it in the buffer.
  const uint8_t* at = stream.buffer + stream.position - 1;
  const uint8_t* const last = stream.buffer + stream.filled - WordsWindow;
  const int64_t end = count - index < capacity ? count - index : capacity;
  const bool noted = BoundsWanted();
  int64_t before = *previous;
  int taken = 0;
  for (; taken < end; ++taken) {
    const bool spaced = index + taken > 0;
    const uint8_t* const start = at + spaced;
    int64_t value = 0;
    const uint8_t* after = nullptr;
    if ((spaced && *at != ' ') || start > last ||
        !IntegerInPlace<true>(start, PackageClasses, &value, &after) ||
        value < low || value > high ||
        (spaced && order != OrderAny &&
         (value < before || (order == OrderIncreasing && value == before)))) {
      break;
    }
    values[taken] = value;
    before = value;
    at = after;
    if (noted) {
      NoteInt64Bound(NameText(ValueName(name, 0)), value, low, high);
    }
  }
  *previous = before;
  stream.tokens += taken;
  EndTokenAt(stream, at);
  return taken;
}

LongInteger ReadStrictInteger(CheckStream& stream, const ValueName& name,
                              const char* low, const char* high) {
  const LongInteger lowest = IntegerBound(name, low);
  const LongInteger highest = IntegerBound(name, high);
  BeginValue(stream, name, IntegerKind);
  const int64_t offset = stream.LookAheadOffset();
  bool longer = false;
  const ShortText token = TakeValueToken(stream, &longer);
  LongInteger value;
  if (longer) {
    FailValue(stream, name, offset, Fill(LongIntegerForm));
  }
  if (!ParseLongInteger(token, &value)) {
    FailValue(stream, name, offset,
              Fill(ValueExpectedForm, Fill(IntegerKind), QuotedToken(token)));
  }
  const IntegerForm form = IntegerFormOf(
      reinterpret_cast<const uint8_t*>(token.bytes), token.length);
  if (form != IntegerCanonical) {
    FailValue(stream, name, offset,
              Fill(NotCanonicalForm, QuotedToken(token),
                   Fill(IntegerFormFaults[form])));
  }
  CheckRange(
      stream, name, offset, CompareLongIntegers(value, lowest) < 0,
      CompareLongIntegers(value, highest) > 0,
      [&](ShortText* shownValue, ShortText* shownLow, ShortText* shownHigh) {
        *shownValue = MessageValue(token);
        *shownLow = MessageValue(RawText(low));
        *shownHigh = MessageValue(RawText(high));
      });
  if (BoundsWanted()) {
    NoteTextBound(name, token, low, high, CompareIntegerTexts);
  }
  return value;
}

Real ReadStrictDecimal(CheckStream& stream, const ValueName& name,
                       const char* low, const char* high, int minDecimals,
                       int maxDecimals) {
  const Decimal& lowest = DecimalBoundOf(name, low);
  const Decimal& highest = DecimalBoundOf(name, high);
  BeginValue(stream, name, DecimalKind);
  const int64_t offset = stream.LookAheadOffset();
  DecimalParser parser;
  TokenStart start;
  // The usual token lies whole in the buffer: one piece, found by the scan.
  const CheckStream::Piece buffered = stream.BufferedToken();
  if (buffered.length > 0) {
    parser.Feed(reinterpret_cast<const char*>(buffered.bytes), buffered.length);
    start.Keep(buffered.bytes, buffered.length);
    stream.PassBufferedToken(buffered);
  } else {
    TakeTokenRuns(stream, [&](const uint8_t* bytes, int count) {
      parser.Feed(reinterpret_cast<const char*>(bytes), count);
      start.Keep(bytes, count);
    });
  }
  Real real;
  DecimalForm form;
  const DecimalStatus status = parser.End(&real, &form);
  const ShortText token = start.Text();
  if (status != DecimalNumber) {
    FailValue(stream, name, offset,
              Fill(ValueExpectedForm, Fill(DecimalKind), QuotedToken(token)));
  }
  const DecimalFormFault formFault = DecimalFormFaultOf(form, real);
  if (formFault != DecimalFormFixed) {
    FailValue(stream, name, offset,
              Fill(NotCanonicalForm, QuotedToken(token),
                   Fill(DecimalFormFaults[formFault])));
  }
  if (form.fractionDigits < minDecimals) {
    FailValue(
        stream, name, offset,
        Fill(FewDecimalsForm, QuotedToken(token), CountText(minDecimals)));
  }
  if (form.fractionDigits > maxDecimals) {
    FailValue(
        stream, name, offset,
        Fill(ManyDecimalsForm, QuotedToken(token), CountText(maxDecimals)));
  }
  CheckRange(
      stream, name, offset, CompareDecimals(real, lowest) < 0,
      CompareDecimals(real, highest) > 0,
      [&](ShortText* shownValue, ShortText* shownLow, ShortText* shownHigh) {
        *shownValue = MessageValue(token);
        *shownLow = MessageValue(RawText(low));
        *shownHigh = MessageValue(RawText(high));
      });
  if (BoundsWanted()) {
    NoteTextBound(name, token, low, high, CompareDecimalTexts);
  }
  return real;
}

ShortText ReadStrictString(CheckStream& stream, const ValueName& name,
                           int minLength, int maxLength, const CharSet& chars) {
  if (maxLength > WordCapacity) {
    FailCall(name,
             Fill(CapacityForm, CountText(maxLength), CountText(WordCapacity)));
  }
  TokenStart kept;
  const int64_t length =
      TakeStrictString(stream, name, minLength, maxLength, chars, &kept);
  if (BoundsWanted()) {
    NoteInt64Bound(NameText(ValueName(name, 0)), length, minLength, maxLength);
  }
  return kept.Text();
}

int64_t ExpectStrictString(CheckStream& stream, const ValueName& name,
                           int64_t minLength, int64_t maxLength,
                           const CharSet& chars) {
  const int64_t length =
      TakeStrictString(stream, name, minLength, maxLength, chars, nullptr);
  if (BoundsWanted()) {
    NoteInt64Bound(NameText(ValueName(name, 0)), length, minLength, maxLength);
  }
  return length;
}

ShortText ReadStrictLine(CheckStream& stream, const ValueName& name,
                         int minLength, int maxLength, const CharSet& chars) {
  if (maxLength > LineCapacity) {
    FailCall(name,
             Fill(CapacityForm, CountText(maxLength), CountText(LineCapacity)));
  }
  CheckOpened(stream);
  const int64_t offset = stream.LookAheadOffset();
  ShortText line;
  while (stream.AtEnd() || stream.current != '\n') {
    if (stream.AtEnd()) {
      ExpectNewline(stream);
    }
    const uint8_t byte = stream.current;
    CheckBytes(stream, name, offset, line.length, &byte, 1, maxLength, chars);
    line.Append(static_cast<char>(byte));
    stream.TakeChar();
  }
  if (line.length < minLength) {
    FailValue(stream, name, offset,
              Fill(ShortForm, CountText(line.length), CountText(minLength)));
  }
  stream.TakeChar();
  if (BoundsWanted()) {
    NoteInt64Bound(NameText(ValueName(name, 0)), line.length, minLength,
                   maxLength);
  }
  return line;
}

void FailOrder(const CheckStream& stream, const ValueName& name, int64_t offset,
               int64_t value, int64_t previous, SequenceOrder order) {
  FailValue(
      stream, name, offset,
      Fill(order == OrderIncreasing && value == previous ? NotIncreasingForm
                                                         : DecreasingForm,
           DecimalText(value), DecimalText(previous)));
}

void FailStorage(const ValueName& name, int64_t count, int64_t capacity) {
  FailCall(name, Fill(StorageForm, CountText(count), CountText(capacity)));
}

void FailNotDistinct(const CheckStream& stream, const ValueName& name,
                     int64_t first, int64_t second, int64_t value) {
  const ShortText places = Fill(AndForm, CountText(first), CountText(second));
  const ShortText message = NameText(ValueName(name, 0)) + RawText(": ") +
                            Fill(RepeatedForm, places, DecimalText(value));
  if (stream.role == RoleOutput) {
    FinishEncoded(VerdictFormatError, message);
  }
  FinishEncoded(VerdictCheckerError, Say(PhraseInFile, message, stream.name));
}

}  // namespace intcheck
#line 1 "intcheck/compare/compare.cc"
#line 1 "intcheck/compare/compare.h"


// The check of a problem whose answer is one integer.

#include <cstdint>

namespace intcheck {

// The contestant's and the jury's values, once read by CompareIntegers.
extern int32_t contestantValue;
extern int32_t juryValue;

// Reads the contestant's 32-bit integer, then the jury's, and ends the check
// with the verdict of their comparison.
[[noreturn]] void CompareIntegers();

// The same for decimal integers of any size. In the classic convention
// they are the tokens of ReadLongInteger, at most 255 bytes; in the others
// tokens of any length, compared as they stream in (CompareIntegerTokens),
// and a long value is shown by its length and the digits around its first
// difference from the other. With spaceChangeSensitive (the package format's
// flag space_change_sensitive) the runs of whitespace before and after the
// value must also be the answer's, byte for byte: the output is otherwise a
// format error, once the values are equal.
[[noreturn]] void CompareIntegersOfAnySize(bool spaceChangeSensitive = false);

}  // namespace intcheck
#line 2 "intcheck/compare/compare.cc"








namespace intcheck {

int32_t contestantValue;
int32_t juryValue;

namespace {

// The verdicts with their messages, out of line: their comments take
// kilobytes, which the reading of the values need not carry on the stack.
// The two values' texts: static, as a comment takes 1 KB.
Comment contestantText;
Comment juryText;

[[noreturn, gnu::noinline]] void FinishNumbers(int order) {
  contestantText.Append(contestantValue);
  juryText.Append(juryValue);
  FinishComparison(order, contestantText, juryText);
}

[[noreturn, gnu::noinline]] void FinishLongIntegers(
    const LongInteger& contestant, const LongInteger& jury) {
  contestantText.Append(contestant);
  juryText.Append(jury);
  FinishComparison(CompareLongIntegers(contestant, jury), contestantText,
                   juryText);
}

[[noreturn, gnu::noinline]] void FinishTokens(
    int order, const IntegerTokenComparison& compared) {
  FinishEncoded(VerdictWrongAnswer, Say(order < 0 ? PhraseLess : PhraseGreater,
                                        compared.Shown(0), compared.Shown(1)));
}

}  // namespace

// Both read the contestant's value first: a malformed output is reported
// before anything is read from the answer.
void CompareIntegers() {
  contestantValue = outputStream.ReadNumber();
  juryValue = answerStream.ReadNumber();
  const int order =
      (contestantValue > juryValue) - (contestantValue < juryValue);
  FinishNumbers(order);
}

namespace {

// A comparison of tokens of any length, whose comment shows both values as
// IntegerTokenComparison::Shown does.
IntegerTokenComparison comparison;

}  // namespace

void CompareIntegersOfAnySize(bool spaceChangeSensitive) {
  if (!ActiveRules().packageTokens) {
    static LongInteger contestant;
    static LongInteger jury;
    contestant = outputStream.ReadLongInteger();
    jury = answerStream.ReadLongInteger();
    FinishLongIntegers(contestant, jury);
  }
  // Leading whitespace that differs rejects the output only once both
  // values are known to be integers: a fault of either token comes first.
  const bool sameBefore =
      !spaceChangeSensitive || SameWhitespace(outputStream, answerStream);
  comparison = {};
  const int order =
      CompareIntegerTokens(outputStream, answerStream, &comparison);
  if (order != 0) {
    FinishTokens(order, comparison);
  }
  if (!sameBefore) {
    FinishEncoded(VerdictFormatError, Say(PhraseWhitespaceBefore));
  }
  if (spaceChangeSensitive && !SameWhitespace(outputStream, answerStream)) {
    FinishEncoded(VerdictFormatError, Say(PhraseWhitespaceAfter));
  }
  FinishEncoded(VerdictOk, ShortText{});
}

}  // namespace intcheck
#line 1 "intcheck/compare/tokens.cc"
#line 1 "intcheck/compare/tokens.h"


// The problem package format's default comparison of a contestant's output
// with the jury's answer, token by token: tokens are runs of bytes between
// its six whitespace bytes, compared one by one and as they stream in, so
// that a token of any length takes constant memory; a different number of
// tokens is a rejection. The flags after feedback_dir choose the rules:
// case_sensitive (else ASCII letters fold), space_change_sensitive (every
// whitespace run, leading and trailing ones included, must be the answer's)
// and the tolerances: with float_absolute_tolerance ε, float_relative_tolerance
// ε or float_tolerance ε (both), each answer token that is a number of the
// grammar (intcheck/numbers/decimal.h; integers are numbers) is compared as
// one, exactly: accepted when |s - a| <= ε, or <= ε·|a|, within either when
// both are set. The contestant's token must then be a number too.






namespace intcheck {

// The flags the comparison takes besides the two always taken, the
// tolerances' (readers/readers.h): declared (DeclareFlags) before
// StartCheck.
inline constexpr const Flag (&TokenFlags)[3] = ToleranceFlags;

// The rules of a comparison of tokens.
struct TokenRules {
  bool caseSensitive = false;
  bool spaceChangeSensitive = false;
  DecimalTolerance tolerance;
  // The tolerances for messages.
  ToleranceTexts shown;

  bool Numbers() const {
    return tolerance.hasAbsolute || tolerance.hasRelative;
  }
};

// Reads the rules from the flags given (after StartCheck, the flags declared
// with TokenFlags), the tolerance by ToleranceFromFlags with none when no
// tolerance flag is given.
void ReadTokenRules(TokenRules* rules);

// Compares the rest of outputStream with the rest of answerStream token by
// token and ends the check: accepted when every token matches and both hold
// as many; otherwise rejected with one line for the judges that says where
// (line and token number) and shows both tokens around their first
// difference, or which side ran out of tokens first. An answer that could
// not be opened is a checker error that says why.
[[noreturn]] void CompareTokens(const TokenRules& rules);

}  // namespace intcheck
#line 2 "intcheck/compare/tokens.cc"








#include <cstring>

namespace intcheck {

namespace {

TokenPair tokenPair;

// The numbers of the two tokens, where a tolerance makes them count.
DecimalParser tokenParsers[2];
Decimal tokenNumbers[2];

// Reads the next token of both streams to its end, piece by piece from
// their buffers, into tokenPair.
void StreamTokenPair(const TokenRules& rules) {
  intcheck::StreamTokenPair(outputStream, answerStream, !rules.caseSensitive,
                            &tokenPair,
                            rules.Numbers() ? tokenParsers : nullptr);
}

// The usual pair, both tokens whole in their buffers, decided in place: the
// same under the rules, or numbers within the tolerance. Then both are
// passed, and true; for any other pair false, with nothing taken, for
// StreamTokenPair and the decision that explains it. *same tells whether
// the tokens were the same.
bool PassBufferedPair(const TokenRules& rules, bool* same) {
  const CheckStream::Piece output = outputStream.BufferedToken();
  const CheckStream::Piece answer = answerStream.BufferedToken();
  if (output.length == 0 || answer.length == 0) {
    return false;
  }
  *same = output.length == answer.length &&
          FirstTokenDifference(output.bytes, answer.bytes, output.length,
                               !rules.caseSensitive) == output.length;
  if (!*same) {
    if (!rules.Numbers()) {
      return false;
    }
    DecimalParser& outputParser = tokenParsers[0];
    DecimalParser& answerParser = tokenParsers[1];
    answerParser.Feed(reinterpret_cast<const char*>(answer.bytes),
                      answer.length);
    if (answerParser.End(&tokenNumbers[1]) != DecimalNumber) {
      return false;
    }
    outputParser.Feed(reinterpret_cast<const char*>(output.bytes),
                      output.length);
    if (outputParser.End(&tokenNumbers[0]) != DecimalNumber ||
        !DecimalWithinTolerance(tokenNumbers[0], tokenNumbers[1],
                                rules.tolerance)) {
      return false;
    }
  }
  outputStream.PassBufferedToken(output);
  answerStream.PassBufferedToken(answer);
  return true;
}

// The message being made: static, each part added by a statement of its
// own, so that a message takes no stack of its own on the way to its
// verdict, however many parts it has.
ShortText message;

void Put(const char* text) {
  for (int i = 0; text[i] != '\0'; ++i) {
    message.Append(text[i]);
  }
}

void Put(const ShortText& text) { message.Append(text); }

void PutCount(int64_t count) {
  char reversed[20];
  int length = 0;
  uint64_t rest = count < 0 ? 0 - static_cast<uint64_t>(count)
                            : static_cast<uint64_t>(count);
  do {
    reversed[length++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (count < 0) {
    message.Append('-');
  }
  while (length > 0) {
    message.Append(reversed[--length]);
  }
}

void PutQuoted(const ShortText& text) {
  Put("\"");
  Put(text);
  Put("\"");
}

// A token as the message shows it: whole when short, else around the first
// difference, with its length.
void PutShownToken(const TokenView& view) {
  if (view.length <= ShownTokenBytes) {
    PutQuoted(view.head);
    return;
  }
  Put("\"");
  if (tokenPair.differenceAt > view.before.length) {
    Put("...");
  }
  Put(view.before);
  Put(view.from);
  if (tokenPair.differenceAt + view.from.length < view.length) {
    Put("...");
  }
  Put("\" (");
  PutCount(view.length);
  Put(" bytes)");
}

// Where the current token is: "token 7 (line 3)", the output's line, and
// the answer's when it is another.
void PutTokenPlace() {
  Put("token ");
  PutCount(outputStream.tokens);
  Put(" (line ");
  PutCount(outputStream.line);
  if (answerStream.line != outputStream.line) {
    Put("; line ");
    PutCount(answerStream.line);
    Put(" of the answer");
  }
  Put(")");
}

[[noreturn]] void FinishMessage(VerdictCode code) {
  FinishEncoded(code, message);
}

[[noreturn]] void FinishDifferentTokens() {
  const TokenView& output = tokenPair.views[0];
  const TokenView& answer = tokenPair.views[1];
  message.length = 0;
  PutTokenPlace();
  if (output.length <= ShownTokenBytes && answer.length <= ShownTokenBytes) {
    Put(" is ");
  } else {
    Put(" differs from the jury's at byte ");
    PutCount(tokenPair.differenceAt + 1);
    Put(": ");
  }
  PutShownToken(output);
  Put(", the jury's ");
  PutShownToken(answer);
  FinishMessage(VerdictWrongAnswer);
}

// The start of the token just begun in a stream, for a message: its first
// ShownTokenBytes bytes, and "..." when more follow.
void PutTokenStart(CheckStream& stream) {
  static ShortText text;
  text.length = 0;
  bool more = false;
  for (CheckStream::Piece piece = stream.TakeTokenPiece(); piece.length > 0;
       piece = stream.TakeTokenPiece()) {
    more = more || text.length + piece.length > ShownTokenBytes;
    AppendBytesUpTo(&text, piece.bytes, piece.length, ShownTokenBytes);
    if (more) {
      break;
    }
  }
  Put("\"");
  Put(text);
  Put(more ? "...\"" : "\"");
}

// "1 token", "3 tokens".
void PutTokenCount(int64_t count) {
  PutCount(count);
  Put(count == 1 ? " token" : " tokens");
}

// One stream holds another token, the other none.
[[noreturn]] void FinishCountMismatch(bool outputGoesOn) {
  message.length = 0;
  if (outputGoesOn) {
    Put("the output goes on after the answer's ");
    PutTokenCount(answerStream.tokens);
    Put(": token ");
    PutCount(outputStream.tokens);
    Put(" (line ");
    PutCount(outputStream.line);
    Put(") is ");
    PutTokenStart(outputStream);
  } else {
    Put("the output ends after ");
    PutTokenCount(outputStream.tokens);
    Put(", before the answer's token ");
    PutCount(answerStream.tokens);
    Put(" (line ");
    PutCount(answerStream.line);
    Put(" of the answer) ");
    PutTokenStart(answerStream);
  }
  FinishMessage(VerdictWrongAnswer);
}

// A token as the messages about numbers show it: around the first
// difference from the other; or by its start, with its length.
void PutShownNumber(int side) { PutShownToken(tokenPair.views[side]); }
void PutShownStart(int side) {
  const TokenView& view = tokenPair.views[side];
  if (view.length <= ShownTokenBytes) {
    PutQuoted(view.head);
    return;
  }
  Put("\"");
  Put(view.head);
  Put("...\" (");
  PutCount(view.length);
  Put(" bytes)");
}

const char* LimitText(DecimalStatus status) {
  return status == DecimalTooManyDigits
             ? "more than 1000 significant digits, the most compared exactly"
             : "an exponent beyond 10^18 in magnitude, the most compared "
               "exactly";
}

[[noreturn]] void FinishOutsideTolerance(const TokenRules& rules) {
  const Decimal& output = tokenNumbers[0];
  const Decimal& answer = tokenNumbers[1];
  message.length = 0;
  PutTokenPlace();
  Put(" is ");
  PutShownNumber(0);
  Put(", the jury's ");
  PutShownNumber(1);
  Put(": ");
  const DecimalTolerance& tolerance = rules.tolerance;
  if (tolerance.hasAbsolute) {
    Put("difference ");
    Put(DecimalDifferenceText(output, answer));
  }
  if (tolerance.hasAbsolute && tolerance.hasRelative) {
    Put(", ");
  }
  if (tolerance.hasRelative) {
    Put("relative difference ");
    Put(DecimalRelativeDifferenceText(output, answer));
  }
  if (tolerance.hasAbsolute && tolerance.hasRelative &&
      !(rules.shown.absolute == rules.shown.relative)) {
    Put(", beyond both tolerances, absolute ");
    Put(rules.shown.absolute);
    Put(" and relative ");
    Put(rules.shown.relative);
  } else if (tolerance.hasAbsolute && tolerance.hasRelative) {
    Put(", beyond the tolerance ");
    Put(rules.shown.absolute);
  } else if (tolerance.hasAbsolute) {
    Put(", beyond the absolute tolerance ");
    Put(rules.shown.absolute);
  } else {
    Put(", beyond the relative tolerance ");
    Put(rules.shown.relative);
  }
  FinishMessage(VerdictWrongAnswer);
}

// A token that the numbers' rules refuse: a problem of its stream.
[[noreturn]] void ReportNumberProblem(CheckStream& stream, VerdictCode code) {
  stream.ReportEncodedTokenProblem(code, message);
}

// Where a tolerance is set and the jury's token is a number, decides the
// pair as numbers, true when it did; a pair that is not within the
// tolerance ends the check.
bool DecideNumbers(const TokenRules& rules) {
  const DecimalStatus output = tokenParsers[0].End(&tokenNumbers[0]);
  const DecimalStatus answer = tokenParsers[1].End(&tokenNumbers[1]);
  if (answer == DecimalNotInGrammar) {
    return false;
  }
  // A token the same as the jury's is accepted whatever it holds.
  if (!tokenPair.differ) {
    return true;
  }
  message.length = 0;
  if (answer != DecimalNumber) {
    PutShownStart(1);
    Put(" has ");
    Put(LimitText(answer));
    ReportNumberProblem(answerStream, VerdictCheckerError);
  }
  if (output == DecimalNotInGrammar) {
    Put("expected a number, found ");
    PutShownNumber(0);
    Put(", the jury's ");
    PutShownNumber(1);
    ReportNumberProblem(outputStream, VerdictFormatError);
  }
  if (output != DecimalNumber) {
    PutShownStart(0);
    Put(" has ");
    Put(LimitText(output));
    ReportNumberProblem(outputStream, VerdictFormatError);
  }
  if (!DecimalWithinTolerance(tokenNumbers[0], tokenNumbers[1],
                              rules.tolerance)) {
    FinishOutsideTolerance(rules);
  }
  return true;
}

const char* WhitespaceName(const CheckStream::Piece& piece) {
  if (piece.length == 0) {
    return "none";
  }
  switch (piece.bytes[0]) {
    case ' ':
      return "a space";
    case '\t':
      return "a tab";
    case '\n':
      return "a line feed";
    case '\r':
      return "a carriage return";
    case '\f':
      return "a form feed";
    default:
      return "a vertical tab";
  }
}

// Compares the runs of whitespace at both streams' look-aheads byte for
// byte, and ends the check at the first difference.
void CompareWhitespace() {
  CheckStream::Piece a = {nullptr, 0};
  CheckStream::Piece b = {nullptr, 0};
  for (;;) {
    if (a.length == 0) {
      a = outputStream.TakeWhitespacePiece();
    }
    if (b.length == 0) {
      b = answerStream.TakeWhitespacePiece();
    }
    if (a.length == 0 && b.length == 0) {
      return;
    }
    const int count = a.length < b.length ? a.length : b.length;
    const int equal = FirstTokenDifference(a.bytes, b.bytes, count, false);
    if (equal < count || a.length == 0 || b.length == 0) {
      a = {a.bytes + equal, a.length - equal};
      b = {b.bytes + equal, b.length - equal};
      message.length = 0;
      Put("the whitespace ");
      if (outputStream.tokens == 0) {
        Put("before the first token");
      } else {
        Put("after token ");
        PutCount(outputStream.tokens);
      }
      // The line feeds of the output taken from the difference on are not
      // before it.
      Put(" (line ");
      PutCount(outputStream.line - CountLineFeeds(a.bytes, a.length));
      Put(") differs from the answer's: ");
      Put(WhitespaceName(a));
      Put(" in the output where the answer has ");
      Put(WhitespaceName(b));
      FinishMessage(VerdictWrongAnswer);
    }
    a = {a.bytes + count, a.length - count};
    b = {b.bytes + count, b.length - count};
  }
}

}  // namespace

void ReadTokenRules(TokenRules* rules) {
  rules->caseSensitive = FlagGiven(FlagCaseSensitive);
  rules->spaceChangeSensitive = FlagGiven(FlagSpaceChangeSensitive);
  ReadToleranceFlags(nullptr, &rules->tolerance, &rules->shown);
}

void CompareTokens(const TokenRules& rules) {
  // An answer that could not be opened is at its end, which would read as
  // an answer of no tokens.
  if (!answerStream.isOpen && answerStream.openFault != OpenFaultNone) {
    answerStream.ReportNoInteger();
  }
  // Runs of the same bytes are looked for after a token the same as the
  // jury's: after a different one (a number within a tolerance, a word in
  // another case) the next most likely differs too.
  bool lookForSameBytes = true;
  for (;;) {
    while (lookForSameBytes && outputStream.PassSameAs(answerStream)) {
    }
    if (rules.spaceChangeSensitive) {
      CompareWhitespace();
    }
    const bool outputHasToken = outputStream.BeginTokenAfterSeparator();
    const bool answerHasToken = answerStream.BeginTokenAfterSeparator();
    if (!outputHasToken && !answerHasToken) {
      FinishEncoded(VerdictOk, ShortText{});
    }
    if (outputHasToken != answerHasToken) {
      FinishCountMismatch(outputHasToken);
    }
    bool same = false;
    if (PassBufferedPair(rules, &same)) {
      lookForSameBytes = same;
      continue;
    }
    StreamTokenPair(rules);
    lookForSameBytes = !tokenPair.differ;
    if (rules.Numbers() && DecideNumbers(rules)) {
      continue;
    }
    if (tokenPair.differ) {
      FinishDifferentTokens();
    }
  }
}

}  // namespace intcheck
#line 1 "programs/intcheck-tokens.cc"




constexpr char Help[] =
    "usage: intcheck-tokens input_file answer_file feedback_dir [flags] "
    "< contestant_output\n"
    "\n"
    "The default output validator of the problem package format: compares\n"
    "the contestant's output (standard input) with the jury's answer\n"
    "(answer_file) token by token, and writes one line to\n"
    "feedback_dir/judgemessage.txt.\n"
    "\n"
    "flags: case_sensitive, space_change_sensitive, float_absolute_tolerance "
    "E,\n"
    "float_relative_tolerance E, float_tolerance E (both); a number within a\n"
    "tolerance is decided exactly.\n"
    "\n"
    "exit status: 42 accepted; 43 rejected; 1 judging error (a fault of the\n"
    "jury's files or of the call, an unknown or repeated flag).\n";

int main(int argc, char** argv) {
  intcheck::AnswerHelpAndVersion(argc, argv, "intcheck-tokens", Help);
  intcheck::DeclareFlags(intcheck::TokenFlags);
  intcheck::StartCheck(argc, argv, intcheck::ConventionValidator);
  static intcheck::TokenRules rules;
  intcheck::ReadTokenRules(&rules);
  intcheck::CompareTokens(rules);
}
