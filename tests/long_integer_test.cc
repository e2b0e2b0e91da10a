#include <intcheck/numbers/long_integer.h>

#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "tests/short_text_bytes.h"

namespace intcheck {

namespace {

// The token's value as LongIntegerText shows it, or "invalid".
std::string Parsed(const std::string& token) {
  LongInteger value;
  if (!ParseLongInteger(TextOfBytes(token), &value)) {
    return "invalid";
  }
  const ShortText text = LongIntegerText(value);
  return std::string(text.bytes, text.length);
}

TEST(LongIntegerTest, ParsesSignedDecimalsOfAnyLength) {
  const std::string digits255(255, '9');
  const struct {
    std::string token, shown;
  } cases[] = {
      {"0", "0"},
      {"-0", "0"},  // zero has no sign
      {"+000", "0"},
      {"0007", "7"},
      {"-0007", "-7"},
      {"+5", "5"},
      {"2147483648", "2147483648"},                      // beyond 32 bits
      {"-9223372036854775809", "-9223372036854775809"},  // beyond 64 bits
      {"18446744073709551616", "18446744073709551616"},
      {digits255, digits255},  // a whole token of digits
      {"-" + std::string(254, '1'), "-" + std::string(254, '1')},
      {"", "invalid"},
      {"+", "invalid"},
      {"-", "invalid"},
      {"--1", "invalid"},
      {"+-1", "invalid"},
      {"1-", "invalid"},
      {"$1F", "invalid"},  // no hexadecimal here
      {"-$1", "invalid"},
      {"0x10", "invalid"},
      {"1.0", "invalid"},
      {"1e9", "invalid"},
      {"1,5", "invalid"},
      {" 1", "invalid"},
      {std::string("1\0", 2), "invalid"},
      {"\xd9", "invalid"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.shown, Parsed(c.token)) << c.token;
  }
}

TEST(LongIntegerTest, ComparesExactly) {
  // Each row is in increasing order: every earlier entry is less than every
  // later one, and each equals itself written another way.
  const std::string ascending[] = {
      "-" + std::string(254, '9'),
      "-18446744073709551616",
      "-18446744073709551615",
      "-9223372036854775809",
      "-2147483648",
      "-10",
      "-9",
      "-1",
      "0",
      "1",
      "9",
      "10",
      "2147483647",
      "2147483648",
      "9223372036854775807",
      "9223372036854775808",
      "18446744073709551615",
      std::string(255, '9'),
  };
  const int count = sizeof ascending / sizeof ascending[0];
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) {
      LongInteger left, right;
      ASSERT_TRUE(ParseLongInteger(TextOfBytes(ascending[i]), &left));
      ASSERT_TRUE(ParseLongInteger(TextOfBytes(ascending[j]), &right));
      const int order = CompareLongIntegers(left, right);
      EXPECT_EQ(i < j, order < 0) << ascending[i] << " vs " << ascending[j];
      EXPECT_EQ(i == j, order == 0) << ascending[i] << " vs " << ascending[j];
      EXPECT_EQ(i > j, order > 0) << ascending[i] << " vs " << ascending[j];
      if (ascending[j].size() <= 251) {
        // The same value with leading zeros, and a plus where it has no sign.
        const std::string other = ascending[j][0] == '-'
                                      ? "-00" + ascending[j].substr(1)
                                      : "+00" + ascending[j];
        LongInteger padded;
        ASSERT_TRUE(ParseLongInteger(TextOfBytes(other), &padded));
        EXPECT_EQ(0, CompareLongIntegers(right, padded)) << other;
      }
    }
  }
  LongInteger zero, negativeZero;
  ASSERT_TRUE(ParseLongInteger(TextOfBytes("0"), &zero));
  ASSERT_TRUE(ParseLongInteger(TextOfBytes("-000"), &negativeZero));
  EXPECT_EQ(0, CompareLongIntegers(zero, negativeZero));
}

// The 64-bit range, at and around both of its ends, held against the C++
// library's conversion as well.
TEST(LongIntegerTest, FitsInt64WithinTheSigned64BitRangeOnly) {
  const struct {
    std::string token;
    bool fits;
  } cases[] = {
      {"0", true},
      {"-0", true},
      {"9223372036854775807", true},   // 2^63 - 1
      {"9223372036854775808", false},  // 2^63
      {"-9223372036854775808", true},  // -2^63
      {"-9223372036854775809", false},
      {"0009223372036854775807", true},  // leading zeros do not count
      {"9223372036854775797", true},     // a digit below at the end
      {"9223372036854775817", false},    // the last digits decide
      {"8999999999999999999", true},     // 19 digits, the first decides
      {"9300000000000000000", false},
      {"999999999999999999", true},     // 18 digits
      {"10000000000000000000", false},  // 20 digits
      {"-18446744073709551616", false},
      {std::string(255, '9'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.token);
    LongInteger value;
    ASSERT_TRUE(ParseLongInteger(TextOfBytes(c.token), &value));
    EXPECT_EQ(c.fits, LongIntegerFitsInt64(value));
    int64_t reference = 0;
    const char* end = c.token.data() + c.token.size();
    const auto [rest, error] = std::from_chars(c.token.data(), end, reference);
    EXPECT_EQ(c.fits, error == std::errc() && rest == end);
  }
}

}  // namespace

}  // namespace intcheck
