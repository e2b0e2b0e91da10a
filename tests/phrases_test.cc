/*
 * Tests the building of message texts: Say turns a Phrase and up to two arguments into text, and
 * MessageValue shortens a long value. The language follows the global activeConvention, which
 * UnderConvention changes for a scope. Code outside such a scope counts on the classic convention,
 * where the expected phrases are Russian in CP866.
 */
#include <intcheck/library/phrases.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/harness.h"
#include "tests/short_text_bytes.h"
#include <intcheck/library/convention.h>

namespace intcheck {

namespace {

// Makes a convention active for the life of the object.
class UnderConvention {
 public:
  explicit UnderConvention(Convention convention) {
    activeConvention = convention;
  }
  // Goes back to the classic convention, not to the one found on entry, so these objects must not
  // be nested.
  ~UnderConvention() { activeConvention = ConventionClassic; }
};

// The English lines are UTF-8 while literals are encoded to CP866: only
// ASCII is the same in both.
TEST(PhrasesTest, EveryEnglishPhraseIsPrintableAscii) {
  for (const Convention convention : {ConventionValidator, ConventionCms}) {
    UnderConvention english(convention);
    for (int p = 0; p < PhraseCount; ++p) {
      const std::string text = BytesOfText(
          Say(static_cast<Phrase>(p), TextOfBytes("A"), TextOfBytes("B")));
      SCOPED_TRACE(text);
      EXPECT_FALSE(text.empty());
      for (const char c : text) {
        // A byte of a UTF-8 letter fails whether char is signed (negative) or not (0x80 and up).
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << static_cast<int>(c);
      }
    }
  }
}

TEST(PhrasesTest, ArgumentsGoWhereEachLanguagePutsThem) {
  const ShortText five = TextOfBytes("5");
  const ShortText seven = TextOfBytes("7");
  {
    UnderConvention english(ConventionValidator);
    EXPECT_EQ("5 is less than the jury's 7",
              BytesOfText(Say(PhraseLess, five, seven)));
    EXPECT_EQ("7 is greater than the jury's 5",
              BytesOfText(Say(PhraseGreater, seven, five)));
    EXPECT_EQ("expected an integer, found \"x\"",
              BytesOfText(Say(PhraseNotAnInteger, TextOfBytes("x"))));
    EXPECT_EQ("m (answer)", BytesOfText(Say(PhraseInFile, TextOfBytes("m"),
                                            TextOfBytes("answer"))));
  }
  // The scope above has ended, so this is Russian again; here PhraseLess leaves out both values.
  EXPECT_EQ(ToCp866("Меньше, чем у жюри"),
            BytesOfText(Say(PhraseLess, five, seven)));
  EXPECT_EQ(ToCp866("Вместо \"x\" ожидалось целое число"),
            BytesOfText(Say(PhraseNotAnInteger, TextOfBytes("x"))));
  // Arguments are put in as they are, a byte 1 or 2 in them included.
  EXPECT_EQ("\x02 (\x01)", BytesOfText(Say(PhraseInFile, TextOfBytes("\x02"),
                                           TextOfBytes("\x01"))));
}

TEST(PhrasesTest, TheWholeIsCutAt255Bytes) {
  const std::string token(250, 't');
  UnderConvention english(ConventionCms);
  // The opening takes 28 bytes, so 227 of the 250 token bytes remain and the closing quote is
  // lost.
  EXPECT_EQ(("expected an integer, found \"" + token + "\"").substr(0, 255),
            BytesOfText(Say(PhraseNotAnInteger, TextOfBytes(token))));
  // Here 250 + 2 bytes leave room for three bytes of the second argument.
  EXPECT_EQ(
      (token + " (" + token + ")").substr(0, 255),
      BytesOfText(Say(PhraseInFile, TextOfBytes(token), TextOfBytes(token))));
}

TEST(PhrasesTest, MessageValuesAreCutInEnglishOnly) {
  const std::string digits(100, '8');
  EXPECT_EQ(digits, BytesOfText(MessageValue(TextOfBytes(digits))));
  UnderConvention english(ConventionValidator);
  // 19 + 3 + 18 makes 40 bytes, with both ends of the number kept.
  EXPECT_EQ(std::string(19, '8') + "..." + std::string(18, '8'),
            BytesOfText(MessageValue(TextOfBytes(digits))));
  EXPECT_EQ("-12345", BytesOfText(MessageValue(TextOfBytes("-12345"))));
}

}  // namespace

}  // namespace intcheck
