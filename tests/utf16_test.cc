/*
 * Checks the conversions between UTF-16 and UTF-8 both ways: two helpers run them through fixed
 * buffers and turn a negative count into a visible marker, while the last test calls them directly
 * to probe the buffer limit.
 */
#include <intcheck/text/utf16.h>

#include <gtest/gtest.h>

#include <string>

namespace intcheck {

namespace {

std::string ToUtf8(const std::u16string& units) {
  char out[64];
  const int count = Utf8FromUtf16(units.data(), static_cast<int>(units.size()),
                                  out, sizeof out);
  // The sign is tested first, since a negative count would become a huge string length.
  return count < 0 ? "<too long>" : std::string(out, count);
}

std::u16string ToUtf16(const std::string& utf8) {
  char16_t out[64];
  const int count = Utf16FromUtf8(utf8.c_str(), out, 64);
  return count < 0 ? u"<too long>" : std::u16string(out, count);
}

TEST(Utf16Test, NamesSurviveTheRoundTrip) {
  struct Case {
    std::u16string units;
    std::string utf8;
  };
  // An unpaired surrogate becomes three bytes, which strict UTF-8 forbids, and must come back as
  // the same unit.
  const Case cases[] = {
      {u"input.txt", "input.txt"},
      {u"вывод ✓", "вывод ✓"},
      {u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},          // a pair: one character
      {u"\xD800", "\xED\xA0\x80"},                    // lone high surrogate
      {u"\xDFFF", "\xED\xBF\xBF"},                    // lone low surrogate
      {u"\xD83Dx", "\xED\xA0\xBDx"},                  // high, then no low
      {u"\xDE00\xD83D", "\xED\xB8\x80\xED\xA0\xBD"},  // in the wrong order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(c.utf8, ToUtf8(c.units));
    EXPECT_EQ(c.units, ToUtf16(c.utf8));
  }
}

TEST(Utf16Test, InvalidUtf8BecomesReplacementCharacter) {
  EXPECT_EQ(u"a\uFFFDz", ToUtf16("a\xFFz"));
  EXPECT_EQ(u"\xFFFD\xFFFD", ToUtf16("\xC0\x80"));  // overlong
}

TEST(Utf16Test, RefusesWhatDoesNotFitWithItsNul) {
  char bytes[4];
  EXPECT_EQ(3, Utf8FromUtf16(u"abc", 3, bytes, 4));
  EXPECT_EQ(-1, Utf8FromUtf16(u"abcd", 4, bytes, 4));
  // One pair makes four bytes, so with the NUL it needs five.
  EXPECT_EQ(-1, Utf8FromUtf16(u"\xD83D\xDE00", 2, bytes, 4));
  char16_t units[3];
  EXPECT_EQ(2, Utf16FromUtf8("ab", units, 3));
  EXPECT_EQ(-1, Utf16FromUtf8("abc", units, 3));
  // One unit for the letter, two for the pair and the NUL make four.
  EXPECT_EQ(-1, Utf16FromUtf8("a\xF0\x9F\x98\x80", units, 3));
}

}  // namespace

}  // namespace intcheck
