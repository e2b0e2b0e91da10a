#include <intcheck/text/utf8.h>

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>

#include "tests/harness.h"

namespace intcheck {

namespace {

std::string Safe(const std::string& bytes) {
  std::string out(3 * bytes.size(), '\0');
  out.resize(static_cast<size_t>(EncodeSafeUtf8(
      bytes.data(), static_cast<int>(bytes.size()), out.data())));
  return out;
}

const std::string Replacement = "\xef\xbf\xbd";  // U+FFFD

TEST(Utf8Test, SafeTextKeepsCharactersAndReplacesUnsafeOnesAndInvalidBytes) {
  const std::string R = Replacement;
  const struct {
    std::string bytes, safe;
  } cases[] = {
      {"wrong answer: 5", "wrong answer: 5"},
      {"caf\xc3\xa9 \xd0\xb6 \xe2\x82\xac \xf0\x9f\x98\x80",
       "caf\xc3\xa9 \xd0\xb6 \xe2\x82\xac \xf0\x9f\x98\x80"},  // 2 to 4 bytes
      {"\xc2\xa1\xc2\xbf\xc3\x80", R + R + "\xc3\x80"},        // A0 to BF go
      {"\xc2\xa0\xc2\xad", R + R},  // no-break space, soft hyphen
      {"\xe2\x80\xa7\xe2\x80\xa8\xe2\x80\xa9\xe2\x80\xaa",
       "\xe2\x80\xa7" + R + R + R},  // separators, an embedding
      {"\xe2\x80\x8d\xe2\x80\x8e\xe2\x80\x8f",
       "\xe2\x80\x8d" + R + R},  // direction marks; a joiner stays
      {"\xd8\x9b\xd8\x9c\xd8\x9d",
       "\xd8\x9b" + R +
           "\xd8\x9d"},  // the Arabic letter mark, not its neighbours
      {"\xe2\x80\xae\xe2\x80\xaf", R + "\xe2\x80\xaf"},  // override
      {"\xe2\x81\xa5\xe2\x81\xa6\xe2\x81\xa9\xe2\x81\xaa",
       "\xe2\x81\xa5" + R + R + "\xe2\x81\xaa"},  // isolates
      {"\xef\xbb\xbf", R},                        // byte order mark
      {"\xef\xb7\x8f\xef\xb7\x90\xef\xb7\xaf\xef\xb7\xb0",
       "\xef\xb7\x8f" + R + R + "\xef\xb7\xb0"},            // FDD0 to FDEF
      {"\xef\xbf\xbd\xef\xbf\xbe\xef\xbf\xbf", R + R + R},  // FFFE, FFFF
      {"\xf0\x9f\xbf\xbe\xf4\x8f\xbf\xbf\xf0\x9f\xbf\xbd",
       R + R + "\xf0\x9f\xbf\xbd"},  // U+1FFFE, U+10FFFF; U+1FFFD stays
      {"\x1b[31m", R + "[31m"},      // ESC
      {"a\tb\nc\rd", "a" + R + "b" + R + "c" + R + "d"},
      {std::string("\0x", 2), R + "x"},  // NUL
      {"\x7f", R},                       // DEL
      {"\xc2\x85\xc2\x9b", R + R},       // C1 controls NEL and CSI
      {"\xff\xfe", R + R},
      {"\xc0\xaf", R + R},                  // overlong
      {"\xe2\x82", R + R},                  // cut short
      {"\xed\xa0\x80", R + R + R},          // a surrogate
      {"\xf4\x90\x80\x80", R + R + R + R},  // beyond U+10FFFF
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Escaped(c.bytes));
    EXPECT_EQ(c.safe, Safe(c.bytes));
  }
}

// Whatever the bytes, the C library's converter reads the result as UTF-8
// and finds no code point in it that a message may not hold.
TEST(Utf8Test, SafeTextIsValidUtf8WithoutControlsForAnyBytes) {
  uint32_t state = 99;
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    const int length = round % 40;
    for (int i = 0; i < length; ++i) {
      state = state * 1103515245u + 12345u;
      bytes += static_cast<char>(state >> 24);
    }
    std::string safe = Safe(bytes);
    std::u32string decoded(safe.size(), U'\0');
    iconv_t converter = iconv_open("UTF-32LE", "UTF-8");
    char* in = safe.data();
    size_t inLeft = safe.size();
    char* out = reinterpret_cast<char*>(decoded.data());
    size_t outLeft = decoded.size() * 4;
    const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    ASSERT_NE(static_cast<size_t>(-1), result) << Escaped(bytes);
    decoded.resize(decoded.size() - outLeft / 4);
    for (const char32_t c : decoded) {
      const bool layout = c == 0x061C || c == 0x200E || c == 0x200F ||
                          c == 0x2028 || c == 0x2029 ||
                          (c >= 0x202A && c <= 0x202E) ||
                          (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
      const bool noncharacter =
          (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
      EXPECT_FALSE(c < 0x20 || (c >= 0x7F && c <= 0xBF) || layout ||
                   noncharacter)
          << Escaped(bytes);
    }
  }
}

}  // namespace

}  // namespace intcheck
