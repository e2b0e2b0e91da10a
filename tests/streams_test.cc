// The streams of the package-format conventions: the six-byte whitespace
// and token scans, tokens taken piece by piece, integers of any length
// compared as they stream, positions, and intcheck-validator and
// intcheck-cms run end to end on them as their judges call them.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/harness.h"
#include "tests/scan_rules.h"
#include <intcheck/compare/compare.h>
#include <intcheck/library/check_stream.h>
#include <intcheck/library/command_line.h>
#include <intcheck/library/convention.h>
#include <intcheck/numbers/integer_tokens.h>
#include <intcheck/platform/scan.h>
#include <intcheck/platform/scan_words.h>

// GCC 12 warns of an overlap in the inlined copies of string concatenation
// that cannot happen (its bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace intcheck {

namespace {

// The build must define both macros as string literals. The paths name real programs that the
// end-to-end tests start as separate processes.
const char* const ValidatorPath = VALIDATOR_PATH;
const char* const CmsPath = CMS_PATH;

// ---- The scans, wide and portable, against the byte rules.

// Bytes of a run: every whitespace byte, or token bytes of every kind.
std::string RunOf(bool whitespace, size_t count) {
  return RunOf(whitespace ? ScanSet::Whitespace : ScanSet::TokenBytes, count);
}

TEST(StreamScanTest, WhitespaceAndTokenScansFollowTheByteRule) {
  ExpectSeparatorsFollowTheRule(ScanWhitespace, ScanSet::Whitespace);
  ExpectLongRunsCountTheirLineFeeds(ScanWhitespace, ScanSet::Whitespace);
  ExpectSeparatorsFollowTheRule(ScanWhitespaceByWords, ScanSet::Whitespace);
  ExpectLongRunsCountTheirLineFeeds(ScanWhitespaceByWords, ScanSet::Whitespace);
  ExpectTokenBytesFollowTheRule(ScanTokenBytes);
  ExpectTokenBytesFollowTheRule(ScanTokenBytesByWords);
}

TEST(StreamScanTest, LastLineFeedIsFoundWhereverItFalls) {
  ExpectLastLineFeedFound(LastLineFeed);
  ExpectLastLineFeedFound(LastLineFeedByWords);
}

TEST(StreamScanTest, LineFeedsAreCountedWherevetTheyFall) {
  // Past 255 * 16 bytes the wide count's lanes are summed; byte 138 (128 +
  // 10) and 11 sit next to a line feed's bits.
  for (const size_t length : {0, 1, 15, 16, 17, 100, 4079, 4080, 4081, 70000}) {
    // The filler 0x8A is a line feed with the high bit set, and the vertical tab put in below
    // differs from a line feed only in its lowest bits. A count that masks or carries carelessly
    // would take one of them for a line feed.
    std::string bytes(length, '\x8a');
    int feeds = 0;
    for (size_t i = 0; i < length; ++i) {
      // The two patterns overlap, but a place counts once: for length 16 the feeds are at 0, 1, 3,
      // 6, 8, 9, 12 and 15, which makes 8. Place 5 gets a vertical tab and place 2 keeps the
      // filler.
      if (i % 3 == 0 || i % 7 == 1) {
        bytes[i] = '\n';
        ++feeds;
      } else if (i % 5 == 0) {
        bytes[i] = '\v';
      }
    }
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const int count = static_cast<int>(length);
    EXPECT_EQ(feeds, CountLineFeeds(data, count)) << length;
    EXPECT_EQ(feeds, CountLineFeedsByWords(data, count)) << length;
    // With nothing but line feeds each lane of a wide count grows as fast as it can, so a sum
    // taken too late would overflow here first. The temporary string lives until the whole
    // expression ends, which covers the call.
    EXPECT_EQ(int(length), CountLineFeeds(reinterpret_cast<const uint8_t*>(
                                              std::string(length, '\n').data()),
                                          count));
  }
}

// ---- The comparison of integer tokens given piece by piece.

struct Outcome {
  bool leftValid;
  bool rightValid;
  // Negative, zero or positive as the left value is less than, equal to or greater than the right
  // one. It is also 0 when either token is invalid, so it means equality only if both flags are
  // true.
  int order;
  std::string left;  // as shown
  std::string right;
};

// Built from the length and not from a terminator, so a NUL within the text is kept.
std::string Str(const ShortText& text) {
  return std::string(text.bytes, text.length);
}

// Feeds both tokens in pieces of piece bytes (the left one first), as
// CompareIntegerTokens does.
Outcome Compare(const std::string& left, const std::string& right,
                size_t piece) {
  auto c = std::make_unique<IntegerTokenComparison>();
  size_t at[2] = {0, 0};
  const std::string* tokens[2] = {&left, &right};
  // Each piece is a copy that is overwritten once passed on, as a stream's
  // buffer is refilled.
  std::string held[2];
  // A side that is not wanted is skipped for the round while the other one catches up. The loop
  // can finish only if, in every round, some side that has not ended wants bytes.
  while (!c->Ended(0) || !c->Ended(1)) {
    for (int side = 0; side < 2; ++side) {
      if (!c->Wants(side)) {
        continue;
      }
      const std::string& token = *tokens[side];
      // Once a token is used up n is 0, and that empty piece is the only sign of its end. "0007"
      // in pieces of 3 is fed as 3 bytes, then 1, then 0.
      const size_t n = std::min(piece, token.size() - at[side]);
      std::fill(held[side].begin(), held[side].end(), '#');
      held[side] = token.substr(at[side], n);
      at[side] += n;
      c->Feed(side, reinterpret_cast<const uint8_t*>(held[side].data()),
              static_cast<int>(n));
    }
  }
  // An order and a matching pair of excerpts exist only for two integers. If either side is
  // invalid, both are reported by their own token text, so "+" against "5" gives "+" and "5" with
  // order 0.
  const bool valid = c->sides[0].Valid() && c->sides[1].Valid();
  return {c->sides[0].Valid(), c->sides[1].Valid(), valid ? c->Order() : 0,
          valid ? Str(c->Shown(0)) : Str(c->sides[0].Token()),
          valid ? Str(c->Shown(1)) : Str(c->sides[1].Token())};
}

TEST(IntegerTokenComparisonTest, DigitRunsEndAtTheirFirstOtherByte) {
  // A run of digits ended by each byte just outside '0'..'9' and by '0'
  // with its high bit set, wherever it falls against the blocks and words
  // the run is passed in.
  for (const char stop : {'/', ':', '\xb0', '\0'}) {
    for (int at = 0; at <= 600; ++at) {
      std::string bytes(700, '7');
      bytes[static_cast<size_t>(at)] = stop;
      const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
      ASSERT_EQ(at, LeadingDigits(data, static_cast<int>(bytes.size())))
          << int(stop) << " at " << at;
      ASSERT_EQ(at, LeadingDigits(data, at)) << "the run to the end";
    }
  }
}

TEST(IntegerTokenComparisonTest, OrdersAndShowsValuesWhateverThePieces) {
  const std::string e80 = "1" + std::string(80, '0');
  const std::string e60 = "1" + std::string(60, '0');
  std::string middle4 = e80;
  // Index 40 is the 41st digit, and the messages count from 1: "digit 41 of 81". A sign and
  // leading zeros are not counted, so "-000" in front leaves the position as it is.
  middle4[40] = '4';
  std::string middle5 = e80;
  middle5[40] = '5';
  const std::string mega(1000000, '7');
  std::string megaLess = mega;
  megaLess[500000] = '6';
  struct Case {
    std::string left, right;
    Outcome expected;
  };
  // Values of different length or sign are shown by their first 20 digits and their digit count.
  // Those of equal length are shown by the first differing digit with up to ten digits on each
  // side, so a difference at digit 1 has nothing before it.
  const Case cases[] = {
      {"5", "5", {true, true, 0, "5", "5"}},
      {"-0", "+000", {true, true, 0, "0", "0"}},
      {"0007", "7", {true, true, 0, "7", "7"}},
      {"-5", "3", {true, true, -1, "-5", "3"}},
      {"-12", "-11", {true, true, -1, "-12", "-11"}},
      {"99", "100", {true, true, -1, "99", "100"}},
      {"+", "5", {false, true, 0, "+", "5"}},
      {"-", "5", {false, true, 0, "-", "5"}},
      {"+-5", "5", {false, true, 0, "+-5", "5"}},
      {"12x3", "5", {false, true, 0, "12x3", "5"}},
      {"5", "$10", {true, false, 0, "5", "$10"}},
      {"00", "0", {true, true, 0, "0", "0"}},
      // Long values: by their lengths, or around the first difference.
      {e80,
       e60,
       {true, true, 1, "10000000000000000000... (81 digits)",
        "10000000000000000000... (61 digits)"}},
      {middle5,
       middle4,
       {true, true, 1, "...000000000050000000000... (digit 41 of 81)",
        "...000000000040000000000... (digit 41 of 81)"}},
      {"-" + middle5,
       "-000" + middle4,
       {true, true, -1, "-...000000000050000000000... (digit 41 of 81)",
        "-...000000000040000000000... (digit 41 of 81)"}},
      {"2" + e60.substr(1),
       e60,
       {true, true, 1, "20000000000... (digit 1 of 61)",
        "10000000000... (digit 1 of 61)"}},
      {mega,
       megaLess,
       {true, true, 1, "...777777777777777777777... (digit 500001 of 1000000)",
        "...777777777767777777777... (digit 500001 of 1000000)"}},
      {mega,
       mega + "7",
       {true, true, -1, "77777777777777777777... (1000000 digits)",
        "77777777777777777777... (1000001 digits)"}},
      {mega,
       "-" + mega,
       {true, true, 1, "77777777777777777777... (1000000 digits)",
        "-77777777777777777777... (1000000 digits)"}},
      {mega, mega, {true, true, 0, "", ""}},
  };
  for (const Case& c : cases) {
    // The sizes run from single bytes to 2^30, which is longer than any token here, so that the
    // whole token comes in one piece. The expected outcome is the same for all of them.
    for (const size_t piece :
         {size_t(1), size_t(3), size_t(64), size_t(4096), size_t(1) << 30}) {
      SCOPED_TRACE(c.left.substr(0, 50) + " vs " + c.right.substr(0, 50) +
                   ", pieces of " + std::to_string(piece));
      // A million digits in pieces of 3 would take over 333,000 calls a side, so the longest
      // tokens run only with pieces of 64 bytes and more.
      if (c.left.size() > 100000 && piece < 64) {
        continue;
      }
      const Outcome found = Compare(c.left, c.right, piece);
      EXPECT_EQ(c.expected.leftValid, found.leftValid);
      EXPECT_EQ(c.expected.rightValid, found.rightValid);
      EXPECT_EQ(c.expected.order, found.order);
      // Empty expected text together with order 0 marks the pair of equal million-digit values,
      // whose excerpts are left unchecked. A case with another order has its left text compared
      // even if it is empty.
      if (!c.expected.left.empty() || c.expected.order != 0) {
        EXPECT_EQ(c.expected.left, found.left);
      }
      if (!c.expected.right.empty()) {
        EXPECT_EQ(c.expected.right, found.right);
      }
    }
  }
}

// ---- CheckStream: pieces across refills, positions, whitespace runs.

std::unique_ptr<CheckStream> Opened(const std::string& path) {
  // No StartCheck runs before these streams, so the global convention is set here, ahead of Open.
  // It stays set for tests that run later in the same process.
  activeConvention = ConventionValidator;
  auto stream = std::make_unique<CheckStream>();
  stream->Open(path.c_str(), RoleAnswer);
  return stream;
}

std::string TakeToken(CheckStream& stream) {
  std::string token;
  // An empty piece ends the token. Each piece is copied at once, since its bytes lie in the
  // stream's buffer and the next call may refill that.
  for (CheckStream::Piece p = stream.TakeTokenPiece(); p.length > 0;
       p = stream.TakeTokenPiece()) {
    token.append(reinterpret_cast<const char*>(p.bytes), p.length);
  }
  return token;
}

TEST(StreamPiecesTest, TokensAcrossRefillsComeWholeWithTheirPositions) {
  const size_t first = CheckStream::FirstFetchSize;
  const size_t block = CheckStream::BufferSize;
  // A token that ends at, just before or just after each refill, of bytes
  // that include NUL and 26, between runs of every whitespace byte.
  for (const size_t end :
       {first - 1, first, first + 1, first + block, first + 3 * block + 5}) {
    SCOPED_TRACE(end);
    const std::string lead = "\n\v\f\r\n \t";
    // The lead is 7 bytes long, so a token of end - 7 bytes stops exactly at offset end in the
    // file, which puts its last byte on the chosen side of the refill.
    std::string token = RunOf(false, end - lead.size());
    const std::string file =
        lead + token + "\n\n" + "x\x1a" + RunOf(true, block) + "y";
    TempDir dir;
    const auto s = Opened(dir.Write("answer", file));
    ASSERT_TRUE(s->BeginToken());
    EXPECT_EQ(3, s->line);
    EXPECT_EQ(1, s->tokens);
    EXPECT_EQ(token, TakeToken(*s));
    ASSERT_TRUE(s->BeginToken());
    EXPECT_EQ(5, s->line);
    EXPECT_EQ("x\x1a", TakeToken(*s));
    ASSERT_TRUE(s->BeginToken());
    EXPECT_EQ(3, s->tokens);
    // Two line feeds in every eight bytes make block / 4 more lines, provided that the block is a
    // multiple of 8: a block of 64 bytes would add 16.
    EXPECT_EQ(5 + static_cast<int64_t>(block / 4), s->line);  // RunOf's
    EXPECT_EQ("y", TakeToken(*s));
    EXPECT_FALSE(s->BeginToken());
    EXPECT_TRUE(s->AtEnd());
  }
}

// The line of the look-ahead after a run of separators passed at once, in
// both conventions' sets: runs of every length about the ends of the first
// fetch and of a full buffer, ended by a token byte, by the end of the file
// and, in the classic tokens, by byte 26; in the package format's tokens the
// same run taken as whitespace pieces too.
TEST(StreamPiecesTest, LinesAreCountedAfterSeparatorRunsOfEveryLength) {
  const size_t first = CheckStream::FirstFetchSize;
  const size_t second = first + CheckStream::BufferSize;
  std::vector<size_t> lengths = {0,  1,  2,  15,  16,  17,  31,   32,    33,
                                 63, 64, 65, 127, 128, 129, 8096, 300000};
  for (size_t d = 0; d < 5; ++d) {
    lengths.push_back(first - 3 + d);  // "5" comes first
    lengths.push_back(second - 3 + d);
  }
  for (const bool package : {false, true}) {
    const ScanSet set = package ? ScanSet::Whitespace : ScanSet::Blanks;
    std::vector<std::string> ends = {"7 \n", ""};
    if (!package) {
      ends.push_back(
          "\x1a"
          "7\n\n");
    }
    for (const size_t length : lengths) {
      for (const std::string& end : ends) {
        SCOPED_TRACE((package ? "package tokens, " : "classic tokens, ") +
                     std::to_string(length) + " then " + Escaped(end));
        const std::string run = RunOf(set, length);
        const int64_t line = 1 + LineFeedsIn(run, run.size());
        TempDir dir;
        const std::string path = dir.Write("answer", "5" + run + end);
        activeConvention = package ? ConventionValidator : ConventionClassic;
        auto s = std::make_unique<CheckStream>();
        s->Open(path.c_str(), RoleAnswer);
        EXPECT_EQ('5', s->TakeChar());
        EXPECT_EQ(end.empty() || end[0] == '\x1a', s->RestIsBlank());
        EXPECT_EQ(line, s->line);
        if (!s->AtEnd()) {
          EXPECT_EQ('7', s->PeekChar());
        }
        if (package) {
          s = std::make_unique<CheckStream>();
          s->Open(path.c_str(), RoleAnswer);
          EXPECT_EQ('5', s->TakeChar());
          std::string taken;
          for (CheckStream::Piece p = s->TakeWhitespacePiece(); p.length > 0;
               p = s->TakeWhitespacePiece()) {
            taken.append(reinterpret_cast<const char*>(p.bytes), p.length);
          }
          EXPECT_EQ(run, taken);
          EXPECT_EQ(line, s->line);
        }
        activeConvention = ConventionClassic;
      }
    }
  }
}

TEST(StreamPiecesTest, WhitespaceRunsAreComparedByteForByte) {
  // The run is 77 bytes longer than a buffer, so it cannot be held whole, and the cases that
  // differ after it do so only beyond the first buffer's worth.
  const std::string block = RunOf(true, CheckStream::BufferSize + 77);
  struct Case {
    std::string left, right;
    bool same;
  };
  const Case cases[] = {
      {"5", "5", true},
      {" \n5", " \n5", true},
      {" 5", "5", false},
      {"\n5", "\r\n5", false},
      {"\t5", " 5", false},
      {block + "5", block + "5", true},
      {block + "5", block + " 5", false},
      {block + "\n5", block + "\r5", false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    TempDir dir;
    const auto left = Opened(dir.Write("left", c.left));
    const auto right = Opened(dir.Write("right", c.right));
    EXPECT_EQ(c.same, SameWhitespace(*left, *right));
    // Only after equal runs must both streams stand at the token's first byte. Where the runs
    // differ, nothing is required of their positions.
    if (c.same) {
      EXPECT_EQ('5', left->PeekChar());
      EXPECT_EQ('5', right->PeekChar());
    }
  }
}

// ---- End to end, as the judges call the programs.

enum Class { Accepted, Rejected, Fault };

// Runs the validator with the output from a file and through a pipe, and the
// CMS checker, on dir's input, answer and output; returns what differs from
// the class and the judges' line, empty for a plain acceptance.
std::string Judge(const TempDir& dir, Class expected, const std::string& line,
                  RunOptions options = {}) {
  std::string faults;
  const int validatorExit[] = {42, 43, 1};
  const std::string output = ReadFile(dir / "output");
  for (const bool piped : {false, true}) {
    TempDir feedback;
    TempDir pipeDir;
    RunOptions o = options;
    if (piped) {
      o.standardInput = MakeFifo(pipeDir, "stdin");
      const std::string pipe = o.standardInput;
      o.alongside = [pipe, &output](int) {
        const int fd = OpenFifoForWriting(pipe);
        for (size_t sent = 0; fd >= 0 && sent < output.size();) {
          const ssize_t n =
              write(fd, output.data() + sent,
                    std::min<size_t>(65536, output.size() - sent));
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
      o.standardInput = dir / "output";
    }
    const RunResult run =
        Run(ValidatorPath, {"input", "answer", feedback.path()}, dir.path(), o);
    const std::string how = piped ? "validator, pipe: " : "validator, file: ";
    if (run.exitCode != validatorExit[expected]) {
      faults += how + "exit " + std::to_string(run.exitCode) + "\n";
    }
    // A plain acceptance writes no line.
    if (ReadFile(feedback / "judgemessage.txt") !=
            (line.empty() ? "" : line + "\n") ||
        FileExists(feedback / "judgemessage.txt") == line.empty()) {
      faults += how + Escaped(ReadFile(feedback / "judgemessage.txt")) + "\n";
    }
  }
  const RunResult cms =
      Run(CmsPath, {"input", "answer", "output"}, dir.path(), options);
  const std::string admin = line.empty() ? "" : "ADMIN_MESSAGE: " + line + "\n";
  const std::string cmsLines[] = {"translate:success\n" + admin,
                                  "translate:wrong\n" + admin, line + "\n"};
  if (cms.exitCode != (expected == Fault ? 1 : 0) ||
      cms.stderrBytes != cmsLines[expected]) {
    faults += "cms: exit " + std::to_string(cms.exitCode) + " " +
              Escaped(cms.stderrBytes) + "\n";
  }
  return faults;
}

void Files(const TempDir& dir, const std::string& output,
           const std::string& answer) {
  dir.Write("input", "1\n");
  dir.Write("output", output);
  dir.Write("answer", answer);
}

TEST(StreamsEndToEndTest, PackageTokensWhitespaceAndPositions) {
  const std::string found = "format error: expected an integer, found \"";
  struct Case {
    std::string output, answer;
    Class verdict;
    std::string line;
  };
  const Case cases[] = {
      {"\f\v 5\v\f\r\n\t", "\v5\f", Accepted, ""},
      {"5\x1ajunk", "5", Rejected,
       found + "5\xef\xbf\xbdjunk\" (line 1, token 1)"},
      {"5\n\x1a", "5", Rejected,
       "format error: more than blanks after the value"},
      {std::string("5\0", 2), "5", Rejected,
       found + "5\xef\xbf\xbd\" (line 1, token 1)"},
      {"\n\r\n \v\n  abc\n", "5", Rejected, found + "abc\" (line 4, token 1)"},
      {"5", "\n\n x7", Fault,
       "judging error: expected an integer, found \"x7\" (line 3, token 1 of "
       "answer)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.output));
    TempDir dir;
    Files(dir, c.output, c.answer);
    EXPECT_EQ("", Judge(dir, c.verdict, c.line));
  }
}

TEST(StreamsEndToEndTest, AMillionDigitAnswer) {
  const std::string answer = std::string(1, '3').append(999999, '1');
  std::string middle = answer;
  middle[500000] = '2';
  struct Case {
    std::string output;
    Class verdict;
    std::string line;
  };
  const Case cases[] = {
      {answer + "\n", Accepted, ""},
      {"+000" + answer, Accepted, ""},
      {middle, Rejected,
       "wrong answer: ...111111111121111111111... (digit 500001 of 1000000) "
       "is greater than the jury's ...111111111111111111111... (digit 500001 "
       "of 1000000)"},
      {answer + "1", Rejected,
       "wrong answer: 31111111111111111111... (1000001 digits) is greater than "
       "the jury's 31111111111111111111... (1000000 digits)"},
      {"7", Rejected,
       "wrong answer: 7 is less than the jury's 31111111111111111111... "
       "(1000000 digits)"},
      {answer + "x", Rejected,
       "format error: expected an integer, found \"3111111111111111111..."
       "11111111111111111x\" (line 1, token 1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TempDir dir;
    Files(dir, c.output, answer + "\n");
    EXPECT_EQ("", Judge(dir, c.verdict, c.line));
  }
}

// A jury's file that cannot be opened says why, once it is needed.
TEST(StreamsEndToEndTest, AnAnswerThatCannotBeOpenedSaysWhy) {
  const std::string cannot = "judging error: cannot open the file answer: ";
  TempDir dir;
  Files(dir, "5\n", "5\n");
  // Each stage puts something else under the same name, so the name has to be freed before the
  // next one is made.
  EXPECT_EQ(0, unlink((dir / "answer").c_str()));
  EXPECT_EQ("", Judge(dir, Fault, cannot + "no such file, or a loop of links"));
  ASSERT_EQ(0, symlink("answer", (dir / "answer").c_str()));  // a loop
  EXPECT_EQ("", Judge(dir, Fault, cannot + "no such file, or a loop of links"));
  EXPECT_EQ(0, unlink((dir / "answer").c_str()));
  ASSERT_EQ(0, mkdir((dir / "answer").c_str(), 0777));
  EXPECT_EQ("", Judge(dir, Fault, cannot + "it is a folder"));
  EXPECT_EQ(0, rmdir((dir / "answer").c_str()));
  dir.Write("answer", "5\n", 0600);
  // The file's mode lets only its owner read it, and root would read it regardless, so this run
  // has to go without those rights.
  RunOptions unprivileged;
  unprivileged.unprivileged = true;
  // Without these two changes the program could be stopped at the folder or at the input before it
  // came to the answer.
  chmod(dir.path().c_str(), 0777);
  chmod((dir / "input").c_str(), 0644);
  EXPECT_EQ("", Judge(dir, Fault, cannot + "permission denied", unprivileged));
  // The output is no jury's file: a missing one stays the contestant's.
  TempDir missing;
  Files(missing, "5\n", "5\n");
  const RunResult cms =
      ::Run(CmsPath, {"input", "answer", "gone"}, missing.path());
  EXPECT_EQ("translate:wrong\nADMIN_MESSAGE: format error: missing file gone\n",
            cms.stderrBytes);
}

TEST(StreamsEndToEndTest, NoDescriptorLeftForTheAnswer) {
  TempDir dir;
  Files(dir, "5\n", "5\n");
  TempDir feedback;
  // Five descriptors: with those the child holds at its start, room for the
  // input and none for the answer (with one fewer the input, opened first,
  // has none and is the file told). The reason stands, though no
  // descriptor is left for judgemessage.txt either.
  RunOptions options;
  options.standardInput = dir / "output";
  // The limit of 5 allows descriptors 0 to 4. Because of exec the validator takes the shell's
  // place and keeps the limit; "$0" is its path and "$1" the feedback folder.
  const RunResult run =
      ::Run("/bin/sh",
            {"-c", "ulimit -n 5; exec \"$0\" input answer \"$1\"",
             ValidatorPath, feedback.path()},
            dir.path(), options);
  EXPECT_EQ(1, run.exitCode);
  EXPECT_EQ(
      "judging error: cannot open the file answer: the system refused (no "
      "descriptor or memory left, or an I/O error)\n",
      run.stderrBytes);
}

// space_change_sensitive, in this process: the check is started as the
// validator with the output on standard input, and CompareIntegersOfAnySize
// told to compare the whitespace.
void CheckSpaces(const std::string& dir) {
  const int output = open((dir + "/output").c_str(), O_RDONLY);
  // The validator convention reads the output from descriptor 0. The function runs in the child
  // process of EXPECT_EXIT, so the test program's own standard input is untouched.
  dup2(output, 0);
  std::string feedback = dir + "/feedback";
  std::string input = dir + "/input";
  std::string answer = dir + "/answer";
  char* argv[] = {const_cast<char*>("intcheck-validator"), input.data(),
                  answer.data(), feedback.data(), nullptr};
  StartCheck(4, argv, ConventionValidator);
  // The call has to end the process with the verdict's exit code; if it returned, EXPECT_EXIT
  // would fail.
  CompareIntegersOfAnySize(true);
}

TEST(StreamsSpaceChangeTest, WhitespaceRunsMustBeTheAnswers) {
  const std::string block(CheckStream::BufferSize + 9, ' ');
  struct Case {
    std::string output, answer;
    int exitCode;
    std::string line;
  };
  const std::string before =
      "format error: the whitespace before the value differs from the "
      "answer's\n";
  const std::string after =
      "format error: the whitespace after the value differs from the "
      "answer's\n";
  const Case cases[] = {
      {"5\n", "5\n", 42, ""},
      {"\t 5 \r\n", "\t 5 \r\n", 42, ""},
      {block + "5" + block, block + "5" + block, 42, ""},
      {"5", "5\n", 43, after},
      {"5\r\n", "5\n", 43, after},
      {" 5\n", "5\n", 43, before},
      {block + "5\n", block + " 5\n", 43, before},
      {"5\n" + block, "5\n" + block + " ", 43, after},
      {" 6\n", "5\n", 43, "wrong answer: 6 is greater than the jury's 5\n"},
      {" x\n", "5\n", 43,
       "format error: expected an integer, found \"x\" (line 1, token 1)\n"},
      {"5 x", "5 x", 43, "format error: more than blanks after the value\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Escaped(c.output.substr(0, 10)));
    TempDir dir;
    Files(dir, c.output, c.answer);
    ASSERT_EQ(0, mkdir((dir / "feedback").c_str(), 0777));
    EXPECT_EXIT(CheckSpaces(dir.path()), testing::ExitedWithCode(c.exitCode),
                "");
    EXPECT_EQ(c.line, ReadFile(dir / "feedback/judgemessage.txt"));
  }
}

}  // namespace

}  // namespace intcheck
