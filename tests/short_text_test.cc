#include <intcheck/text/short_text.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness.h"
#include "tests/short_text_bytes.h"
#include <intcheck/text/cp866.h>

namespace intcheck {

namespace {

// A character in UTF-8, encoded apart from the library's encoder.
std::string Utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

TEST(ShortTextTest, ConcatenationKeepsTheFirst255Bytes) {
  struct Case {
    int left;
    int right;
  };
  const Case cases[] = {
      {0, 0},     {0, 255}, {100, 155},  // fits exactly
      {200, 100},                        // the right side is cut
      {255, 1},                          // nothing of it is kept
      {255, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + " + " + std::to_string(c.right));
    const std::string left(static_cast<size_t>(c.left), 'l');
    const std::string right(static_cast<size_t>(c.right), 'r');
    EXPECT_EQ((left + right).substr(0, 255),
              BytesOfText(TextOfBytes(left) + TextOfBytes(right)));
  }
}

TEST(ShortTextTest, EqualityLooksAtTheLengthAndTheBytesWithinIt) {
  ShortText shortened = TextOfBytes("abcd");
  shortened.length = 3;  // "d" stays behind in the array
  EXPECT_TRUE(shortened == TextOfBytes("abc"));
  EXPECT_FALSE(TextOfBytes("abc") == TextOfBytes("abd"));
  EXPECT_FALSE(TextOfBytes("abc") == TextOfBytes("ab"));
  EXPECT_FALSE(TextOfBytes(std::string("a\0", 2)) == TextOfBytes("a"));
}

TEST(ShortTextTest, LiteralsAreEncodedAsCp866) {
  constexpr ShortText letters = Text(
      u8"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁё"
      u8"№ ok \r\n");
  EXPECT_EQ(ToCp866("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщ"
                    "ъыьэюяЁё№ ok \r\n"),
            BytesOfText(letters));
}

TEST(ShortTextTest, TextFromUtf8MarksWhatCp866CannotHold) {
  struct Case {
    std::string utf8;
    std::string shown;  // UTF-8; "?" where the checker cannot keep it
  };
  const Case cases[] = {
      {"ответ.txt", "ответ.txt"},
      {"ЁёЎў№°", "ЁёЎў№°"},
      {"\x1b\x01\t", "\x1b\x01\t"},  // ASCII controls are kept
      {"café", "caf?"},              // a letter CP866 lacks
      {"€", "?"},
      {"😀", "?"},  // one mark for a 4-byte character
      {"☺", "?"},  // a screen glyph is no CP866 character
      {"a\xff"
       "b",
       "a?b"},        // a byte that is never UTF-8
      {"\x80", "?"},  // a continuation byte alone
      {"\xd0", "?"},  // a sequence cut by the end
      {"\xd0"
       "A",
       "?A"},                        // a sequence cut by another character
      {"\xc0\xaf", "??"},            // an overlong form
      {"\xed\xa0\x80", "???"},       // a surrogate
      {"\xf4\x90\x80\x80", "????"},  // beyond U+10FFFF
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.utf8));
    EXPECT_EQ(ToCp866(c.shown), BytesOfText(TextFromUtf8(c.utf8.c_str())));
  }
}

TEST(ShortTextTest, TextFromUtf8CutsAt255Cp866Bytes) {
  std::string cyrillic;
  for (int i = 0; i < 200; ++i) {
    cyrillic += "я";  // two bytes in UTF-8, one in CP866
  }
  EXPECT_EQ(ToCp866(cyrillic), BytesOfText(TextFromUtf8(cyrillic.c_str())));
  const std::string longer = cyrillic + cyrillic;
  EXPECT_EQ(ToCp866(longer).substr(0, 255),
            BytesOfText(TextFromUtf8(longer.c_str())));
  EXPECT_EQ(std::string(255, 'a'),
            BytesOfText(TextFromUtf8(std::string(300, 'a').c_str())));
}

TEST(ShortTextTest, RawTextKeepsEveryByteUpTo255) {
  const std::string bytes = "caf\xc3\xa9 \xff\x1b[1m/\x7f";
  EXPECT_EQ(bytes, BytesOfText(RawText(bytes.c_str())));
  EXPECT_EQ(std::string(255, 'n'),
            BytesOfText(RawText(std::string(300, 'n').c_str())));
  EXPECT_EQ("", BytesOfText(RawText("")));
}

// Long texts keep both ends; characters, not bytes, are counted, and no
// character is cut in two.
TEST(ShortTextTest, ElideMiddleKeepsBothEndsOfALongText) {
  const std::string digits40 = "1234567890123456789012345678901234567890";
  const std::string e = "\xc3\xa9";  // one character, two bytes
  std::string e40;
  for (int i = 0; i < 40; ++i) {
    e40 += e;
  }
  struct Case {
    std::string text;
    int limit;
    std::string elided;
  };
  const Case cases[] = {
      {"", 40, ""},
      {digits40, 40, digits40},  // at the limit: whole
      {digits40 + "1", 40,
       "1234567890123456789...456789012345678901"},  // 19 + 3 + 18
      {std::string(255, '7'), 40,
       std::string(19, '7') + "..." + std::string(18, '7')},
      {"abcdef", 5, "a...f"},
      {e40, 40, e40},  // 80 bytes, 40 characters
      {e40 + "x", 40,
       [&] {
         std::string head, tail;
         for (int i = 0; i < 19; ++i)
           head += e;
         for (int i = 0; i < 17; ++i)
           tail += e;
         return head + "..." + tail + "x";
       }()},
      // A byte that is not valid UTF-8 counts as one character.
      {std::string(10, '\xff'), 5, "\xff...\xff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.text));
    EXPECT_EQ(c.elided, BytesOfText(ElideMiddle(TextOfBytes(c.text), c.limit)));
  }
}

TEST(ShortTextTest, DecimalText) {
  struct Case {
    int32_t value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {-7, "-7"},
      {10, "10"},
      {-10, "-10"},
      {INT32_MAX, "2147483647"},
      {INT32_MIN, "-2147483648"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, BytesOfText(DecimalText(c.value)));
  }
}

// The screen glyphs against the C library's CP866 converter, which knows the
// printable bytes; the PC symbols of the control bytes, NUL and DEL it maps
// to controls, so those come from the PC's character set itself.
TEST(ShortTextTest, Cp866GlyphsMatchTheCodePage) {
  const std::string controls = "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
  std::vector<std::string> expected = {" "};
  for (size_t at = 0; at < controls.size();) {
    const size_t length = controls[at] == '\xc2' ? 2 : 3;
    expected.push_back(controls.substr(at, length));
    at += length;
  }
  ASSERT_EQ(32u, expected.size());
  for (int b = 32; b < 256; ++b) {
    expected.push_back(b == 0x7F
                           ? std::string("⌂")
                           : FromCp866(std::string(1, static_cast<char>(b))));
  }
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(expected[static_cast<size_t>(b)], Utf8Of(Cp866Glyphs[b]));
    const char32_t character =
        b < 0x80 ? static_cast<char32_t>(b) : Cp866Glyphs[b];
    EXPECT_EQ(b, Cp866FromUnicode(character));
  }
  EXPECT_EQ(-1, Cp866FromUnicode(U'é'));
  EXPECT_EQ(-1, Cp866FromUnicode(U'☺'));
}

}  // namespace

}  // namespace intcheck
