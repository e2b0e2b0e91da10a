#include <intcheck/library/phrases.h>

#include <gtest/gtest.h>

#include <string>

#include <intcheck/library/convention.h>
#include <intcheck/tests/harness.h>

namespace intcheck {

namespace {

// Makes a convention active for the life of the object.
class UnderConvention {
 public:
  explicit UnderConvention(Convention convention) {
    activeConvention = convention;
  }
  ~UnderConvention() { activeConvention = ConventionClassic; }
};

ShortText Make(const std::string& bytes) {
  ShortText text;
  for (const char c : bytes) {
    text.Append(c);
  }
  return text;
}

std::string Bytes(const ShortText& text) {
  return std::string(text.bytes, text.length);
}

// The English lines are UTF-8 while literals are encoded to CP866: only
// ASCII is the same in both.
TEST(PhrasesTest, EveryEnglishPhraseIsPrintableAscii) {
  for (const Convention convention : {ConventionValidator, ConventionCms}) {
    UnderConvention english(convention);
    for (int p = 0; p < PhraseCount; ++p) {
      const std::string text =
          Bytes(Say(static_cast<Phrase>(p), Make("A"), Make("B")));
      SCOPED_TRACE(text);
      EXPECT_FALSE(text.empty());
      for (const char c : text) {
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << static_cast<int>(c);
      }
    }
  }
}

TEST(PhrasesTest, ArgumentsGoWhereEachLanguagePutsThem) {
  const ShortText five = Make("5");
  const ShortText seven = Make("7");
  {
    UnderConvention english(ConventionValidator);
    EXPECT_EQ("5 is less than the jury's 7",
              Bytes(Say(PhraseLess, five, seven)));
    EXPECT_EQ("7 is greater than the jury's 5",
              Bytes(Say(PhraseGreater, seven, five)));
    EXPECT_EQ("expected an integer, found \"x\"",
              Bytes(Say(PhraseNotAnInteger, Make("x"))));
    EXPECT_EQ("m (answer)",
              Bytes(Say(PhraseInFile, Make("m"), Make("answer"))));
  }
  EXPECT_EQ(ToCp866("Меньше, чем у жюри"), Bytes(Say(PhraseLess, five, seven)));
  EXPECT_EQ(ToCp866("Вместо \"x\" ожидалось целое число"),
            Bytes(Say(PhraseNotAnInteger, Make("x"))));
  // Arguments are put in as they are, a byte 1 or 2 in them included.
  EXPECT_EQ("\x02 (\x01)",
            Bytes(Say(PhraseInFile, Make("\x02"), Make("\x01"))));
}

TEST(PhrasesTest, TheWholeIsCutAt255Bytes) {
  const std::string token(250, 't');
  UnderConvention english(ConventionCms);
  EXPECT_EQ(("expected an integer, found \"" + token + "\"").substr(0, 255),
            Bytes(Say(PhraseNotAnInteger, Make(token))));
  EXPECT_EQ((token + " (" + token + ")").substr(0, 255),
            Bytes(Say(PhraseInFile, Make(token), Make(token))));
}

TEST(PhrasesTest, MessageValuesAreCutInEnglishOnly) {
  const std::string digits(100, '8');
  EXPECT_EQ(digits, Bytes(MessageValue(Make(digits))));
  UnderConvention english(ConventionValidator);
  EXPECT_EQ(std::string(19, '8') + "..." + std::string(18, '8'),
            Bytes(MessageValue(Make(digits))));
  EXPECT_EQ("-12345", Bytes(MessageValue(Make("-12345"))));
}

}  // namespace

}  // namespace intcheck
