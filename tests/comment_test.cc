// Comment: what it holds after each kind of appending, how it is cut and
// what stands for a character it cannot show, in the classic convention's
// CP866 and in UTF-8; then end to end, one checker's comment in the classic
// result file and console and in judgemessage.txt.

#include <intcheck/library/comment.h>
#include <intcheck/readers/readers.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/harness.h"
#include "tests/short_text_bytes.h"

namespace intcheck {

namespace {

const char* const CommentProgramPath = COMMENT_PROGRAM_PATH;
const char* const CommentValidatorPath = COMMENT_VALIDATOR_PATH;

// Makes a convention active for the life of the object.
class UnderConvention {
 public:
  explicit UnderConvention(Convention convention) {
    activeConvention = convention;
  }
  ~UnderConvention() { activeConvention = ConventionClassic; }
};

std::string Held(const Comment& comment) { return std::string(comment.Utf8()); }

// The comment as Finish shows it under a convention.
std::string Finished(const Comment& comment, Convention convention) {
  UnderConvention under(convention);
  return BytesOfText(CommentText(comment));
}

TEST(CommentTest, ALiteralShowsAsTheSameCharactersInEachConvention) {
  const Comment comment = u8"Не то слово: №5, 90°";
  const std::string utf8 = "Не то слово: №5, 90°";
  EXPECT_EQ(utf8, Held(comment));
  EXPECT_EQ(ToCp866(utf8), Finished(comment, ConventionClassic));
  for (const Convention english :
       {ConventionValidator, ConventionCms, ConventionEjudge}) {
    EXPECT_EQ(utf8, Finished(comment, english));
  }
  // Bytes of intcheck's own texts are the same as Text makes them.
  EXPECT_EQ(BytesOfText(Text(u8"Не то слово: №5, 90°")),
            Finished(comment, ConventionClassic));
  EXPECT_EQ("", Finished(Comment(), ConventionClassic));
}

TEST(CommentTest, RunTimeTextNumbersAndCharactersAreAppended) {
  Comment comment = u8"a";
  comment.Append(std::string_view("b\0c", 3))
      .Append(std::string("ё"))
      .Append('-')
      .Append(INT64_MIN)
      .Append(' ')
      .Append(INT64_MAX)
      .Append(' ')
      .Append(UINT64_MAX)
      .Append(' ')
      .Append(0)
      .Append(static_cast<int8_t>(-5))
      .Append(static_cast<uint8_t>(200))
      .Append(Comment(u8" и ").Append(7));
  EXPECT_EQ(std::string("ab\0cё-", 7) +
                "-9223372036854775808 9223372036854775807 "
                "18446744073709551615 0-5200 и 7",
            Held(comment));
  EXPECT_FALSE(comment.Cut());
}

// Message appends each of its parts as Comment::Append does, in order: texts
// of every kind, characters, integers of every width, an integer of any size
// and a Decimal, a token in the active convention's encoding, and a value's
// name, a literal or composed, as the readers name it.
TEST(CommentTest, AMessageIsComposedOfEveryKindOfPart) {
  LongInteger big;
  ASSERT_TRUE(ParseLongInteger(
      TextOfBytes("-000123456789012345678901234567890"), &big));
  Decimal real;
  ASSERT_EQ(DecimalNumber, ParseDecimal("-0.00125", 8, &real));
  const char* const name = "имя";
  const std::string_view view("ё\0", 3);
  const Comment composed =
      Message("Ответ ", u8"№", name, view, Comment(u8"я"), ' ', 'x',
              static_cast<int8_t>(INT8_MIN), static_cast<uint8_t>(255), ' ',
              static_cast<int16_t>(-2), static_cast<uint32_t>(UINT32_MAX), ' ',
              INT64_MIN, ' ', UINT64_MAX, ' ', big, ' ', real);
  EXPECT_EQ(std::string("Ответ №имяё") + '\0' +
                "я x-128255 -24294967295 -9223372036854775808 "
                "18446744073709551615 -123456789012345678901234567890 "
                "-0.00125",
            Held(composed));
  EXPECT_EQ("", Held(Message()));
  {
    UnderConvention classic(ConventionClassic);
    EXPECT_EQ("«слово»",
              Held(Message("«", TextOfBytes(ToCp866("слово")), "»")));
    // A value's name, as the readers' messages show it.
    const Comment point = Message("точка ", 2);
    EXPECT_EQ("имя, значение 3; точка 2, значение 4",
              Held(Message(ValueName("имя", 3), "; ",
                           ValueName(ValueName(point), 4))));
  }
  UnderConvention validator(ConventionValidator);
  EXPECT_EQ("«слово»", Held(Message("«", TextOfBytes("слово"), "»")));
  EXPECT_EQ("the 3rd value of имя; точка 2",
            Held(Message(ValueName("имя", 3), "; ",
                         ValueName(Message("точка ", 2)))));
  // Beyond its capacity a message is cut as a comment is.
  const std::string ten = "0123456789";
  Comment many;
  for (int i = 0; i < Comment::Capacity / 10 + 1; ++i) {
    many.Append(ten);
  }
  EXPECT_TRUE(many.Cut());
  const Comment cut = Message(many, "!");
  EXPECT_TRUE(cut.Cut());
  EXPECT_EQ(Held(many), Held(cut));
}

// A token's bytes are in the active convention's encoding: in the classic
// one every byte comes back as itself, whatever character it stands for.
TEST(CommentTest, ATokenIsTakenInTheActiveConventionsEncoding) {
  std::string everyByte;
  for (int b = 0; b < 255; ++b) {
    everyByte += static_cast<char>(b);
  }
  {
    UnderConvention classic(ConventionClassic);
    Comment comment;
    comment.Append(TextOfBytes(everyByte));
    EXPECT_EQ(everyByte, Finished(comment, ConventionClassic));
    Comment word;
    word.Append(TextOfBytes(ToCp866("слово")));
    EXPECT_EQ("слово", Held(word));
  }
  UnderConvention validator(ConventionValidator);
  Comment comment;
  comment.Append(TextOfBytes("слово \xff\xd0"));
  EXPECT_EQ("слово \xef\xbf\xbd\xef\xbf\xbd", Held(comment));
}

// Invalid UTF-8 becomes U+FFFD when appended; what CP866 lacks, U+FFFD
// among it, shows as "?" in the classic convention.
TEST(CommentTest, WhatCannotBeShownHasAStatedSubstitute) {
  const std::string replacement = "\xef\xbf\xbd";
  struct Case {
    std::string appended;
    std::string held;
    std::string classic;
  };
  const Case cases[] = {
      {"café", "café", "caf?"},
      {"✓ 😀", "✓ 😀", "? ?"},
      {"a\xff"
       "b",
       "a" + replacement + "b", "a?b"},
      {"\xd0", replacement, "?"},                     // cut short
      {"\xc0\xaf", replacement + replacement, "??"},  // overlong
      {"\xed\xa0\x80", replacement + replacement + replacement, "???"},
      {std::string(1, '\xe9'), replacement, "?"},  // a byte as a char
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.appended));
    Comment comment;
    if (c.appended.size() == 1) {
      comment.Append(c.appended[0]);
    } else {
      comment.Append(std::string_view(c.appended));
    }
    EXPECT_EQ(c.held, Held(comment));
    EXPECT_EQ(ToCp866(c.classic), Finished(comment, ConventionClassic));
    EXPECT_EQ(c.held, Finished(comment, ConventionValidator));
  }
}

// A comment longer than a message ends in "..." after its last whole
// character that fits in 255 bytes.
TEST(CommentTest, ACommentTooLongIsCutAtACharacterAndSaysSo) {
  // The head, then the piece a number of times.
  const auto repeated = [](const std::string& piece, int times,
                           const std::string& head = "") {
    std::string text = head;
    for (int i = 0; i < times; ++i) {
      text += piece;
    }
    return text;
  };
  struct Case {
    std::string appended;
    std::string classic;  // in UTF-8
    std::string english;
  };
  const Case cases[] = {
      // 255 characters of CP866 fit whole there; in UTF-8 they are 510
      // bytes, cut after 126 of them, before the one that would reach 253.
      {repeated("я", 255), repeated("я", 255), repeated("я", 126) + "..."},
      {repeated("я", 256), repeated("я", 252) + "...",
       repeated("я", 126) + "..."},
      {repeated("я", 200, "a"), repeated("я", 200, "a"),
       repeated("я", 125, "a") + "..."},
      {repeated("x", 255), repeated("x", 255), repeated("x", 255)},
      {repeated("x", 256), repeated("x", 252) + "...",
       repeated("x", 252) + "..."},
      // "✓" has no CP866 byte: "?" there, three bytes of UTF-8 here.
      {repeated("✓", 90, "ab"), repeated("?", 90, "ab"),
       repeated("✓", 83, "ab") + "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.appended.substr(0, 12));
    Comment comment;
    comment.Append(std::string_view(c.appended));
    EXPECT_FALSE(comment.Cut());
    EXPECT_EQ(ToCp866(c.classic), Finished(comment, ConventionClassic));
    EXPECT_EQ(c.english, Finished(comment, ConventionValidator));
  }
}

// What goes beyond the comment's room is dropped at a character, and the
// comment stays cut: a cut comment appended to another cuts it too.
TEST(CommentTest, AppendingBeyondTheRoomCutsAtACharacter) {
  Comment comment;
  for (int i = 0; i < Comment::Capacity / 4 + 1; ++i) {
    comment.Append(std::string_view("😀"));
  }
  EXPECT_TRUE(comment.Cut());
  EXPECT_EQ(static_cast<size_t>(Comment::Capacity), Held(comment).size());
  comment.Append('x');
  EXPECT_EQ(static_cast<size_t>(Comment::Capacity), Held(comment).size());

  Comment almost;
  almost.Append(std::string(Comment::Capacity - 1, 'x')).Append(u8"я");
  EXPECT_TRUE(almost.Cut());
  EXPECT_EQ(std::string(Comment::Capacity - 1, 'x'), Held(almost));

  Comment small = u8"мало";
  small.Append(almost);
  EXPECT_TRUE(small.Cut());
  const std::string shown = Finished(small, ConventionClassic);
  EXPECT_EQ(ToCp866("мало") + std::string(248, 'x') + "...", shown);
}

struct EndToEnd {
  TempDir dir;
  EndToEnd() {
    dir.Write("input", "");
    dir.Write("answer", "");
  }
};

TEST(CommentTest, OneCommentIsCp866InTheClassicResultAndConsole) {
  EndToEnd check;
  check.dir.Write("output", "42 " + ToCp866("ответ") + "\n");
  const std::string comment = "Ответ №42: слово \"ответ\"";
  const RunResult withResult =
      ::Run(CommentProgramPath, {"input", "output", "answer", "result"},
            check.dir.path());
  EXPECT_EQ(0, withResult.exitCode);
  EXPECT_EQ(ResultFile(1, "WA Неверный ответ", comment),
            ReadFile(check.dir / "result"));
  const RunResult onConsole = ::Run(
      CommentProgramPath, {"input", "output", "answer"}, check.dir.path());
  EXPECT_EQ(1, onConsole.exitCode);
  EXPECT_EQ(::Shown(ToCp866("WA Неверный ответ")) +
                ::Shown(ToCp866(" " + comment + " \r\n")),
            onConsole.console)
      << Escaped(onConsole.console);
}

TEST(CommentTest, OneCommentIsUtf8InJudgeMessageWithWhatCp866Lacks) {
  EndToEnd check;
  check.dir.Write("output", "42 ответ\n");
  TempDir feedback;
  RunOptions options;
  options.standardInput = check.dir / "output";
  const RunResult run =
      ::Run(CommentValidatorPath, {"input", "answer", feedback.path()},
            check.dir.path(), options);
  const std::string line =
      "wrong answer: Ответ №42: слово \"ответ\" — café ✓\n";
  EXPECT_EQ(43, run.exitCode);
  EXPECT_EQ(line, ReadFile(feedback / "judgemessage.txt"));
}

}  // namespace

}  // namespace intcheck
