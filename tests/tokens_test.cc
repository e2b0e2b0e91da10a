// intcheck-tokens, the package format's default output validator, run as the
// judges call it: "intcheck-tokens input answer feedback_dir [flags] <
// output", the output on standard input from a file and through a pipe, a
// fresh feedback folder each time. Each run is held to its exit code, the
// one line of judgemessage.txt, an empty standard output and a feedback
// folder that holds nothing else.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness.h"

// GCC 12 warns of an overlap in the inlined copies of string concatenation
// that cannot happen (its bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace intcheck {

namespace {

const char* const TokensPath = TOKENS_PATH;

// What judgemessage.txt holds when there is none: a plain acceptance
// writes no line.
const std::string NoLine = "(no judgemessage.txt)";

struct Judged {
  int exitCode = -1;
  std::string message;  // judgemessage.txt without its line feed, or NoLine
  std::string faults;   // what else went wrong: stdout, other files
};

// A named pipe in a folder of its own as the standard input, written from a
// thread while the validator runs.
RunOptions Piped(const TempDir& pipeDir, const std::string* bytes) {
  RunOptions options;
  const std::string pipe = MakeFifo(pipeDir, "stdin");
  options.standardInput = pipe;
  options.alongside = [pipe, bytes](int) {
    const int fd = OpenFifoForWriting(pipe);
    for (size_t sent = 0; fd >= 0 && sent < bytes->size();) {
      const ssize_t written =
          write(fd, bytes->data() + sent, bytes->size() - sent);
      if (written <= 0) {
        break;  // the validator is gone: it read what it needed
      }
      sent += static_cast<size_t>(written);
    }
    if (fd >= 0) {
      close(fd);
    }
  };
  return options;
}

// Judges output against answer with the flags, its output from a file or
// through a pipe.
Judged Judge(const std::string& output, const std::string& answer,
             const std::vector<std::string>& flags, bool piped = false) {
  TempDir dir;
  TempDir feedback;
  TempDir pipeDir;
  dir.Write("input", "");
  dir.Write("answer", answer);
  RunOptions options;
  if (piped) {
    options = Piped(pipeDir, &output);
  } else {
    options.standardInput = dir.Write("output", output);
  }
  std::vector<std::string> args = {"input", "answer", feedback.path()};
  args.insert(args.end(), flags.begin(), flags.end());
  const RunResult run = ::Run(TokensPath, args, dir.path(), options);
  Judged judged;
  judged.exitCode = run.exitCode;
  const bool written = FileExists(feedback / "judgemessage.txt");
  const std::string message = ReadFile(feedback / "judgemessage.txt");
  if (!written) {
    judged.message = NoLine;
  } else if (!message.empty() && message.back() == '\n') {
    judged.message = message.substr(0, message.size() - 1);
  } else {
    judged.faults +=
        "judgemessage.txt without a line feed: " + Escaped(message) + "\n";
  }
  if (!run.stdoutBytes.empty()) {
    judged.faults += "stdout: " + Escaped(run.stdoutBytes) + "\n";
  }
  int files = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(feedback.path())) {
    ++files;
  }
  if (files != (written ? 1 : 0)) {
    judged.faults += std::to_string(files) + " files in the feedback folder\n";
  }
  return judged;
}

struct Row {
  std::string output;
  std::string answer;
  std::vector<std::string> flags;
  int exitCode;
  std::string message;  // the whole line; empty: only the exit code counts
};

std::string Shown(const Row& row) {
  const auto start = [](const std::string& bytes) {
    return Escaped(bytes.substr(0, 40)) + (bytes.size() > 40 ? "..." : "");
  };
  std::string shown = start(row.output) + " vs " + start(row.answer);
  for (const std::string& flag : row.flags) {
    shown += " [" + flag + "]";
  }
  return shown;
}

// Each row from a file, and through a pipe.
void ExpectRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(Shown(row));
    for (const bool piped : {false, true}) {
      const Judged judged = Judge(row.output, row.answer, row.flags, piped);
      EXPECT_EQ(row.exitCode, judged.exitCode) << (piped ? "pipe" : "file");
      if (!row.message.empty()) {
        EXPECT_EQ(row.message, judged.message) << (piped ? "pipe" : "file");
      }
      EXPECT_EQ("", judged.faults);
    }
  }
}

const std::vector<std::string> None = {};
const std::vector<std::string> CaseSensitive = {"case_sensitive"};
const std::vector<std::string> SpaceSensitive = {"space_change_sensitive"};

TEST(TokensTest, TokensCompareOneByOneWithTheirPlace) {
  ExpectRows({
      {"1 2 3\nabc\n", "1 2 3\nabc\n", None, 42, NoLine},
      {"  1\t2\v3\f\r\nabc", "1 2 3\nabc\n", None, 42, NoLine},
      {"", "", None, 42, NoLine},
      {"\n \n", "", None, 42, NoLine},
      {"1 2 4\nabc\n", "1 2 3\nabc\n", None, 43,
       "wrong answer: token 3 (line 1) is \"4\", the jury's \"3\""},
      {"1\n2\n\nabd", "1 2 3\nabc\n", None, 43, ""},
      {"1 2\n3 abd", "1 2 3\nabc\n", None, 43,
       "wrong answer: token 4 (line 2) is \"abd\", the jury's \"abc\""},
      {"1 2 3 abd", "1 2 3\nabc\n", None, 43,
       "wrong answer: token 4 (line 1; line 2 of the answer) is \"abd\", the "
       "jury's \"abc\""},
      // NUL and byte 26 are token bytes like any other.
      {std::string("a\0c", 3), "a", None, 43, ""},
      {std::string("a\0c", 3), std::string("a\0b", 3), CaseSensitive, 43,
       "wrong answer: token 1 (line 1) is \"a\xef\xbf\xbd"
       "c\", the "
       "jury's \"a\xef\xbf\xbd"
       "b\""},
      {"a\x1a"
       "b",
       "a\x1a"
       "b",
       None, 42, NoLine},
      {"a\x1a"
       "c",
       "a\x1a"
       "b",
       None, 43, ""},
      {"12", "123", None, 43,
       "wrong answer: token 1 (line 1) is \"12\", the jury's \"123\""},
  });
}

TEST(TokensTest, OnlyAsciiLettersFoldUnlessCaseSensitive) {
  ExpectRows({
      {"YES Abc", "yes aBC", None, 42, NoLine},
      {"YES", "yes", CaseSensitive, 43,
       "wrong answer: token 1 (line 1) is \"YES\", the jury's \"yes\""},
      {"yes", "yes", CaseSensitive, 42, NoLine},
      // Bytes beyond ASCII, and the neighbours of the letters, never fold.
      {"\xc3\x89", "\xc3\xa9", None, 43, ""},
      {"@[`{", "`{@[", None, 43, ""},
      {"1E5", "1e5", None, 42, NoLine},
      {"1E5", "1e5", CaseSensitive, 43, ""},
  });
}

TEST(TokensTest, ADifferentCountSaysWhichSideRanOutFirst) {
  ExpectRows({
      {"1 2 3\n", "1 2 3\nabc\n", None, 43,
       "wrong answer: the output ends after 3 tokens, before the answer's "
       "token 4 (line 2 of the answer) \"abc\""},
      {"", "7", None, 43,
       "wrong answer: the output ends after 0 tokens, before the answer's "
       "token 1 (line 1 of the answer) \"7\""},
      {"1 2 3 abc d\n", "1 2 3\nabc\n", None, 43,
       "wrong answer: the output goes on after the answer's 4 tokens: token 5 "
       "(line 1) is \"d\""},
      {"x", "", None, 43,
       "wrong answer: the output goes on after the answer's 0 tokens: token 1 "
       "(line 1) is \"x\""},
      // A long token's start: its first 40 bytes.
      {"1 " + std::string(41, 'z'), "1", None, 43,
       "wrong answer: the output goes on after the answer's 1 token: token 2 "
       "(line 1) is \"" +
           std::string(40, 'z') + "...\""},
      {"1", "1 " + std::string(40, 'z'), None, 43,
       "wrong answer: the output ends after 1 token, before the answer's "
       "token 2 (line 1 of the answer) \"" +
           std::string(40, 'z') + "\""},
  });
}

TEST(TokensTest, SpaceChangeSensitiveComparesEveryWhitespaceRun) {
  ExpectRows({
      {"1 2\n", "1 2\n", SpaceSensitive, 42, NoLine},
      {" 1 2\n", "1 2\n", SpaceSensitive, 43,
       "wrong answer: the whitespace before the first token (line 1) differs "
       "from the answer's: a space in the output where the answer has none"},
      {"1 2", "1 2\n", SpaceSensitive, 43,
       "wrong answer: the whitespace after token 2 (line 1) differs from the "
       "answer's: none in the output where the answer has a line feed"},
      {"1  2\n", "1 2\n", SpaceSensitive, 43,
       "wrong answer: the whitespace after token 1 (line 1) differs from the "
       "answer's: a space in the output where the answer has none"},
      {"1\t2\n", "1 2\n", SpaceSensitive, 43,
       "wrong answer: the whitespace after token 1 (line 1) differs from the "
       "answer's: a tab in the output where the answer has a space"},
      {"1 2\r\n", "1 2\n", SpaceSensitive, 43, ""},
      {"1 2\n\n", "1 2\n", SpaceSensitive, 43, ""},
      {"1\n\n2\n", "1\n\v2\n", SpaceSensitive, 43,
       "wrong answer: the whitespace after token 1 (line 2) differs from the "
       "answer's: a line feed in the output where the answer has a vertical "
       "tab"},
      {"1  2\n", "1 2\n", None, 42, NoLine},
      {"A  b\n", "a  B\n", SpaceSensitive, 42, NoLine},
      {"A  b\n",
       "a  B\n",
       {"space_change_sensitive", "case_sensitive"},
       43,
       ""},
  });
}

// A token of any length streams through: a few megabytes here, equal, then
// different in the middle, shown around the difference with its place.
TEST(TokensTest, LongTokensAreComparedAsTheyStream) {
  const std::string half(3 << 20, '7');
  const std::string token = half + "5" + half;
  const std::string other = half + "6" + half;
  const auto sevens = [](int count) { return std::string(count, '7'); };
  std::vector<Row> rows = {
      {token, token, None, 42, NoLine},
      {(token + " x"), (token + "\nx"), None, 42, NoLine},
      {token, other, None, 43,
       "wrong answer: token 1 (line 1) differs from the jury's at byte "
       "3145729: \"..." +
           sevens(10) + "5" + sevens(19) +
           "...\" (6291457 bytes), the jury's \"..." + sevens(10) + "6" +
           sevens(19) + "...\" (6291457 bytes)"},
      {("a " + token), ("a " + token + "7"), None, 43,
       "wrong answer: token 2 (line 1) differs from the jury's at byte "
       "6291458: \"...7777777777\" (6291457 bytes), the jury's "
       "\"...77777777777\" (6291458 bytes)"},
      {(token + " " + token + "\n"), (token + " " + token), SpaceSensitive, 43,
       "wrong answer: the whitespace after token 2 (line 1) differs from the "
       "answer's: a line feed in the output where the answer has none"},
  };
  ExpectRows(rows);
}

// Many tokens, equal but for the count at the very end: the tokens passed
// at the speed of comparing memory are counted, lines too.
TEST(TokensTest, ACountMismatchAfterMegabytesOfTokens) {
  std::string answer;
  for (int i = 0; answer.size() < (4 << 20); ++i) {
    answer += std::to_string(i) + (i % 10 == 9 ? "\n" : " ");
  }
  int tokens = 0;
  int lines = 1;
  for (size_t i = 0; i < answer.size(); ++i) {
    tokens += answer[i] != ' ' && answer[i] != '\n' &&
              (i == 0 || answer[i - 1] == ' ' || answer[i - 1] == '\n');
    lines += answer[i] == '\n';
  }
  const std::string more = answer + "extra\n";
  ExpectRows({
      {more, answer, None, 43,
       "wrong answer: the output goes on after the answer's " +
           std::to_string(tokens) + " tokens: token " +
           std::to_string(tokens + 1) + " (line " + std::to_string(lines) +
           ") is \"extra\""},
      {answer, more, None, 43,
       "wrong answer: the output ends after " + std::to_string(tokens) +
           " tokens, before the answer's token " + std::to_string(tokens + 1) +
           " (line " + std::to_string(lines) + " of the answer) \"extra\""},
  });
}

// An answer that cannot be opened is no answer of no tokens: a judging
// error that says why, whatever the output holds.
TEST(TokensTest, AnAnswerThatCannotBeOpenedIsAJudgingError) {
  const std::string cannot = "judging error: cannot open the file ";
  TempDir dir;
  dir.Write("input", "");
  ASSERT_EQ(0, mkdir((dir / "folder").c_str(), 0777));
  const struct {
    std::string answer;
    std::string output;
    std::string message;
  } cases[] = {
      {"missing", "", cannot + "missing: no such file, or a loop of links"},
      {"missing", "1\n", cannot + "missing: no such file, or a loop of links"},
      {"folder", "", cannot + "folder: it is a folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer + " " + Escaped(c.output));
    TempDir feedback;
    RunOptions options;
    options.standardInput = dir.Write("output", c.output);
    const RunResult run = ::Run(
        TokensPath, {"input", c.answer, feedback.path()}, dir.path(), options);
    EXPECT_EQ(1, run.exitCode);
    EXPECT_EQ(c.message + "\n", ReadFile(feedback / "judgemessage.txt"));
    EXPECT_EQ("", run.stdoutBytes);
  }
}

TEST(TokensTest, AnUnknownFlagIsAJudgingErrorThatNamesIt) {
  ExpectRows({
      {"1",
       "1",
       {"some_flag"},
       1,
       "judging error: unknown flag after feedback_dir: \"some_flag\""},
      {"1", "1", {"", "case_sensitive", ""}, 42, NoLine},
  });
}

const std::vector<std::string> Absolute(const char* e) {
  return {"float_absolute_tolerance", e};
}
const std::vector<std::string> Relative(const char* e) {
  return {"float_relative_tolerance", e};
}
const std::vector<std::string> Both(const char* e) {
  return {"float_tolerance", e};
}

// Where the judges' own validators part ways, the exact answer.
TEST(TokensFloatTest, TheJudgesDivergencesDecidedExactly) {
  ExpectRows({
      {"0.4", "0.3", Absolute("0.1"), 42, NoLine},
      {"0.2", "0.3", Absolute("0.1"), 42, NoLine},
      {"0.41", "0.3", Absolute("0.1"), 43, ""},
      {"9223372036854775809", "9223372036854775808", Absolute("0.5"), 43,
       "wrong answer: token 1 (line 1) is \"9223372036854775809\", the jury's "
       "\"9223372036854775808\": difference 1.00000e+0, beyond the absolute "
       "tolerance 0.5"},
      {"100000000000000000001", "100000000000000000000", Absolute("0.5"), 43,
       ""},
      {"0.0", "0", Relative("1e-9"), 42, NoLine},
      {"0x1p-2", "0.25", Both("1e-9"), 43,
       "format error: expected a number, found \"0x1p-2\", the jury's \"0.25\" "
       "(line 1, token 1)"},
      {"1",
       "1",
       {"float_tolerance", "1e-6", "some_flag"},
       1,
       "judging error: unknown flag after feedback_dir: \"some_flag\""},
      {"1",
       "1",
       {"float_tolerance", "1e-6", "float_tolerance", "1e-6"},
       1,
       "judging error: flag \"float_tolerance\" given twice"},
  });
}

TEST(TokensFloatTest, TolerancesApplyToEveryAnswerTokenThatIsANumber) {
  ExpectRows({
      // Absolute, relative, either of both.
      {"1.5", "1.4", Absolute("0.1"), 42, NoLine},
      {"1.5", "1.4", Absolute("0.0999"), 43,
       "wrong answer: token 1 (line 1) is \"1.5\", the jury's \"1.4\": "
       "difference 1.00000e-1, beyond the absolute tolerance 0.0999"},
      {"1.5", "1.4", Relative("0.0715"), 42, NoLine},
      {"1.5", "1.4", Relative("0.07"), 43,
       "wrong answer: token 1 (line 1) is \"1.5\", the jury's \"1.4\": "
       "relative difference 7.14286e-2, beyond the relative tolerance 0.07"},
      {"1000.5", "1000", Both("0.0005"), 42, NoLine},
      {"0.0015", "0.001", Both("0.0005"), 42, NoLine},
      {"1.5", "1.4", Both("0.07"), 43,
       "wrong answer: token 1 (line 1) is \"1.5\", the jury's \"1.4\": "
       "difference 1.00000e-1, relative difference 7.14286e-2, beyond the "
       "tolerance 0.07"},
      {"1.5",
       "1.4",
       {"float_relative_tolerance", "0.07", "float_absolute_tolerance", "0.01"},
       43,
       "wrong answer: token 1 (line 1) is \"1.5\", the jury's \"1.4\": "
       "difference 1.00000e-1, relative difference 7.14286e-2, beyond both "
       "tolerances, absolute 0.01 and relative 0.07"},
      {"1.5",
       "1.4",
       {"float_relative_tolerance", "0.01", "float_absolute_tolerance", "0.1"},
       42,
       NoLine},
      // Integers are numbers; words are compared as words, case rules and
      // all; a word where the jury has a number is refused.
      {"YES 10 -2.0", "yes 9 -2", Absolute("1"), 42, NoLine},
      {"YES 10",
       "yes 9",
       {"float_tolerance", "1", "case_sensitive"},
       43,
       "wrong answer: token 1 (line 1) is \"YES\", the jury's \"yes\""},
      {"1E1", "10", {"float_tolerance", "0", "case_sensitive"}, 42, NoLine},
      {"ten", "10", Absolute("1"), 43,
       "format error: expected a number, found \"ten\", the jury's \"10\" "
       "(line 1, token 1)"},
      {"5 x", "5 7", Absolute("1"), 43,
       "format error: expected a number, found \"x\", the jury's \"7\" (line "
       "1, token 2)"},
      // Without a tolerance numbers are words.
      {"1.0", "1", None, 43, ""},
      {"-0", "0", Absolute("0"), 42, NoLine},
      {"-0", "0", None, 43, ""},
  });
}

// Tokens that lie whole in the buffer with the byte after them are decided
// in place; those that do not, or whose pair is not accepted so, are read as
// pieces, with the same verdicts and messages. The first read takes 4096
// bytes: the paddings put that edge at every byte of a token and of its
// separator, on either side.
TEST(TokensFloatTest, PairsDecidedInPlaceKeepTheirVerdictsAndPlaces) {
  constexpr int Pairs = 600;
  std::vector<Row> rows;
  for (int padding = 0; padding < 10; ++padding) {
    std::string output(padding, ' ');
    std::string answer(9 - padding, '\t');
    for (int i = 0; i < Pairs; ++i) {
      output += "1.0000001\n";
      answer += "1 ";
    }
    const std::string place =
        "wrong answer: token " + std::to_string(Pairs + 1) + " (line " +
        std::to_string(Pairs + 1) + "; line 1 of the answer) is ";
    rows.push_back({output + "2.5\n", answer + "2\n", Relative("1e-6"), 43,
                    place + "\"2.5\", the jury's \"2\": relative difference "
                            "2.50000e-1, beyond the relative tolerance 1e-6"});
    rows.push_back(
        {output + "ten\n", answer + "10\n", Relative("1e-6"), 43,
         "format error: expected a number, found \"ten\", the jury's \"10\" "
         "(line " +
             std::to_string(Pairs + 1) + ", token " +
             std::to_string(Pairs + 1) + ")"});
    rows.push_back(
        {output + "Yes\n", answer + "yES\n", Relative("1e-6"), 42, NoLine});
    rows.push_back({output + "Yes\n",
                    answer + "yES\n",
                    {"float_relative_tolerance", "1e-6", "case_sensitive"},
                    43,
                    place + "\"Yes\", the jury's \"yES\""});
    rows.push_back(
        {output + "1.0000001\n", answer + "1\n", Relative("1e-7"), 42, NoLine});
    rows.push_back({output, answer, Relative("1e-8"), 43, ""});
  }
  ExpectRows(rows);
}

// The usual pair is decided in 128-bit integers, the rest by the exact
// decimals: at the edges of the first, 19 digits and 20, exponents of four
// digits and five, magnitudes far apart and tolerances longer than 19
// digits, the verdicts are exact either way.
TEST(TokensFloatTest, PairsAtTheEdgesOf128BitsAreDecidedExactly) {
  const char* const tight = "0.4999999999999999999999999";
  const char* const loose = "0.5000000000000000000000001";
  ExpectRows({
      {"9999999999999999998\n", "9999999999999999999\n", Absolute("1"), 42,
       NoLine},
      {"9999999999999999997\n", "9999999999999999999\n", Absolute("1"), 43,
       "wrong answer: token 1 (line 1) is \"9999999999999999997\", the "
       "jury's \"9999999999999999999\": difference 2.00000e+0, beyond the "
       "absolute tolerance 1"},
      {"99999999999999999998\n", "99999999999999999999\n", Absolute("1"), 42,
       NoLine},
      {"99999999999999999997\n", "99999999999999999999\n", Absolute("1"), 43,
       ""},
      {"1.000001\n", "1\n", Relative("1e-6"), 42, NoLine},
      {"0.999999\n", "1\n", Relative("1e-6"), 42, NoLine},
      {"1.0000010000000001\n", "1\n", Relative("1e-6"), 43, ""},
      {"0.9999989999999999\n", "1\n", Relative("1e-6"), 43, ""},
      {"-0.0000005\n", "0.0000005\n", Absolute("0.000001"), 42, NoLine},
      {"-0.0000005000000001\n", "0.0000005\n", Absolute("0.000001"), 43, ""},
      {"1.5\n", "1\n", Absolute(tight), 43, ""},
      {"1.5\n", "1\n", Absolute(loose), 42, NoLine},
      {"1.000001e9999\n", "1e9999\n", Relative("1e-6"), 42, NoLine},
      {"1.0000011e9999\n", "1e9999\n", Relative("1e-6"), 43, ""},
      {"1.000001e10000\n", "1e10000\n", Relative("1e-6"), 42, NoLine},
      {"1.0000011e10000\n", "1e10000\n", Relative("1e-6"), 43, ""},
      {"1e-19\n", "9999999999999999999\n", Absolute("9999999999999999999"), 42,
       NoLine},
      {"-1e-19\n", "9999999999999999999\n", Absolute("9999999999999999999"), 43,
       ""},
  });
}

TEST(TokensFloatTest, TheGrammarsEdges) {
  std::vector<Row> rows;
  const std::pair<const char*, const char*> numbers[] = {
      {"1.", "1"},    {".5", "0.5"},        {"-0", "0"},       {"1e+0", "1"},
      {"1E5", "1e5"}, {"+.5e-3", "0.0005"}, {"007.50", "7.5"}, {"1e-0", "1"},
  };
  for (const auto& [output, answer] : numbers) {
    rows.push_back({output, answer, Both("0"), 42, NoLine});
    rows.push_back({answer, output, Both("0"), 42, NoLine});
  }
  for (const char* refused : {"0x1p-2", "inf", "-inf", "nan", "NaN", "1e", ".",
                              "--1", "+", "1e+", "1.2.3", "1,5", "e5"}) {
    rows.push_back({refused, "1", Both("1000"), 43,
                    std::string("format error: expected a number, found \"") +
                        refused + "\", the jury's \"1\" (line 1, token 1)"});
    // A jury's token out of the grammar is a word, equal to itself.
    rows.push_back({refused, refused, Both("1"), 42, NoLine});
  }
  ExpectRows(rows);
}

// 1000 significant digits and exponents up to 10^18 are decided exactly;
// beyond them the contestant's token is refused, the jury's is a judging
// error, each saying which limit.
TEST(TokensFloatTest, LongNumbersAndLargeExponentsAreExactUpToTheirLimits) {
  const std::string ones(999, '1');
  const std::string answer = "1" + ones;                  // 1000 digits
  const std::string within = "1" + ones.substr(1) + "2";  // one unit more
  const std::string beyond = answer + "1";                // 1001 digits
  ExpectRows({
      {within, answer, Absolute("1"), 42, NoLine},
      {within, answer, Absolute("0.999"), 43, ""},
      {"0." + within, "0." + answer, Absolute("1e-1000"), 42, NoLine},
      {"0." + within, "0." + answer, Absolute("0.99e-1000"), 43, ""},
      {"1e1000000000000000000", "1.0000000000001e1000000000000000000",
       Relative("1e-13"), 42, NoLine},
      {"1e-1000000000000000000", "2e-1000000000000000000", Absolute("0"), 43,
       ""},
      {"1e-1000000000000000000", "2e-1000000000000000000",
       Absolute("1e-1000000000000000000"), 42, NoLine},
      {beyond, answer, Absolute("1"), 43,
       "format error: \"1111111111111111111111111111111111111111...\" (1001 "
       "bytes) has more than 1000 significant digits, the most compared "
       "exactly (line 1, token 1)"},
      {"1e1000000000000000001", "1", Absolute("1"), 43,
       "format error: \"1e1000000000000000001\" has an exponent beyond 10^18 "
       "in magnitude, the most compared exactly (line 1, token 1)"},
      {answer, beyond, Absolute("1"), 1,
       "judging error: \"1111111111111111111111111111111111111111...\" (1001 "
       "bytes) has more than 1000 significant digits, the most compared "
       "exactly (line 1, token 1 of answer)"},
      // Leading zeros and zeros at the end of the significand are not
      // significant.
      {"0000" + within + ".000000", answer + "0000e-4", Absolute("1"), 42,
       NoLine},
      {"0000" + within + ".000000", answer + "0000e-4", Absolute("0.5"), 43,
       ""},
      {"0000" + answer + ".000000", answer, Absolute("0"), 42, NoLine},
      // The same token is accepted whatever it holds.
      {beyond, beyond, Absolute("1"), 42, NoLine},
  });
}

// A tolerance is shown as given up to 20 bytes; a longer one by its
// significant digits, however many zeros it is written with, in every
// message that shows it.
TEST(TokensFloatTest, ALongToleranceIsShownByItsSignificantDigits) {
  const std::string tiny = "0." + std::string(4998, '0') + "1";
  const std::string zeros = "0." + std::string(18, '0') + "1";  // 21 bytes
  const std::string place =
      "wrong answer: token 1 (line 1) is \"1.5\", the jury's \"1.4\": ";
  ExpectRows({
      {"1.5", "1.4", Absolute(tiny.c_str()), 43,
       place + "difference 1.00000e-1, beyond the absolute tolerance "
               "1e-4999"},
      {"1.5", "1.4", Relative(zeros.c_str()), 43,
       place + "relative difference 7.14286e-2, beyond the relative "
               "tolerance 1e-19"},
      {"1.5", "1.4", Both(("1" + std::string(60, '0') + "e-70").c_str()), 43,
       place + "difference 1.00000e-1, relative difference 7.14286e-2, "
               "beyond the tolerance 1e-10"},
      {"1.5",
       "1.4",
       {"float_absolute_tolerance", tiny, "float_relative_tolerance", "0.07"},
       43,
       place + "difference 1.00000e-1, relative difference 7.14286e-2, "
               "beyond both tolerances, absolute 1e-4999 and relative 0.07"},
      {"1", "1", Absolute(("-" + tiny).c_str()), 1,
       "judging error: the value of flag \"float_absolute_tolerance\" is "
       "not a number of at least 0: \"-1e-4999\""},
  });
}

TEST(TokensFloatTest, AToleranceThatIsNotANumberOfAtLeastZeroIsAJudgingError) {
  const std::string prefix =
      "judging error: the value of flag \"float_absolute_tolerance\" is not "
      "a number of at least 0: ";
  ExpectRows({
      {"1", "1", Absolute("-1"), 1, prefix + "\"-1\""},
      {"1", "1", Absolute("abc"), 1, prefix + "\"abc\""},
      {"1", "1", Absolute("inf"), 1, prefix + "\"inf\""},
      {"1", "1", Absolute("0x1p-2"), 1, prefix + "\"0x1p-2\""},
      {"1", "1", Absolute(""), 1,
       "judging error: flag \"float_absolute_tolerance\" lacks its value"},
      {"1", "1", Absolute("-0"), 42, NoLine},
      // Numbers beyond the limits are named as such.
      {"1", "1", Absolute("1e1000000000000000001"), 1,
       "judging error: the value of flag \"float_absolute_tolerance\" has an "
       "exponent beyond 10^18 in magnitude, the most compared exactly: "
       "\"1e1000000000000000001\""},
      {"1", "1", Absolute(("0." + std::string(1001, '1')).c_str()), 1,
       "judging error: the value of flag \"float_absolute_tolerance\" has "
       "more than 1000 significant digits, the most compared exactly: "
       "\"0.11111111111111111...111111111111111111\""},
      {"1",
       "1",
       {"float_absolute_tolerance"},
       1,
       "judging error: flag \"float_absolute_tolerance\" lacks its value"},
      {"1",
       "1",
       {"float_tolerance", "1", "float_relative_tolerance", "1"},
       1,
       "judging error: flag \"float_tolerance\" given beside "
       "\"float_relative_tolerance\": it sets both tolerances"},
      {"1",
       "1",
       {"float_absolute_tolerance", "1", "float_tolerance", "1"},
       1,
       "judging error: flag \"float_tolerance\" given beside "
       "\"float_absolute_tolerance\": it sets both tolerances"},
      {"1",
       "1",
       {"float_relative_tolerance", "1", "float_relative_tolerance", "2"},
       1,
       "judging error: flag \"float_relative_tolerance\" given twice"},
  });
}

}  // namespace

}  // namespace intcheck
