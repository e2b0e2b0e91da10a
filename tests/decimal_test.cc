/*
 * Checks decimal reading, comparison, tolerance decisions and difference texts for two forms of
 * number: the exact Decimal, with up to DecimalDigitLimit digits, and the ShortDecimal for short
 * tokens. Tables of tokens and expected results go through small helpers that parse a token, call
 * the library and turn the outcome into a string or a flag. The exact path is the reference: a
 * short number must equal what the exact parser reads, and a short decision must match the exact
 * one or be ShortUndecided. Tests share no state; the one object carried from token to token is
 * the DecimalParser fed with split tokens.
 */
#include <intcheck/numbers/decimal.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace intcheck {

namespace {

// Copies by length, not up to a terminating zero, so the result holds exactly the bytes that the
// text counts as its own.
std::string String(const ShortText& text) {
  return std::string(text.bytes, text.length);
}

// Passes data and size instead of a C string, so a token with a zero byte inside, such as "1\0" of
// length 2, reaches the parser whole and can be refused for that byte.
DecimalStatus Parse(const std::string& token, Decimal* number) {
  return ParseDecimal(token.data(), static_cast<int>(token.size()), number);
}

// The token's value as DecimalValueText shows it, or the status that is
// not a number.
std::string Parsed(const std::string& token) {
  Decimal number;
  // The number is read in the DecimalNumber case alone; the other statuses become fixed words, so
  // one table column can hold either a value or a reason for refusal.
  switch (Parse(token, &number)) {
    case DecimalNumber:
      return String(DecimalValueText(number));
    case DecimalNotInGrammar:
      return "not in the grammar";
    case DecimalTooManyDigits:
      return "too many digits";
    case DecimalExponentOutOfRange:
      return "exponent out of range";
  }
  // Reached only by a status that the switch does not name; it matches no expected text, so such a
  // status fails the row.
  return "?";
}

// For tokens that the test knows to be numbers. A googletest ASSERT needs a function returning
// void, so a bad token is recorded as a failure here and the caller still goes on with whatever
// the parser left in the number.
Decimal Number(const std::string& token) {
  Decimal number;
  EXPECT_EQ(DecimalNumber, Parse(token, &number)) << token;
  return number;
}

// Compares the stored fields, not the value they stand for, so it demands that two ways of reading
// a token leave the same representation. CompareDecimals could not show a difference between two
// forms of one value.
bool SameNumber(const Decimal& left, const Decimal& right) {
  if (left.negative != right.negative || left.count != right.count ||
      left.exponent != right.exponent ||
      left.coefficient != right.coefficient) {
    return false;
  }
  // Digits are compared up to count, which the check above has shown to be equal on both sides;
  // what lies beyond it is not part of the number.
  for (int i = 0; i < left.count; ++i) {
    if (left.digits[i] != right.digits[i]) {
      return false;
    }
  }
  return true;
}

// Builds runs of zeros long enough to push the first and last significant digits far apart, or to
// stand outside them, without spelling them out in the tables.
const std::string Zeros(size_t count) { return std::string(count, '0'); }

TEST(DecimalTest, ReadsTheGrammarOfFloats) {
  // The rows fix both the grammar and the shown form. A value is written plainly up to 21 digits,
  // so 10^20 appears in full and 10^21 as "1e+21"; on the small side 0.000001 is plain and
  // 0.0000001 is "1e-7". At most 40 digits are shown: the 45-digit row gives one digit, 39 more,
  // "..." and the exponent 44. Tokens are std::string because one of them contains a zero byte.
  const struct {
    std::string token, shown;
  } cases[] = {
      {"0", "0"},
      {"-0", "0"},  // zero has no sign
      {"+0.000e-7", "0"},
      {"1.", "1"},
      {".5", "0.5"},
      {"-.5", "-0.5"},
      {"1e+0", "1"},
      {"1E5", "100000"},
      {"+.5e-3", "0.0005"},
      {"1.e5", "100000"},
      {"007.2500", "7.25"},  // leading and trailing zeros
      {"-1500", "-1500"},
      {"123456789012345678901234567890", "1.2345678901234567890123456789e+29"},
      {"0.000001", "0.000001"},
      {"0.0000001", "1e-7"},
      {"100000000000000000000", "100000000000000000000"},
      {"1000000000000000000000", "1e+21"},
      {"-1.25e300", "-1.25e+300"},
      {"1e0000000000000000000000000000003", "1000"},  // zeros in the exponent
      {"0e99999999999999999999999999", "0"},          // zero at any exponent
      {std::string("1") + std::string(44, '7'),
       std::string("1.") + std::string(39, '7') + "...e+44"},
      {"", "not in the grammar"},
      {".", "not in the grammar"},
      {"+", "not in the grammar"},
      {"-.", "not in the grammar"},
      {".e1", "not in the grammar"},
      {"1e", "not in the grammar"},
      {"1e+", "not in the grammar"},
      {"1e+-1", "not in the grammar"},
      {"1e1.5", "not in the grammar"},
      {"e5", "not in the grammar"},
      {"--1", "not in the grammar"},
      {"+-1", "not in the grammar"},
      {"1-", "not in the grammar"},
      {"1..2", "not in the grammar"},
      {"1.2.3", "not in the grammar"},
      {"0x1p-2", "not in the grammar"},
      {"inf", "not in the grammar"},
      {"-infinity", "not in the grammar"},
      {"nan", "not in the grammar"},
      {"1,5", "not in the grammar"},
      {" 1", "not in the grammar"},
      {"1 ", "not in the grammar"},
      {"$1F", "not in the grammar"},
      {"1d5", "not in the grammar"},
      {std::string("1\0", 2), "not in the grammar"},
      {"\xd9", "not in the grammar"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.shown, Parsed(c.token)) << c.token;
  }
}

// Digits count from the first that is not 0 to the last that is not 0, wherever the point stands.
// So "1", DecimalDigitLimit - 2 zeros and "1" just fit, one more zero is too many, and a 1
// followed by 200000 zeros is a single digit.
TEST(DecimalTest, KeepsLimitsOfDigitsAndExponent) {
  const std::string limit(DecimalDigitLimit, '3');
  const std::string tooMany(DecimalDigitLimit + 1, '3');
  // The exponent limit of 10^18 applies to the place of the first significant digit, not to the
  // number written after the e. "10e999999999999999999" has its 1 at place 10^18 and is accepted;
  // "0.1e-1000000000000000000" has it one below -10^18 and is refused. With 1000 zeros, 1000 +
  // 999999999999999000 is exactly 10^18, and a zero more passes it.
  const struct {
    std::string token, result;
  } cases[] = {
      {limit, "3." + limit.substr(0, 39) + "...e+999"},
      {"0." + limit, "0." + limit.substr(0, 40) + "..."},
      {tooMany, "too many digits"},
      {"." + tooMany, "too many digits"},
      {"1" + Zeros(DecimalDigitLimit - 2) + "1", "1." + Zeros(39) + "...e+999"},
      {"1" + Zeros(DecimalDigitLimit - 1) + "1", "too many digits"},
      {"1" + Zeros(DecimalDigitLimit - 2) + ".1",
       "1." + Zeros(39) + "...e+998"},
      {"1" + Zeros(DecimalDigitLimit - 1) + ".1", "too many digits"},
      // Zeros at either end are not significant, at any length.
      {"0." + Zeros(200000) + "1", "1e-200001"},
      {"1" + Zeros(200000), "1e+200000"},
      {Zeros(200000) + "2." + Zeros(200000), "2"},
      // A number out of the grammar is that first.
      {tooMany + "x", "not in the grammar"},
      {"1e1000000000000000000", "1e+1000000000000000000"},
      {"1e1000000000000000001", "exponent out of range"},
      {"10e999999999999999999", "1e+1000000000000000000"},
      {"0.1e1000000000000000001", "1e+1000000000000000000"},
      {"1e-1000000000000000000", "1e-1000000000000000000"},
      {"0.1e-1000000000000000000", "exponent out of range"},
      {"1" + Zeros(1000) + "e999999999999999000", "1e+1000000000000000000"},
      {"1" + Zeros(1001) + "e999999999999999000", "exponent out of range"},
      {"1e" + std::string(40, '9'), "exponent out of range"},
      {"1e-" + std::string(40, '9'), "exponent out of range"},
      {"1e0" + Zeros(100) + "1000000000000000000", "1e+1000000000000000000"},
  };
  for (const auto& c : cases) {
    // Some tokens are hundreds of thousands of bytes long, so a failure message shows their first
    // 60.
    EXPECT_EQ(c.result, Parsed(c.token)) << c.token.substr(0, 60);
  }
}

// A token must give the same status and the same stored number whether it comes whole, in two
// pieces cut at any place, or one byte at a time. The list includes refused tokens, since a status
// must not depend on the cuts either.
TEST(DecimalTest, ReadsTokensInPiecesSplitAnywhere) {
  const std::string tokens[] = {
      "+.5e-3",
      "-007.25000E+0012",
      "1.",
      "0.000120034000",
      "1e",
      "1" + Zeros(30) + "7." + Zeros(20) + "e-005",
      std::string(DecimalDigitLimit + 1, '9'),
      "1e1000000000000000001",
      // Read whole in one pass when short, by the general loop when a
      // piece ends inside them or at the bounds of the short ones.
      "-1234567890123456789",
      "1.000000000000000000",
      "12345678901234567890",
      "0.0001234567890123456789",
      "000.000e5",
      "-120.003400e-999999999999999999",
      "1e0000000000000000001",
  };
  for (const std::string& token : tokens) {
    Decimal whole;
    // Reading in one call sets the reference for this token; the expected status is not written in
    // the table, as the other tests cover which status is right.
    const DecimalStatus expected = Parse(token, &whole);
    // Anything that End failed to clear, such as a sign, a digit count or an error, would spoil
    // the next round, so reuse of the parser is itself under test, also after refused tokens.
    DecimalParser parser;  // the one parser for every token, reset by End
    // Both ends are included: at 0 the first piece is empty and at token.size() the second is, so
    // an empty Feed must change nothing.
    for (size_t split = 0; split <= token.size(); ++split) {
      parser.Feed(token.data(), static_cast<int>(split));
      parser.Feed(token.data() + split, static_cast<int>(token.size() - split));
      Decimal pieces;
      // A wrong status ends the test at once, because the numbers compared next mean something
      // only when both readings succeeded.
      ASSERT_EQ(expected, parser.End(&pieces)) << token << " at " << split;
      // Reads as "if it is a number, then the same number": for a refused token the status alone
      // is compared, and the contents of whole and pieces are left out.
      EXPECT_TRUE(expected != DecimalNumber || SameNumber(whole, pieces))
          << token << " at " << split;
    }
    for (const char c : token) {
      // The address is that of the loop variable, which holds a different byte in the next round,
      // so the result is right only if Feed has taken the byte in by the time it returns.
      parser.Feed(&c, 1);
    }
    Decimal bytes;
    ASSERT_EQ(expected, parser.End(&bytes)) << token << " byte by byte";
    EXPECT_TRUE(expected != DecimalNumber || SameNumber(whole, bytes)) << token;
  }
}

// The rows pair values that a binary float would confuse or could not hold: 30-digit integers that
// differ in the last digit, 1 against 1 plus 10^-41, and 10^(10^18) against 9 at one place lower,
// where the larger first digit must not win.
TEST(DecimalTest, ComparesExactly) {
  const struct {
    const char* left;
    const char* right;
    int order;
  } cases[] = {
      {"1", "1.000", 0},
      {"0", "-0.0e5", 0},
      {"0.1", "1e-1", 0},
      {"-1", "1", -1},
      {"-2", "-1", -1},
      {"1e1000000000000000000", "9e999999999999999999", 1},
      {"-1e-1000000000000000000", "0", -1},
      {"123456789012345678901234567890", "123456789012345678901234567891", -1},
      {"1.00000000000000000000000000000000000000001", "1", 1},
  };
  for (const auto& c : cases) {
    const int order = CompareDecimals(Number(c.left), Number(c.right));
    // Only the sign of the result is compared: (order > 0) - (order < 0) turns any positive value
    // into 1 and any negative one into -1, so the size of the result is free.
    EXPECT_EQ(c.order, (order > 0) - (order < 0)) << c.left << " " << c.right;
    // Swapping the sides must turn the sign round, which catches a comparison that treats its left
    // and right operands differently; equal rows must give 0 both ways.
    const int reverse = CompareDecimals(Number(c.right), Number(c.left));
    EXPECT_EQ(-c.order, (reverse > 0) - (reverse < 0))
        << c.right << " " << c.left;
  }
}

// Whether output is accepted against answer with the tolerances given ("" for
// one not set).
bool Within(const std::string& output, const std::string& answer,
            const std::string& absolute, const std::string& relative) {
  // An empty string leaves its flag false and its number unread, which differs from "0": a
  // tolerance of 0 is set and accepts equal values. With both flags false the decision is plain
  // equality.
  DecimalTolerance tolerance;
  tolerance.hasAbsolute = !absolute.empty();
  tolerance.hasRelative = !relative.empty();
  if (tolerance.hasAbsolute) {
    tolerance.absolute = Number(absolute);
  }
  if (tolerance.hasRelative) {
    tolerance.relative = Number(relative);
  }
  return DecimalWithinTolerance(Number(output), Number(answer), tolerance);
}

// The tolerances are read by the exact parser even when the result goes to DecideShortDecimals, so
// a tolerance may have more digits than a short number can hold.
DecimalTolerance ToleranceOf(const std::string& absolute,
                             const std::string& relative) {
  DecimalTolerance tolerance;
  tolerance.hasAbsolute = !absolute.empty();
  tolerance.hasRelative = !relative.empty();
  if (tolerance.hasAbsolute) {
    tolerance.absolute = Number(absolute);
  }
  if (tolerance.hasRelative) {
    tolerance.relative = Number(relative);
  }
  return tolerance;
}

// The short counterpart of Number, for rows whose output and answer must both be short; a token
// that is not short is recorded as a failure and the caller goes on.
ShortDecimal ShortNumber(const std::string& token) {
  ShortDecimal number;
  EXPECT_TRUE(
      ParseShortDecimal(token.data(), static_cast<int>(token.size()), &number))
      << token;
  return number;
}

// The rule under test is |output - answer| <= absolute, or <= relative * |answer|, with the bound
// itself accepted. For 101 against 100 at 0.01 the difference 1 equals 0.01 * 100 and passes. The
// same rule explains the negative rows: 0 <= -1 is false for 1 against 1, but with answer 0 the
// relative bound is -1 * 0 = 0, so 0 against 0 passes.
TEST(DecimalTest, DecidesTolerancesExactly) {
  // This is 1 + 10^-41. As the answer to a row of 41 nines, 1 - 10^-41, it gives a difference of
  // 2e-41. The relative tolerance just under 2e-41 is (2 - 2 * 10^-41) * 10^-41; its product with
  // the answer falls short of the difference only by 2 * 10^-82 in units of 10^-41, so a rounded
  // product would accept it.
  const std::string long1 = "1." + Zeros(40) + "1";  // beyond the fast path
  // This is 10^900. Against it, 2 * 10^900 + 1 differs by 10^900 + 1: relative 1 allows 10^900 and
  // refuses it, while relative 1 + 10^-899 allows 10^900 + 10 and accepts it.
  const std::string big = "1" + Zeros(900);
  const struct {
    std::string output, answer, absolute, relative;
    bool accepted;
  } cases[] = {
      // Where the judges' own validators disagree.
      {"0.3", "0.4", "0.1", "", true},
      {"9223372036854775808", "9223372036854775809", "0.5", "", false},
      {"100000000000000000001", "100000000000000000000", "0.5", "", false},
      {"0.0", "0", "", "1e-9", true},
      // Exactly at the tolerance, and just beyond it.
      {"1.5", "1", "0.5", "", true},
      {"0.5", "1", "0.5", "", true},
      {"1.5000000000000000000000000001", "1", "0.5", "", false},
      {"0.4999999999999999999999999999", "1", "0.5", "", false},
      {"101", "100", "", "0.01", true},
      {"99", "100", "", "0.01", true},
      {"101.000000000000000000000000001", "100", "", "0.01", false},
      {"-101", "-100", "", "0.01", true},
      {"-98.99", "-100", "", "0.01", false},
      {"3.14159", "3.14159265", "", "1e-6", true},
      {"3.14158", "3.14159265", "", "1e-6", false},
      // Either tolerance accepts when both are set.
      {"2", "1", "1", "0", true},
      {"2", "1", "0", "1", true},
      {"2.1", "1", "1", "1", false},
      {"1e-12", "0", "1e-9", "1e-9", true},
      {"1e-12", "0", "", "1e9", false},  // relative to zero: only zero
      {"0", "0", "", "0", true},
      {"-0.0", "0", "0", "", true},
      // Signs: the difference of values on either side of zero.
      {"-0.05", "0.05", "0.1", "", true},
      {"-0.05", "0.0500001", "0.1", "", false},
      {"0.05", "-0.05", "", "2", true},
      {"0.05", "-0.05", "", "1.99", false},
      // Without tolerances, equality.
      {"1.0", "1", "", "", true},
      {"1.0000000000000000000001", "1", "", "", false},
      // Huge and tiny exponents, and magnitudes far apart.
      {"1e1000000000000000000", "1e1000000000000000000", "0", "", true},
      {"1.000001e1000000000000000000", "1e1000000000000000000", "", "1e-6",
       true},
      {"1.0000011e1000000000000000000", "1e1000000000000000000", "", "1e-6",
       false},
      {"2e-1000000000000000000", "1e-1000000000000000000",
       "1e-1000000000000000000", "", true},
      {"2.1e-1000000000000000000", "1e-1000000000000000000",
       "1e-1000000000000000000", "", false},
      {"1e-1000000000000000000", "0", "1e-999999999999999999", "", true},
      {"1e999999999999999999", "0", "1e1000000000000000000", "", true},
      {"1e1000000000000000000", "-1e1000000000000000000", "",
       "1e-1000000000000000000", false},
      {"1e1000000000000000000", "1", "1e999999999999999999", "", false},
      {"1", "1e-1000000000000000000", "1", "", true},
      {"1.0000000000000000000000000001", "1e-1000000000000000000", "1", "",
       false},
      // Long digits, on the exact path only.
      {long1, "1", "1e-41", "", true},
      {long1, "1", "9.9999e-42", "", false},
      {long1, "1", "", "1e-41", true},
      {"1", long1, "", "1e-41", true},  // relative to the longer answer
      {"0.99999999999999999999999999999999999999999", long1, "", "2e-41", true},
      {"0.99999999999999999999999999999999999999999", long1, "",
       "1." + std::string(40, '9') + "8e-41", false},
      {big + ".5", big, "0.5", "", true},
      {big + ".50000000000000000000000000000000001", big, "0.5", "", false},
      {"2" + Zeros(900), big, "", "1", true},
      {"2" + Zeros(899) + "1", big, "", "1", false},
      {"2" + Zeros(899) + "1", big, "", "1." + Zeros(898) + "1", true},
      {"1e-20", "2e-20", "", "0.5", true},
      // A negative tolerance, which callers refuse, accepts nothing.
      {"1", "1", "-1", "", false},
      {"1", "1", "", "-1", false},
      {"0", "0", "", "-1", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.accepted, Within(c.output, c.answer, c.absolute, c.relative))
        << c.output.substr(0, 50) << " against " << c.answer.substr(0, 50)
        << ", absolute " << c.absolute << ", relative "
        << c.relative.substr(0, 50);
    // The short decision, where it decides, decides the same.
    ShortDecimal output, answer;
    // Many rows are too long for a short number or lie beyond its exponents; those are left to the
    // exact check above, and the second parse runs only if the first succeeded.
    if (ParseShortDecimal(c.output.data(), static_cast<int>(c.output.size()),
                          &output) &&
        ParseShortDecimal(c.answer.data(), static_cast<int>(c.answer.size()),
                          &answer)) {
      const ShortDecision decision = DecideShortDecimals(
          output, answer, ToleranceOf(c.absolute, c.relative));
      // ShortUndecided passes in this test, since it hands the question to the exact path; a
      // definite answer must equal the row's. Which rows must be decided is fixed in the test of
      // short decisions below.
      EXPECT_TRUE(decision == ShortUndecided ||
                  (decision == ShortWithin) == c.accepted)
          << c.output << " against " << c.answer << ", absolute " << c.absolute
          << ", relative " << c.relative.substr(0, 50);
    }
  }
}

// The short number of a token, as its exact value's text: "-12e-3", or
// "not short".
std::string ShortParsed(const std::string& token) {
  // A buffer of the token's size, so that a sanitizer sees a read past it.
  const std::unique_ptr<char[]> bytes(new char[token.size()]);
  // The copy has no terminating zero, and for an empty token the buffer has no bytes at all, so
  // the parser has nothing but the length to stop at.
  std::memcpy(bytes.get(), token.data(), token.size());
  ShortDecimal number;
  if (!ParseShortDecimal(bytes.get(), static_cast<int>(token.size()),
                         &number)) {
    return "not short";
  }
  // Unlike the exact value's text, this keeps the sign of a zero: "-0" gives "-0e0".
  std::string value = number.negative ? "-" : "";
  // The coefficient may have 19 digits, up to 9999999999999999999, which is above the largest
  // signed 64-bit integer but fits an unsigned one.
  value += std::to_string(number.coefficient);
  value += 'e';
  // low is the power of ten of the coefficient's last digit: "00012.50" becomes 1250e-2, with the
  // trailing zero kept, and "2.5E-0007" becomes 25e-8, one place from the point and seven from the
  // exponent.
  value += std::to_string(number.low);
  return value;
}

// "not short" covers two outcomes that the caller can't tell apart here: a token that is no
// number, and a valid number with over 19 digits or five digits of exponent. Either way the exact
// parser has the last word, so the short one may refuse a number but must not misread one.
TEST(DecimalTest, ReadsShortNumbersAsTheExactParserDoes) {
  const struct {
    std::string token, value;
  } cases[] = {
      {"123.456789012", "123456789012e-9"},
      {"-0.5", "-5e-1"},
      {"+.5", "5e-1"},
      {"1.", "1e0"},
      {".5", "5e-1"},
      {"0", "0e0"},
      {"-0", "-0e0"},
      {"7", "7e0"},
      {"00012.50", "1250e-2"},
      {"1e5", "1e5"},
      {"2.5E-0007", "25e-8"},
      {"-1.e+12", "-1e12"},
      {"1e9999", "1e9999"},
      {"1e-9999", "1e-9999"},
      // Up to 16 bytes after the sign in one step, however many digits
      // stand before the point.
      {"1234567.89012345", "123456789012345e-8"},
      {"12345678.9012345", "123456789012345e-7"},
      {"123456789.012345", "123456789012345e-6"},
      {"-.12345678901234", "-12345678901234e-14"},
      {"99999999.", "99999999e0"},
      // 19 digits from the first that is not 0, the zeros before it and
      // after the point's place in any number.
      {"1234567890123456789", "1234567890123456789e0"},
      {"9999999999.999999999", "9999999999999999999e-9"},
      {"0.0000001234567890123456789", "1234567890123456789e-25"},
      {"-0000000000000000000000001.5", "-15e-1"},
      {"0." + Zeros(40), "0e-40"},
      {"12345678901234567890", "not short"},
      {"1.0000000000000000000", "not short"},
      {"0.00000012345678901234567891", "not short"},
      // Five digits of exponent, even zeros, are the exact parser's.
      {"1e10000", "not short"},
      {"1e00005", "not short"},
      {"1.5e-10000", "not short"},
      // Not numbers.
      {"", "not short"},
      {"-", "not short"},
      {"+", "not short"},
      {".", "not short"},
      {"-.", "not short"},
      {".e5", "not short"},
      {"e5", "not short"},
      {"1e", "not short"},
      {"1e+", "not short"},
      {"1e-", "not short"},
      {"1.2.3", "not short"},
      {"1..5", "not short"},
      {"--1", "not short"},
      {"+-1", "not short"},
      {"1-", "not short"},
      {"1.5x", "not short"},
      {"x1.5", "not short"},
      {"1,5", "not short"},
      {" 1.5", "not short"},
      {"1.5 ", "not short"},
      {"0x1p3", "not short"},
      {"inf", "not short"},
      {"1.5e5.5", "not short"},
      {"1.5e5e5", "not short"},
      {"12345678.901234a", "not short"},
      {"1234567.8901234/", "not short"},
      {"123:", "not short"},
      {"1.2\xff"
       "3",
       "not short"},
      {std::string("1\0", 2), "not short"},
      {std::string("12.34567\0", 9), "not short"},
      {"1234567890.12345678\xba", "not short"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value, ShortParsed(c.token)) << c.token;
    // The expected text is itself a decimal token, so it can be read back. Comparing it by value
    // with the original token checks the table as well as the parser, and lets 1250e-2 equal 12.50
    // although the digits are held differently.
    if (c.value != "not short") {
      // The same number as the exact parser reads.
      Decimal exact, again;
      // Both reads must succeed before the comparison, or it would run on numbers that were never
      // filled in.
      ASSERT_EQ(DecimalNumber, Parse(c.token, &exact)) << c.token;
      ASSERT_EQ(DecimalNumber, Parse(c.value, &again)) << c.value;
      EXPECT_EQ(0, CompareDecimals(exact, again)) << c.token;
    }
  }
}

// The short number at the start of bytes read in place, with room after
// them: its length and value, "none" for 0.
std::string ShortParsedAt(const char* bytes, size_t room = 17) {
  // The spaces stand for the rest of a larger buffer. The parser is told the full size, token and
  // room together, so the room decides whether it may read at all: "1.5" with 13 spaces makes 16
  // bytes and gives "none", with 14 it makes 17 and is read.
  std::string text = bytes;
  text.append(room, ' ');
  const std::unique_ptr<char[]> buffer(new char[text.size()]);
  std::memcpy(buffer.get(), text.data(), text.size());
  ShortDecimal number;
  const int length =
      ParseShortDecimalAt(buffer.get(), static_cast<int>(text.size()), &number);
  // A length of 0 is the refusal, which can't be confused with success because a number takes at
  // least one byte; the number is not looked at then.
  if (length == 0) {
    return "none";
  }
  // The length counts the sign and the point, so "-0.5" gives 4 while its coefficient is 5. It
  // tells the caller where the byte after the number stands.
  std::string value = std::to_string(length);
  value += ": ";
  value += number.negative ? "-" : "";
  value += std::to_string(number.coefficient);
  value += 'e';
  value += std::to_string(number.low);
  return value;
}

// An exponent is not read here: "1.5e3" stops after 3 bytes with 15e-1, which is not the token's
// value. A caller that ignored the following byte would take 1.5 for 1500. The 17 bytes of room
// are counted after the sign, so "-1.5" needs 14 spaces just as "1.5" does.
TEST(DecimalTest, ReadsShortNumbersInPlaceUpToTheByteAfterThem) {
  const struct {
    const char* bytes;
    size_t room;
    const char* read;
  } cases[] = {
      {"123.456789012", 17, "13: 123456789012e-9"},
      {"-0.5\n", 17, "4: -5e-1"},
      {"+.25 7", 17, "4: 25e-2"},
      {"1.", 17, "2: 1e0"},
      {"42\t", 17, "2: 42e0"},
      {"-7", 17, "2: -7e0"},
      {"1234567.12345678", 17, "16: 123456712345678e-8"},
      // Where the digits end, whatever follows: the caller reads a whole
      // token only where a separator follows.
      {"1.5e3", 17, "3: 15e-1"},
      {"1.5x", 17, "3: 15e-1"},
      {"12,5", 17, "2: 12e0"},
      // Left to the token's reading: 17 bytes of digits and point, 8
      // digits before a point, no digit, less than 17 bytes after a sign.
      {"1.23456789012345678", 17, "none"},
      {"1.234567890123456", 17, "none"},
      {"12345678.5", 17, "none"},
      {"12345678.1234567", 17, "none"},
      {".", 17, "none"},
      {"-.", 17, "none"},
      {"--1", 17, "none"},
      {"e5", 17, "none"},
      {"1.5", 13, "none"},
      {"1.5", 14, "3: 15e-1"},
      {"-1.5", 13, "none"},
      {"-1.5", 14, "4: -15e-1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.read, ShortParsedAt(c.bytes, c.room)) << c.bytes;
  }
}

// Unlike the tolerance table above, this one fixes when the short path must decide and when it
// must give up. In the first two rows the bound is about 0.000123457: 123.456789 is off by
// 0.000000012 and passes, 123.457 is off by 0.000210988 and does not.
TEST(DecimalTest, DecidesShortNumbersIn128BitsOrLeavesThemToTheExactPath) {
  // Twenty-five digits exceed the 19 of a short number. Though 0.5 is plainly below it, the row
  // with this tolerance alone must stay undecided; with relative 0.5 beside it, the other bound
  // 0.5 * 1 is enough to accept.
  const std::string longTolerance = "0." + std::string(25, '9');
  const struct {
    std::string output, answer, absolute, relative;
    ShortDecision decision;
  } cases[] = {
      {"123.456789", "123.456789012", "", "1e-6", ShortWithin},
      {"123.457", "123.456789012", "", "1e-6", ShortOutside},
      {"-2", "-1", "1", "", ShortWithin},
      {"-2", "1", "1", "", ShortOutside},
      {"2", "-1", "", "3", ShortWithin},
      // At the tolerance, and one unit of the last digit beyond it.
      {"1.5", "1", "0.5", "", ShortWithin},
      {"1.500000000000000001", "1", "0.5", "", ShortOutside},
      {"9999999999999999998", "9999999999999999999", "1", "", ShortWithin},
      {"9999999999999999997", "9999999999999999999", "1", "", ShortOutside},
      {"1000000000000000001", "1000000000000000000", "", "1e-18", ShortWithin},
      {"1000000000000000002", "1000000000000000000", "", "1e-18", ShortOutside},
      {"9.999999999999999999e9999", "9.999999999999999998e9999", "1e9981", "",
       ShortWithin},
      {"9.999999999999999999e9999", "9.999999999999999998e9999",
       "9.999999999999999999e9980", "", ShortOutside},
      {"1e-9999", "0", "1e-9999", "", ShortWithin},
      {"1e-9999", "0", "", "1e9999", ShortOutside},
      // Either tolerance accepts; a negative one accepts nothing but a
      // relative one at a zero answer, equality.
      {"2", "1", "0.5", "1", ShortWithin},
      {"1", "1", "-1", "", ShortOutside},
      {"0", "0", "", "-1", ShortWithin},
      // Without tolerances, equality.
      {"1.50", "1.5", "", "", ShortWithin},
      {"1.5", "1.50000001", "", "", ShortOutside},
      // Magnitudes 10^18 apart align in 128 bits; 10^19 apart, with 19
      // digits, they would pass 10^37.
      {"1000000000000000000", "1e-18", "1e18", "", ShortWithin},
      {"9999999999999999999", "1e-18", "1e18", "", ShortOutside},
      {"9999999999999999999", "1e-19", "1e20", "", ShortUndecided},
      {"1e9999", "1e-9999", "1e10000", "", ShortUndecided},
      // A tolerance longer than a short number is left to the exact path,
      // unless the other accepts.
      {"1.5", "1", longTolerance, "", ShortUndecided},
      {"1.5", "1", longTolerance, "0.5", ShortWithin},
      {"1.5", "1", "0.4", longTolerance, ShortUndecided},
  };
  for (const auto& c : cases) {
    const ShortDecimal output = ShortNumber(c.output);
    const ShortDecimal answer = ShortNumber(c.answer);
    const DecimalTolerance tolerance = ToleranceOf(c.absolute, c.relative);
    EXPECT_EQ(c.decision, DecideShortDecimals(output, answer, tolerance))
        << c.output << " against " << c.answer << ", absolute " << c.absolute
        << ", relative " << c.relative;
    // For a decided row the exact path must reach the same verdict from the same strings, so a
    // wrong expectation in the table can't pass unnoticed. An undecided row has no verdict to
    // compare.
    if (c.decision != ShortUndecided) {
      EXPECT_EQ(c.decision == ShortWithin,
                Within(c.output, c.answer, c.absolute, c.relative))
          << c.output << " against " << c.answer;
    }
  }
}

// The absolute text shows |output - answer| and the relative one divides that by |answer|: -1
// against 2 gives 3 and 3 / 2 = 1.5. A nonzero difference from a zero answer is "inf", and equal
// nonzero values give "0" in both. A half in the seventh digit rounds up, 1.2345650 to 1.23457,
// and a carry may move the exponent, 9.9999951 to 1.00000e+1.
TEST(DecimalTest, ShowsDifferencesToSixDigits) {
  const struct {
    std::string output, answer, absolute, relative;
  } cases[] = {
      {"0.3", "0.4", "1.00000e-1", "2.50000e-1"},
      {"1", "1", "0", "0"},
      {"5", "0", "5.00000e+0", "inf"},
      {"0", "5", "5.00000e+0", "1.00000e+0"},
      {"-1", "2", "3.00000e+0", "1.50000e+0"},
      {"1.2345649", "0", "1.23456e+0", "inf"},
      {"1.2345650", "0", "1.23457e+0", "inf"},
      {"9.9999951", "0", "1.00000e+1", "inf"},
      {"100000000000000000001", "100000000000000000000", "1.00000e+0",
       "1.00000e-20"},
      {"1.0000000000000000000000000000000000000000000003", "1", "3.00000e-46",
       "3.00000e-46"},
      {"1e1000000000000000000", "1", "1.00000e+1000000000000000000",
       "1.00000e+1000000000000000000"},
      {"3", "1e-1000000000000000000", "3.00000e+0",
       "3.00000e+1000000000000000000"},
      {"2e-1000000000000000000", "-1e-1000000000000000000",
       "3.00000e-1000000000000000000", "3.00000e+0"},
  };
  for (const auto& c : cases) {
    // The full numbers are parsed first and rounding comes last: 100000000000000000001 against
    // 100000000000000000000 must still show a difference of 1, which operands cut to six digits
    // would lose.
    const Decimal output = Number(c.output);
    const Decimal answer = Number(c.answer);
    EXPECT_EQ(c.absolute, String(DecimalDifferenceText(output, answer)))
        << c.output << " against " << c.answer;
    EXPECT_EQ(c.relative, String(DecimalRelativeDifferenceText(output, answer)))
        << c.output << " against " << c.answer;
  }
}

}  // namespace

}  // namespace intcheck
