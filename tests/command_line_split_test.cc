#include <intcheck/text/command_line_split.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <intcheck/text/utf16.h>

namespace intcheck {

namespace {

const char* const Unstored = "<unstored>";

// The parameters of a line as stored, program's path first; one the
// splitter counted but did not store shows as Unstored.
std::vector<std::string> Split(const std::u16string& line, int capacity = 256,
                               int maxParameters = 16) {
  std::vector<char> storage(capacity);
  std::vector<const char*> parameters(maxParameters, nullptr);
  const int count = SplitCommandLine(line.c_str(), storage.data(), capacity,
                                     parameters.data(), maxParameters);
  std::vector<std::string> split;
  for (int i = 0; i < count; ++i) {
    const char* p = i < maxParameters ? parameters[i] : nullptr;
    split.push_back(p == nullptr ? Unstored : p);
  }
  return split;
}

using Parameters = std::vector<std::string>;

TEST(CommandLineSplitTest, FollowsTheRuntimeRules) {
  struct Case {
    std::u16string line;
    Parameters parameters;
  };
  const Case cases[] = {
      {u"", {""}},
      {u"p", {"p"}},
      {u"p a b", {"p", "a", "b"}},
      {u"p\ta\t \tb  ", {"p", "a", "b"}},
      {u"  p a", {"", "p", "a"}},
      {u"\tp", {"", "p"}},
      {u"p \"a b\" c", {"p", "a b", "c"}},
      {u"p \"a\tb\"", {"p", "a\tb"}},
      {u"p \"\"", {"p", ""}},
      {u"p \"\" \"\"", {"p", "", ""}},
      {u"p \"\"\"\"", {"p", "\""}},
      {u"p \"\"\"", {"p", "\""}},
      {u"p \"", {"p", ""}},
      // Backslashes before a quote: 2N+1 give N and a literal quote.
      {u"p a\\\"b", {"p", "a\"b"}},
      {u"p a\\\\\\\"b", {"p", "a\\\"b"}},
      // 2N give N, and the quote turns quoting on or off.
      {u"p a\\\\\"b c\"", {"p", "a\\b c"}},
      {u"p \"a\\\\\" b", {"p", "a\\", "b"}},
      {u"p \"a\\\\\\\\\"", {"p", "a\\\\"}},
      // Backslashes before anything else are literal, trailing ones too.
      {u"p a\\b\\\\c", {"p", "a\\b\\\\c"}},
      {u"p a\\ b\\\\", {"p", "a\\", "b\\\\"}},
      {u"p \\\\server\\share\\", {"p", "\\\\server\\share\\"}},
      // Outside quotes a doubled quote is an empty group; inside, one quote.
      {u"p a\"\"b", {"p", "ab"}},
      {u"p \"a\"\"b\" c", {"p", "a\"b", "c"}},
      {u"p \"a\"\"b c\"", {"p", "a\"b c"}},
      {u"p \"a\"b\"c d\"", {"p", "abc d"}},
      // The program's path: quotes only group, backslashes are literal.
      {u"\"C:\\Program Files\\intcheck.exe\" a",
       {"C:\\Program Files\\intcheck.exe", "a"}},
      {u"C:\\a\\\"b c\"\\intcheck.exe d", {"C:\\a\\b c\\intcheck.exe", "d"}},
      {u"C:\\dir\\ a", {"C:\\dir\\", "a"}},
      {u"a\"\"b c", {"ab", "c"}},
      {u"\"\" a", {"", "a"}},
      {u"\"p", {"p"}},
      {u"\"p q\"r s", {"p qr", "s"}},
      // Parameters in UTF-8; a pair split by a quote is still one
      // character, and a lone surrogate keeps its own code.
      {u"p вывод ✓\xD83D\xDE00", {"p", "вывод", "✓\xF0\x9F\x98\x80"}},
      {u"p \xD83D\"\"\xDE00", {"p", "\xF0\x9F\x98\x80"}},
      {u"\xD83D\"\"\xDE00 \xDE00\xD83D",
       {"\xF0\x9F\x98\x80", "\xED\xB8\x80\xED\xA0\xBD"}},
      {u"p \xD800 x", {"p", "\xED\xA0\x80", "x"}},
  };
  for (const Case& c : cases) {
    char trace[256];
    Utf8FromUtf16(c.line.data(), static_cast<int>(c.line.size()), trace,
                  sizeof trace);
    SCOPED_TRACE(trace);
    EXPECT_EQ(c.parameters, Split(c.line));
  }
}

TEST(CommandLineSplitTest, TakesEveryUnitType) {
  std::vector<const char*> parameters(4, nullptr);
  char storage[32];
  EXPECT_EQ(3, SplitCommandLine(L"p \"a b\" c", storage, sizeof storage,
                                parameters.data(), 4));
  EXPECT_STREQ("a b", parameters[1]);
  EXPECT_EQ(2, SplitCommandLine(u8"\"p q\" \\\\\"", storage, sizeof storage,
                                parameters.data(), 4));
  EXPECT_STREQ("p q", parameters[0]);
  EXPECT_STREQ("\\", parameters[1]);
}

TEST(CommandLineSplitTest, CountsWhatDoesNotFit) {
  // More parameters than places: all are counted, the first ones stored.
  EXPECT_EQ((Parameters{"p", "a", "b", Unstored, Unstored}),
            Split(u"p a b c d", 256, 3));
  // Storage for "p", "a" and their NULs only: "bcd" does not fit, and
  // nothing after it is stored even where it would fit.
  EXPECT_EQ((Parameters{"p", "a", Unstored, Unstored}), Split(u"p a bcd e", 5));
  EXPECT_EQ((Parameters{"p", "a", "b"}), Split(u"p a b", 6));
  EXPECT_EQ((Parameters{Unstored}), Split(u"p", 1));
  // A character is stored whole or not at all.
  EXPECT_EQ((Parameters{"p", Unstored}), Split(u"p \xD83D\xDE00", 6));
  EXPECT_EQ((Parameters{"p", "\xF0\x9F\x98\x80"}), Split(u"p \xD83D\xDE00", 7));
}

}  // namespace

}  // namespace intcheck
