#include <intcheck/numbers/integer.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/harness.h"
#include "tests/short_text_bytes.h"

namespace intcheck {

namespace {

struct TokenCase {
  std::string token;  // raw bytes
  bool valid;
  int32_t value;
};

const TokenCase TokenCases[] = {
    {"0", true, 0},
    {"5", true, 5},
    {"+5", true, 5},
    {"-0", true, 0},
    {"+0", true, 0},
    {"0007", true, 7},
    {"-0007", true, -7},
    {"2147483647", true, INT32_MAX},
    {"+2147483647", true, INT32_MAX},
    {"-2147483648", true, INT32_MIN},
    {"-2147483647", true, -INT32_MAX},
    {"000000000000002147483647", true, INT32_MAX},  // zeros do not count
    {"-000000000000002147483648", true, INT32_MIN},
    {"$0", true, 0},
    {"$1F", true, 31},
    {"$1f", true, 31},
    {"$aBcD", true, 0xABCD},
    {"+$1F", true, 31},  // a sign may stand before "$"
    {"-$1F", true, -31},
    {"-$1", true, -1},
    {"$7FFFFFFF", true, INT32_MAX},
    {"$80000000", true, INT32_MIN},  // two's complement
    {"$FFFFFFFF", true, -1},
    {"-$80000000", true, INT32_MIN},  // negated modulo 2^32
    {"-$FFFFFFFF", true, 1},
    {"-$7FFFFFFF", true, -INT32_MAX},
    {"$000000000000FFFFFFFF", true, -1},  // leading zeros beyond 8 digits

    {"2147483648", false, 0},   // one past the highest
    {"-2147483649", false, 0},  // one past the lowest
    {"+2147483648", false, 0},
    {"4294967296", false, 0},
    {"99999999999999999999", false, 0},  // would overflow 64 bits as well
    {"$100000000", false, 0},            // 33 bits
    {"-$100000000", false, 0},
    {"$FFFFFFFFF", false, 0},
    {"12abc", false, 0},
    {"1.0", false, 0},
    {"1,5", false, 0},
    {"1e5", false, 0},
    {"0x10", false, 0},
    {"--1", false, 0},
    {"+-1", false, 0},
    {"-+1", false, 0},
    {"++1", false, 0},
    {"+", false, 0},
    {"-", false, 0},
    {"$", false, 0},
    {"+$", false, 0},
    {"-$", false, 0},
    {"$$1", false, 0},
    {"$-1", false, 0},
    {"$+1", false, 0},
    {"$G", false, 0},
    {"$1g", false, 0},
    {"5$", false, 0},
    {"5-", false, 0},
    {"12a", false, 0},  // "a" is a digit only after "$"
    {std::string("1\0"
                 "2",
                 3),
     false, 0},
    {std::string("\0", 1), false, 0},
    {"4\a2", false, 0},
    {"\a", false, 0},
    {"1\x1b"
     "2",
     false, 0},
    {"\x1b[31m", false, 0},
    {"7\x7f", false, 0},
    {"\xAF\xEF\xE2\xEC", false, 0},  // "пять" in CP866
    {"\xFF"
     "1",
     false, 0},
};

TEST(ParseIntegerTest, Table) {
  for (const TokenCase& c : TokenCases) {
    SCOPED_TRACE(Escaped(c.token));
    int32_t value = 12345;
    EXPECT_EQ(c.valid, ParseInteger(TextOfBytes(c.token), &value));
    if (c.valid) {
      EXPECT_EQ(c.value, value);
    }
  }
}

TEST(ParseIntegerTest, EmptyTokenFails) {
  int32_t value = 0;
  EXPECT_FALSE(ParseInteger(ShortText{}, &value));
}

// Writes the three files of a check.
void Files(const TempDir& dir, const std::string& output,
           const std::string& answer) {
  dir.Write("input", "1 2\n");
  dir.Write("output", output);
  dir.Write("answer", answer);
}

// The same token read by the program from the contestant's output and from
// the jury's answer: a valid one equals its value from either side; a bad one
// is the contestant's format error in the output and a checker error naming
// the file in the answer.
TEST(ReadNumberTest, TokensInOutputAndAnswer) {
  const std::string quoted = ToCp866("Вместо \"");
  const std::string expectedInteger = ToCp866("\" ожидалось целое число");
  for (const TokenCase& c : TokenCases) {
    SCOPED_TRACE(Escaped(c.token));
    TempDir dir;
    if (c.valid) {
      const std::string value = std::to_string(c.value);
      Files(dir, c.token + "\n", value + "\n");
      EXPECT_EQ("", CheckBothWays(dir, {0, "ok", ""}));
      Files(dir, value + "\n", c.token + "\n");
      EXPECT_EQ("", CheckBothWays(dir, {0, "ok", ""}));
      continue;
    }
    const std::string message = Cut(quoted + c.token + expectedInteger);
    Files(dir, c.token + "\n", "5\n");
    EXPECT_EQ("",
              CheckBothWays(dir, {2, "PE Неверный формат вывода", message}));
    Files(dir, "5\n", c.token + "\n");
    EXPECT_EQ("",
              CheckBothWays(dir, {5, "ОШИБКА", Cut(message + " (answer)")}));
  }
}

// Tokens are separated by any mix of blanks, and nothing else separates them.
TEST(ReadNumberTest, BlanksAroundTheToken) {
  TempDir dir;
  Files(dir, " \t\r\n\r\n  -17\t", "\n\n\t-17 18\r\n");
  EXPECT_EQ("", CheckBothWays(dir, {0, "ok", ""}));
  Files(dir, "3 4\n", "3\n");  // 4 is the surplus, after the space
  EXPECT_EQ(
      "", CheckBothWays(dir, {2, "PE Неверный формат вывода",
                              ToCp866("Лишняя информация в выходном файле")}));
  Files(dir, "3\f4\n", "3\n");  // a form feed is not a blank
  EXPECT_EQ("", CheckBothWays(
                    dir, {2, "PE Неверный формат вывода",
                          ToCp866("Вместо \"3\f4\" ожидалось целое число")}));
}

}  // namespace

}  // namespace intcheck
