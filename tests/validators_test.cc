// The validators of data, run as the tools call them: the data on standard
// input, from a file or through a pipe, the arguments after the program, and
// for an answer validator the input file first. Each run is held to its exit
// code, the bytes of standard error, an empty standard output and a working
// folder left as it was (a constraints file only when asked for).

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness.h"

using namespace std::string_literals;

namespace {

namespace fs = std::filesystem;

enum Kind { Input, Answer, Plain };
const char* const KindNames[] = {"input", "answer", "plain"};

std::string Program(const std::string& name, Kind kind) {
  return std::string(VALIDATOR_PROGRAMS_DIR) + "/" + name + "-" +
         KindNames[kind];
}

struct Validated {
  int exitCode = -1;
  std::string message;  // standard error
};

std::vector<std::string> Listing(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Runs a validator on data in a fresh folder, the data on standard input
// from a file, or through a pipe; the files of extra are written there
// first. Nothing but those may be there afterwards, and nothing on
// standard output.
Validated Validate(
    const std::string& program, const std::vector<std::string>& args,
    const std::string& data, bool pipe = false,
    const std::vector<std::pair<std::string, std::string>>& extra = {}) {
  TempDir dir;
  TempDir feed;
  for (const auto& [name, bytes] : extra) {
    dir.Write(name, bytes);
  }
  const std::vector<std::string> before = Listing(dir.path());
  RunOptions options;
  options.killAfterSeconds = 60;
  if (pipe) {
    options.standardInput = MakeFifo(feed, "data");
    const std::string path = options.standardInput;
    options.alongside = [path, data](int) {
      const int fd = OpenFifoForWriting(path);
      for (size_t sent = 0; fd >= 0 && sent < data.size();) {
        const ssize_t n = write(fd, data.data() + sent, data.size() - sent);
        if (n <= 0) {
          break;
        }
        sent += static_cast<size_t>(n);
      }
      if (fd >= 0) {
        close(fd);
      }
    };
  } else {
    options.standardInput = feed.Write("data", data);
  }
  const RunResult run = Run(program, args, dir.path(), options);
  EXPECT_EQ("", run.stdoutBytes);
  EXPECT_EQ(before, Listing(dir.path()));
  return {run.exitCode, run.stderrBytes};
}

// One reader's case: the arguments after the mode, the data, and what the
// input validator must say: "" for valid, else its line without "invalid: "
// and the line feed.
struct Case {
  std::vector<std::string> args;
  std::string data;
  std::string refusal;
};

void ExpectCases(const std::string& mode, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::vector<std::string> args = {"mode=" + mode};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(mode + " " + Escaped(c.data));
    const Validated run =
        Validate(Program("validator_program", Input), args, c.data);
    if (c.refusal.empty()) {
      EXPECT_EQ(42, run.exitCode);
      EXPECT_EQ("", Escaped(run.message));
    } else {
      EXPECT_EQ(43, run.exitCode);
      EXPECT_EQ(Escaped("invalid: " + c.refusal + "\n"), Escaped(run.message));
    }
  }
}

const std::string Replacement = "\xef\xbf\xbd";  // what a message shows of a
                                                 // control byte

TEST(StrictReadersTest, Int64TakesOnlyCanonicalFormsWithinBounds) {
  const std::vector<std::string> range = {"low=-1000", "high=1000"};
  const std::vector<std::string> whole = {"low=-9223372036854775808",
                                          "high=9223372036854775807"};
  ExpectCases(
      "int64",
      {
          {range, "0\n", ""},
          {range, "-1000\n", ""},
          {range, "1000\n", ""},
          {range, "-1001\n",
           "n: -1001 is below the lowest value -1000 (line 1, column 1)"},
          {range, "1001\n",
           "n: 1001 is above the highest value 1000 (line 1, column 1)"},
          {range, "+5\n",
           "n: \"+5\" is not written canonically: a plus sign (line 1, "
           "column 1)"},
          {range, "007\n",
           "n: \"007\" is not written canonically: a leading zero (line 1, "
           "column 1)"},
          {range, "00\n",
           "n: \"00\" is not written canonically: a leading zero (line 1, "
           "column 1)"},
          {range, "-0\n",
           "n: \"-0\" is not written canonically: a negative zero (line 1, "
           "column 1)"},
          {range, "-05\n",
           "n: \"-05\" is not written canonically: a leading zero (line 1, "
           "column 1)"},
          {whole, "9223372036854775807\n", ""},
          {whole, "-9223372036854775808\n", ""},
          {whole, "9223372036854775808\n",
           "n: expected a 64-bit integer, found \"9223372036854775808\" "
           "(line 1, column 1)"},
          {range, "1e3\n",
           "n: expected a 64-bit integer, found \"1e3\" (line 1, column 1)"},
          {range, "-\n",
           "n: expected a 64-bit integer, found \"-\" (line 1, column 1)"},
      });
}

// Whitespace is taken only where it is asked for, and only the byte asked
// for: the same two values, written in each way a file goes wrong.
TEST(StrictReadersTest, WhitespaceIsExactlyWhatIsAskedFor) {
  const std::vector<std::string> two = {"count=2"};
  ExpectCases(
      "pair",
      {
          {two, "1 2\n3 4\n", ""},
          {two, "1  2\n3 4\n",
           "b: expected a 64-bit integer, found a space (line 1, column 3)"},
          {two, "1\t2\n3 4\n",
           "expected a space, found a tab (line 1, column 2)"},
          {two, "1 2\r\n3 4\n",
           "expected a line feed, found a carriage return (line 1, column 4)"},
          {two, "1 2\n3 4",
           "expected a line feed, found the end of the data (line 2, column "
           "4)"},
          {two, "1 2\n3 4 \n",
           "expected a line feed, found a space (line 2, column 4)"},
          {two, "1 2\n3 4\n\n",
           "expected the end of the data, found a line feed (line 3, column "
           "1)"},
          {two, " 1 2\n3 4\n",
           "a: expected a 64-bit integer, found a space (line 1, column 1)"},
          {two, "1 2\n\n3 4\n",
           "a: expected a 64-bit integer, found a line feed (line 2, column "
           "1)"},
          {two,
           "\xef\xbb\xbf"
           "1 2\n3 4\n",
           "a: expected a 64-bit integer, found \"" + Replacement +
               "1\" (line 1, column 1)"},
          {two, "1 2\n3 4\n"s + '\0',
           "expected the end of the data, found byte 0x00 (line 3, column 1)"},
          {two, "1 2\n3 4\n\x1a",
           "expected the end of the data, found byte 0x1a (line 3, column 1)"},
          {two, "1 2\n3 4"s + '\0' + "\n",
           "b: expected a 64-bit integer, found \"4" + Replacement +
               "\" (line 2, column 3)"},
          {two,
           "1 2\n3\x0b"
           "4\n",
           "expected a space, found byte 0x0b (line 2, column 2)"},
          {two,
           "1 2\n3\x0c"
           "4\n",
           "expected a space, found byte 0x0c (line 2, column 2)"},
          {two, "",
           "a: expected a 64-bit integer, found the end of the data "
           "(line 1, column 1)"},
          {two, "\n",
           "a: expected a 64-bit integer, found a line feed (line 1, column "
           "1)"},
      });
}

TEST(StrictReadersTest, IntegersOfAnySizeTakeOnlyCanonicalForms) {
  const std::vector<std::string> range = {
      "low=-1000000000000000000000000000000",
      "high=1000000000000000000000000000000"};
  ExpectCases(
      "integer",
      {
          {range, "1000000000000000000000000000000\n", ""},
          {range, "-1000000000000000000000000000000\n", ""},
          {range, "0\n", ""},
          {range, "1000000000000000000000000000001\n",
           "n: 1000000000000000000000000000001 is above the highest value "
           "1000000000000000000000000000000 (line 1, column 1)"},
          {range, "-1000000000000000000000000000001\n",
           "n: -1000000000000000000000000000001 is below the lowest value "
           "-1000000000000000000000000000000 (line 1, column 1)"},
          {range, "+1\n",
           "n: \"+1\" is not written canonically: a plus sign (line 1, "
           "column 1)"},
          {range, "01\n",
           "n: \"01\" is not written canonically: a leading zero (line 1, "
           "column 1)"},
          {range, "-0\n",
           "n: \"-0\" is not written canonically: a negative zero (line 1, "
           "column 1)"},
          {range, "1x\n",
           "n: expected an integer, found \"1x\" (line 1, column 1)"},
          {range, std::string(256, '1').append("\n"),
           "n: an integer longer than 255 characters (line 1, column 1)"},
      });
}

// The decimals' table, for both ways a decimal is read.
std::vector<Case> DecimalCases() {
  const std::vector<std::string> unit = {"low=-1", "high=1", "min=0", "max=3"};
  const std::vector<std::string> two = {"low=0", "high=1", "min=2", "max=2"};
  const std::vector<std::string> wide = {"low=-1e9", "high=1e9", "min=0",
                                         "max=3"};
  const std::vector<std::string> nine = {"low=-1e19", "high=1e19", "min=0",
                                         "max=9"};
  return {
      {unit, "0\n", ""},
      {unit, "-1\n", ""},
      {unit, "1.000\n", ""},
      {unit, "-0.5\n", ""},
      {unit, "1.001\n",
       "x: 1.001 is above the highest value 1 (line 1, column 1)"},
      {unit, "-1.001\n",
       "x: -1.001 is below the lowest value -1 (line 1, column 1)"},
      {unit, "0.1234\n",
       "x: \"0.1234\" has more than 3 digits after the point (line 1, "
       "column 1)"},
      {two, "0.50\n", ""},
      {two, "0.5\n",
       "x: \"0.5\" has fewer than 2 digits after the point (line 1, "
       "column 1)"},
      {two, "1\n",
       "x: \"1\" has fewer than 2 digits after the point (line 1, column "
       "1)"},
      {unit, "+0.5\n",
       "x: \"+0.5\" is not written canonically: a plus sign (line 1, "
       "column 1)"},
      {unit, "1e0\n",
       "x: \"1e0\" is not written canonically: an exponent (line 1, "
       "column 1)"},
      {unit, ".5\n",
       "x: \".5\" is not written canonically: no digit before the point "
       "(line 1, column 1)"},
      {unit, "0.\n",
       "x: \"0.\" is not written canonically: no digit after the point "
       "(line 1, column 1)"},
      {unit, "00.5\n",
       "x: \"00.5\" is not written canonically: a leading zero (line 1, "
       "column 1)"},
      {unit, "-0.000\n",
       "x: \"-0.000\" is not written canonically: a negative zero (line "
       "1, column 1)"},
      {unit, "-0\n",
       "x: \"-0\" is not written canonically: a negative zero (line 1, "
       "column 1)"},
      {unit, "nan\n",
       "x: expected a decimal number, found \"nan\" (line 1, column 1)"},
      {unit, "NaN\n",
       "x: expected a decimal number, found \"NaN\" (line 1, column 1)"},
      {unit, "inf\n",
       "x: expected a decimal number, found \"inf\" (line 1, column 1)"},
      {unit, "-Infinity\n",
       "x: expected a decimal number, found \"-Infinity\" (line 1, "
       "column 1)"},
      {unit, "0x1p-2\n",
       "x: expected a decimal number, found \"0x1p-2\" (line 1, column "
       "1)"},
      {unit, "0,5\n",
       "x: expected a decimal number, found \"0,5\" (line 1, column 1)"},
      {wide, "1000000000.000\n", ""},
      {wide, "-999999999.999\n", ""},
      {wide, "1000000000.001\n",
       "x: 1000000000.001 is above the highest value 1e9 (line 1, column "
       "1)"},
      // Long enough that the parser takes it by its general path.
      {wide, "123456789.123456789012345\n",
       "x: \"123456789.123456789012345\" has more than 3 digits after "
       "the point (line 1, column 1)"},
      // Bounds that are no integer at some count of decimals, and
      // values a unit of the last decimal on either side of them.
      {{"low=-0.25", "high=12.5e-1", "min=0", "max=3"},
       "-0.251\n",
       "x: -0.251 is below the lowest value -0.25 (line 1, column 1)"},
      {{"low=-0.25", "high=12.5e-1", "min=0", "max=3"}, "-0.25\n", ""},
      {{"low=-0.25", "high=12.5e-1", "min=0", "max=3"}, "-0.2\n", ""},
      {{"low=-0.25", "high=12.5e-1", "min=0", "max=3"}, "1.25\n", ""},
      {{"low=-0.25", "high=12.5e-1", "min=0", "max=3"},
       "1.251\n",
       "x: 1.251 is above the highest value 12.5e-1 (line 1, column 1)"},
      {{"low=-0.25", "high=12.5e-1", "min=0", "max=3"},
       "1.3\n",
       "x: 1.3 is above the highest value 12.5e-1 (line 1, column 1)"},
      {{"low=0.0005", "high=1e30", "min=0", "max=3"}, "0.001\n", ""},
      {{"low=0.0005", "high=1e30", "min=0", "max=3"},
       "0\n",
       "x: 0 is below the lowest value 0.0005 (line 1, column 1)"},
      {{"low=0.0005", "high=1e30", "min=0", "max=3"},
       "999999999999999.999\n",
       ""},
      {{"low=-1e30", "high=-0.0005", "min=0", "max=3"},
       "0.000\n",
       "x: 0.000 is above the highest value -0.0005 (line 1, column 1)"},
      {{"low=-1e30", "high=-0.0005", "min=0", "max=3"},
       "-99999999999999.999\n",
       ""},
      // Around the lengths where a token stops fitting in a word or two:
      // seven or eight digits before the point, eight or nine after it,
      // sixteen bytes and more past the sign, 19 digits in all.
      {nine, "1234567.12345678\n", ""},
      {nine, "-1234567.12345678\n", ""},
      {nine, "-1234567.123456789\n", ""},
      {nine, "12345678.5\n", ""},
      {nine, "-0.000000001\n", ""},
      {nine, "0.00000010\n", ""},
      {nine, "-100.020\n", ""},
      {nine, "1234567890.000000000\n", ""},
      {nine, "123000.000000000\n", ""},
      {nine, "12.500000000\n", ""},
      {nine, "1234567890123456789\n", ""},
      {nine, "-0.0000000000\n",
       "x: \"-0.0000000000\" is not written canonically: a negative zero "
       "(line 1, column 1)"},
      {nine, "0.1234567891\n",
       "x: \"0.1234567891\" has more than 9 digits after the point (line 1, "
       "column 1)"},
      {nine, "-0.00000000\n",
       "x: \"-0.00000000\" is not written canonically: a negative zero "
       "(line 1, column 1)"},
      {nine, "-1.\n",
       "x: \"-1.\" is not written canonically: no digit after the point "
       "(line 1, column 1)"},
      {nine, "-.5\n",
       "x: \"-.5\" is not written canonically: no digit before the point "
       "(line 1, column 1)"},
      {nine, "-05.5\n",
       "x: \"-05.5\" is not written canonically: a leading zero (line 1, "
       "column 1)"},
      {nine, "1.5.5\n",
       "x: expected a decimal number, found \"1.5.5\" (line 1, column 1)"},
      {nine, "-\n",
       "x: expected a decimal number, found \"-\" (line 1, column 1)"},
      {nine, "12345678901234567890\n",
       "x: 12345678901234567890 is above the highest value 1e19 (line 1, "
       "column 1)"},
      {nine, "-10000000000000000000.000000001\n",
       "x: -10000000000000000000.000000001 is below the lowest value -1e19 "
       "(line 1, column 1)"},
      // A bound that the value equals, at each count of decimals.
      {{"low=-2.5", "high=1234567.1234567", "min=0", "max=9"},
       "1234567.1234567\n",
       ""},
      {{"low=-2.5", "high=1234567.1234567", "min=0", "max=9"},
       "1234567.12345670\n",
       ""},
      {{"low=-2.5", "high=1234567.1234567", "min=0", "max=9"},
       "1234567.12345671\n",
       "x: 1234567.12345671 is above the highest value 1234567.1234567 (line "
       "1, column 1)"},
      {{"low=-2.5", "high=1234567.1234567", "min=0", "max=9"},
       "-2.50000001\n",
       "x: -2.50000001 is below the lowest value -2.5 (line 1, column 1)"},
      {{"low=-2.5", "high=1234567.1234567", "min=0", "max=9"},
       "-2.50000000\n",
       ""},
  };
}

TEST(StrictReadersTest, DecimalsTakeTheFixedFormWithinBoundsAndDecimals) {
  ExpectCases("decimal", DecimalCases());
}

// A decimal with enough data after it is read in place in the buffer; each
// case of the table, so read, must be refused as the general path refuses
// it, and a valid one must have the same value: the program shows the
// first of many lines of it, read in place, beside the last, which the
// general path reads.
TEST(StrictReadersTest, DecimalsReadInPlaceAreThoseOfTheGeneralPath) {
  for (const Case& c : DecimalCases()) {
    SCOPED_TRACE(Escaped(c.data));
    std::vector<std::string> args = {"mode=decimals", "count=40"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (!c.refusal.empty()) {
      args[1] = "count=1";
      const Validated run = Validate(Program("validator_program", Input), args,
                                     c.data + std::string(64, '\n'));
      EXPECT_EQ(43, run.exitCode);
      EXPECT_EQ(Escaped("invalid: " + c.refusal + "\n"), Escaped(run.message));
      continue;
    }
    std::string data;
    for (int i = 0; i < 40; ++i) {
      data += c.data;
    }
    const Validated run =
        Validate(Program("validator_program", Input), args, data);
    EXPECT_EQ(43, run.exitCode);
    const std::string shown = run.message.substr(0, run.message.size() - 1);
    const size_t space = shown.find(' ', std::string("invalid: ").size());
    ASSERT_NE(std::string::npos, space) << shown;
    EXPECT_EQ(shown.substr(9, space - 9), shown.substr(space + 1)) << shown;
  }
}

// Bounds are found by their text, parsed once each: one lower bound beside
// an upper one that is new at each read, written into the same array, which
// makes the held bounds go round; the lower one must stay what it is.
TEST(StrictReadersTest, DecimalBoundsAreTheirTextsWhileOthersComeAndGo) {
  std::string data;
  for (int i = 0; i < 20; ++i) {
    data += "0.5\n";
  }
  const Validated run =
      Validate(Program("validator_program", Input),
               {"mode=rising", "count=20", "low=0", "min=1", "max=1"}, data);
  EXPECT_EQ(42, run.exitCode) << run.message;
  const Validated above = Validate(
      Program("validator_program", Input),
      {"mode=rising", "count=3", "low=0", "min=0", "max=1"}, "1\n2\n3.5\n");
  EXPECT_EQ(43, above.exitCode);
  EXPECT_EQ(
      "invalid: x: 3.5 is above the highest value 3 (line 3, column "
      "1)\n",
      above.message);
}

// A string's bytes are each looked up in the whole set of 256: a byte from
// 0x80 up is refused unless the set holds it.
TEST(StrictReadersTest, StringsAndLinesHoldOnlyTheirCharactersAndLengths) {
  const std::vector<std::string> abc = {"min=1", "max=3", "chars=abc"};
  ExpectCases(
      "string",
      {
          {abc, "abc\n", ""},
          {abc, "a\n", ""},
          {abc, "abcd\n", "s: longer than 3 (line 1, column 1)"},
          {abc, "a\xff\n",
           "s: byte 0xff is not an allowed character (line 1, column 2)"},
          {abc, "ab\x80\n",
           "s: byte 0x80 is not an allowed character (line 1, column 3)"},
          {abc, "ab"s + '\0' + "\n",
           "s: byte 0x00 is not an allowed character (line 1, column 3)"},
          {abc, "aD\n",
           "s: \"D\" is not an allowed character (line 1, column 2)"},
          {abc, "\n",
           "s: expected a string, found a line feed (line 1, column 1)"},
          {{"min=2", "max=3", "chars=abc"},
           "a\n",
           "s: a length of 1, below 2 (line 1, column 1)"},
          {{"min=1", "max=9", "chars=\xc3\xa9"}, "\xc3\xa9\n", ""},
          {{"min=1", "max=9"},
           "na\xc3\xafve\n",
           "s: byte 0xc3 is not an allowed character (line 1, column 3)"},
          {{"min=1", "max=9"},
           "\x7f\n",
           "s: byte 0x7f is not an allowed character (line 1, column 1)"},
      });
  const std::vector<std::string> five = {"min=0", "max=5"};
  ExpectCases(
      "line",
      {
          {five, "a b c\n", ""},
          {five, "\n", ""},
          {five, "a b\r\n",
           "line: a carriage return is not an allowed character (line 1, "
           "column 4)"},
          {five, "a\tb\n",
           "line: a tab is not an allowed character (line 1, column 2)"},
          {five, "abcdef\n", "line: longer than 5 (line 1, column 1)"},
          {five, "abc",
           "expected a line feed, found the end of the data (line 1, column "
           "4)"},
          {{"min=2", "max=5"},
           "a\n",
           "line: a length of 1, below 2 (line 1, column 1)"},
      });
}

// Sequences: single spaces between values, their order, and distinct
// values in the caller's storage; long enough that the values after the
// first take the reader's path in place in the buffer, and the last the
// general one.
TEST(StrictReadersTest, SequencesKeepTheirOrderAndSpacing) {
  const auto args = [](const std::string& order) {
    return std::vector<std::string>{"count=12", "low=0", "high=99",
                                    "order=" + order};
  };
  ExpectCases(
      "sequence",
      {
          {args("increasing"), "10 11 12 13 14 15 16 17 18 19 20 21\n", ""},
          {args("increasing"), "10 11 12 13 14 15 16 16 18 19 20 21\n",
           "the 8th value of a: 16 is not greater than the value before it, "
           "16 (line 1, column 22)"},
          {args("nondecreasing"), "10 11 12 13 14 15 16 16 18 19 20 21\n", ""},
          {args("nondecreasing"), "10 11 12 13 14 15 16 15 18 19 20 21\n",
           "the 8th value of a: 15 is less than the value before it, 16 "
           "(line 1, column 22)"},
          {args("any"), "10 11 12 13 14 15 16 15 18 19 20 21\n", ""},
          {args("any"), "10 11 12 13 14 15 +6 15 18 19 20 21\n",
           "the 7th value of a: \"+6\" is not written canonically: a plus "
           "sign (line 1, column 19)"},
          {args("any"), "10 11 12 13 14 15 06 15 18 19 20 21\n",
           "the 7th value of a: \"06\" is not written canonically: a "
           "leading zero (line 1, column 19)"},
          {args("any"), "10 11 12 13 14 15 100 15 18 19 20 21\n",
           "the 7th value of a: 100 is above the highest value 99 (line 1, "
           "column 19)"},
          {args("any"), "10 11 12 13 14 15 16 15 18 19 20 +1\n",
           "the 12th value of a: \"+1\" is not written canonically: a plus "
           "sign (line 1, column 34)"},
          {args("any"), "10 11 12 13 14 15  16 15 18 19 20 21\n",
           "the 7th value of a: expected a 64-bit integer, found a space "
           "(line 1, column 19)"},
          {args("any"), "10 11 12 13 14 15 16 15 18 19 20\n",
           "expected a space, found a line feed (line 1, column 33)"},
          {args("distinct"), "10 11 12 13 14 15 16 17 18 19 20 21\n", ""},
          {args("distinct"), "21 11 12 13 14 15 16 17 11 19 20 21\n",
           "a: values 2 and 9 are equal: 11"},
      });
}

// Lines and columns are counted as the bytes pass, so that a pipe has them
// as a file does, also on lines that run across the buffer's fetches.
TEST(StrictReadersTest, PositionsAreTheSameFromAFileAndFromAPipe) {
  const std::string line(300000, 'x');
  struct Placed {
    std::vector<std::string> args;
    std::string data;
    std::string refusal;
  };
  const Placed cases[] = {
      {{"mode=pair", "count=3"},
       "1 2\n3 4\n5 +6\n",
       "b: \"+6\" is not written canonically: a plus sign (line 3, column 3)"},
      {{"mode=tail", "count=3"},
       line + " 5\n" + line + " 6\n" + line + " 7 \n",
       "expected a line feed, found a space (line 3, column 300003)"},
      {{"mode=tail", "count=3"},
       line + " 5\n" + line + " 6\n" + line.substr(1000) + "y 7\n",
       "s: \"y\" is not an allowed character (line 3, column 299001)"},
      {{"mode=tail", "count=2"},
       line + line + " 5\n" + line + " 12\n",
       "n: 12 is above the highest value 9 (line 2, column 300002)"},
  };
  for (const Placed& c : cases) {
    for (const bool pipe : {false, true}) {
      SCOPED_TRACE(c.refusal + (pipe ? ", pipe" : ", file"));
      const Validated run =
          Validate(Program("validator_program", Input), c.args, c.data, pipe);
      EXPECT_EQ(43, run.exitCode);
      EXPECT_EQ("invalid: " + c.refusal + "\n", run.message);
    }
  }
}

// Each convention's call and exit codes: valid, invalid, a fault of the
// validator's call, and data left unread, which is not valid.
TEST(ValidatorConventionsTest, EachTellsValidInvalidAndFaultByItsExitCode) {
  struct Row {
    std::vector<std::string> args;
    std::string data;
    int exitCode[3];  // input, answer (input file first), plain
    std::string message;
  };
  const Row rows[] = {
      {{"mode=int64"}, "5\n", {42, 42, 0}, ""},
      {{"mode=int64"},
       "+5\n",
       {43, 43, 1},
       "invalid: n: \"+5\" is not written canonically: a plus sign (line 1, "
       "column 1)\n"},
      {{"mode=early"},
       "5\n",
       {43, 43, 1},
       "invalid: expected the end of the data, found \"5\" (line 1, column "
       "1)\n"},
      {{"mode=early"}, "", {42, 42, 0}, ""},
      {{"mode=int64", "bogus"},
       "5\n",
       {1, 1, 2},
       "validator error: unknown argument \"bogus\": the validator declares "
       "no such flag\n"},
      {{"mode=score"},
       "",
       {1, 1, 2},
       "validator error: a validator of data has no scores: its data is "
       "valid or invalid\n"},
      {{"mode=int64", "low=7", "high=5"},
       "6\n",
       {43, 43, 1},
       "invalid: n: 6 is below the lowest value 7 (line 1, column 1)\n"},
  };
  for (const Row& row : rows) {
    for (const Kind kind : {Input, Answer, Plain}) {
      SCOPED_TRACE(std::string(KindNames[kind]) + " " + Escaped(row.data));
      std::vector<std::string> args = row.args;
      if (kind == Answer) {
        args.insert(args.begin(), "input");
      }
      const Validated run = Validate(Program("validator_program", kind), args,
                                     row.data, false, {{"input", "3\n"}});
      EXPECT_EQ(row.exitCode[kind], run.exitCode);
      EXPECT_EQ(row.message, run.message);
    }
  }
}

// An answer validator reads the input file named first as the jury's: a
// fault there is the validator's, never the answer's.
TEST(ValidatorConventionsTest, AnswerValidatorReadsTheInputFileAsTheJurys) {
  const std::string program = Program("validator_program", Answer);
  struct Row {
    std::vector<std::string> args;
    std::string input;
    std::string answer;
    int exitCode;
    std::string message;
  };
  const Row rows[] = {
      {{"input", "mode=answer"}, "3\n", "1 2 3\n", 42, ""},
      {{"input", "mode=answer"},
       "3\n",
       "1 2\n",
       43,
       "invalid: expected a space, found a line feed (line 1, column 4)\n"},
      {{"input", "mode=answer"},
       "0\n",
       "1\n",
       1,
       "validator error: n: 0 is below the lowest value 1 (line 1, column 1 "
       "of input)\n"},
      {{"missing", "mode=answer"},
       "3\n",
       "1 2 3\n",
       1,
       "validator error: cannot open the file missing: no such file, or a loop "
       "of "
       "links\n"},
      {{},
       "3\n",
       "1 2 3\n",
       1,
       "validator error: wrong number of parameters: 0 given; usage: "
       "validator_program-answer input_file [arguments] < answer\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    const Validated run =
        Validate(program, row.args, row.answer, false, {{"input", row.input}});
    EXPECT_EQ(row.exitCode, run.exitCode);
    EXPECT_EQ(row.message, run.message);
  }
}

// The forms juries pass arguments in; a flag the validator did not declare,
// or one given wrongly, is a fault of the call that names it.
TEST(ValidatorConventionsTest, ArgumentsInEveryFormJuriesUse) {
  struct Row {
    std::vector<std::string> args;
    int exitCode;
    std::string message;
  };
  const Row rows[] = {
      {{"mode=flags"}, 42, ""},
      {{"mode=flags", "verbose"}, 42, "valid: verbose\n"},
      {{"--mode", "flags", "--verbose", "--low", "5"},
       42,
       "valid: verbose low=5\n"},
      {{"--mode=flags", "low=-5"}, 42, "valid: low=-5\n"},
      {{"mode", "flags", "low", "7"}, 42, "valid: low=7\n"},
      {{"mode=flags", "", "verbose", "verbose"}, 42, "valid: verbose\n"},
      {{"mode=flags", "low="}, 42, "valid: low=\n"},
      {{"mode=flags", "bogus"},
       1,
       "validator error: unknown argument \"bogus\": the validator declares "
       "no such flag\n"},
      {{"mode=flags", "--bogus=1"},
       1,
       "validator error: unknown argument \"--bogus=1\": the validator "
       "declares no such flag\n"},
      {{"mode=flags", "verbose=1"},
       1,
       "validator error: argument \"verbose=1\": the flag takes no value\n"},
      {{"mode=flags", "low"},
       1,
       "validator error: argument \"low\" lacks its value\n"},
      {{"mode=flags", "low=1", "--low", "2"},
       1,
       "validator error: argument \"--low\" given twice\n"},
      {{"mode=flags", "--constraints_file"},
       1,
       "validator error: argument \"--constraints_file\" lacks its value\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    const Validated run =
        Validate(Program("validator_program", Input), row.args, "");
    EXPECT_EQ(row.exitCode, run.exitCode);
    EXPECT_EQ(row.message, run.message);
  }
}

// --constraints_file PATH: a line a named bound, in the order of its
// first value, with the lowest and highest value read and the bound's
// range; written for valid and invalid data alike, never for a fault.
TEST(ValidatorConventionsTest, ConstraintsFileTellsWhichBoundsTheDataReaches) {
  struct Row {
    std::vector<std::string> args;
    std::string data;
    int exitCode;
    std::string constraints;  // "-": no file
  };
  const Row rows[] = {
      {{"mode=pair", "count=3", "low=-5", "high=5"},
       "1 -2\n-5 4\n3 0\n",
       42,
       "a -5 3 -5 5\nb -2 4 -5 5\n"},
      {{"mode=pair", "count=2", "low=-5", "high=5"},
       "1 -2\n6 4\n",
       43,
       "a 1 1 -5 5\nb -2 -2 -5 5\n"},
      {{"mode=decimal", "low=-1", "high=1e3", "max=3"},
       "0.50\n",
       42,
       "x 0.50 0.50 -1 1e3\n"},
      {{"mode=integer", "low=0", "high=100000000000000000000"},
       "99999999999999999999\n",
       42,
       "n 99999999999999999999 99999999999999999999 0 "
       "100000000000000000000\n"},
      {{"mode=string", "min=1", "max=5", "chars=ab"},
       "abab\n",
       42,
       "s 4 4 1 5\n"},
      {{"mode=sequence", "count=4", "low=0", "high=99", "order=increasing"},
       "3 50 51 98\n",
       42,
       "a 3 98 0 99\n"},
      {{"mode=pair", "count=1", "bogus"}, "1 2\n", 1, "-"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(Escaped(row.data));
    TempDir out;
    std::vector<std::string> args = row.args;
    args.push_back("--constraints_file");
    args.push_back(out / "constraints");
    const Validated run =
        Validate(Program("validator_program", Input), args, row.data);
    EXPECT_EQ(row.exitCode, run.exitCode) << run.message;
    if (row.constraints == "-") {
      EXPECT_FALSE(FileExists(out / "constraints"));
    } else {
      EXPECT_EQ(row.constraints, ReadFile(out / "constraints"));
    }
  }
  // The form with "=", and a file that cannot be made: a fault.
  TempDir out;
  Validated run =
      Validate(Program("validator_program", Plain),
               {"mode=int64", "--constraints_file=" + (out / "c")}, "-7\n");
  EXPECT_EQ(0, run.exitCode);
  EXPECT_EQ("n -7 -7 -1000 1000\n", ReadFile(out / "c"));
  run = Validate(Program("validator_program", Plain),
                 {"mode=int64", "--constraints_file", out / "no/c"}, "-7\n");
  EXPECT_EQ(2, run.exitCode);
  EXPECT_EQ("validator error: cannot create the constraints file \"" +
                (out / "no/c") + "\"\n",
            run.message);
}

// The README's validator on valid data, and on the invalid edits of it
// that the tools feed a validator: each one must be refused, as 43.
TEST(ValidatorConventionsTest, ReadmeValidatorRefusesTheToolsInvalidEdits) {
  const std::string program = Program("example_validator", Input);
  const std::string valid = "3 2.5\n-7 0 1000000000\nabc\n";
  Validated run = Validate(program, {}, valid);
  EXPECT_EQ(42, run.exitCode);
  EXPECT_EQ("", run.message);
  const std::string edits[] = {
      "",
      "\n",
      "\x7f",
      "Na\xefve\n",
      "\xe2\x82\xac\n",
      "03 2.5\n-7 0 1000000000\nabc\n",       // a leading zero
      " 3 2.5\n-7 0 1000000000\nabc\n",       // a leading space
      "+3 2.5\n-7 0 1000000000\nabc\n",       // a plus
      "3 2.5\n-7 0 1000000000\nabc\nx\n",     // a trailing token
      "3 2.5\n-7 0 1000000000\nabc\n\n",      // a trailing newline
      "3 2.5\n-7 0 1000000000\nabc\n ",       // an appended space
      "3 2.5\n-7 0 1000000000\nabc",          // a dropped newline
      "3 2.5\n-7 0 1000000000\nABC\n",        // swapped case
      "3 2.5\r\n-7 0 1000000000\r\nabc\r\n",  // CR LF
      "3 2.50\n-7 0 1000000000\nabc\n"
      "x",                                 // 200 junk bytes, in short
      "3  2.5\n-7 0 1000000000\nabc\n",    // a space doubled
      "3 2.5\n-7 0 1000000000 \nabc\n",    // a space at a line end
      "3 2.5\n\n-7 0 1000000000\nabc\n",   // a newline doubled
      "3 2.5000\n-7 0 1000000000\nabc\n",  // trailing zeros on a decimal
      "3 2.5\n-7 0 1000000001\nabc\n",     // beyond a bound
      "3 2.5\n-7 0 -7\nabc\n",             // not distinct
      "3 nan\n-7 0 1000000000\nabc\n",
      "3 inf\n-7 0 1000000000\nabc\n",
  };
  for (const std::string& edit : edits) {
    SCOPED_TRACE(Escaped(edit));
    run = Validate(program, {}, edit);
    EXPECT_EQ(43, run.exitCode);
    EXPECT_EQ(0u, run.message.rfind("invalid: ", 0)) << run.message;
  }
}

}  // namespace
