#pragma once

// The byte rules that every scan of scan.h follows, and the runs that hold
// a scan to them: each variant (the portable words, SSE2, AVX2, the one the
// compiler's target chooses) is run on the same cases.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <intcheck/platform/scan.h>

namespace intcheck {

enum class ScanSet { Blanks, Whitespace, TokenBytes };

inline bool InScanSet(ScanSet set, int b) {
  const bool whitespace = b == 32 || (b >= 9 && b <= 13);
  switch (set) {
    case ScanSet::Blanks:
      return b == 9 || b == 10 || b == 13 || b == 32;
    case ScanSet::Whitespace:
      return whitespace;
    case ScanSet::TokenBytes:
      return !whitespace;
  }
  return false;
}

// count bytes of the set, of every kind it has, in an order that puts line
// feeds at changing places.
inline std::string RunOf(ScanSet set, size_t count) {
  static const char blanks[] = {' ',  ' ', '\n', ' ', '\t',
                                '\r', ' ', '\n', ' '};
  static const char spaces[] = {' ', '\f', '\n', '\r', '\t', '\v', ' ', '\n'};
  static const char tokens[] = {'7', '\0', '\x1a', 'a', '\x80', '\xff', '-'};
  std::string bytes(count, ' ');
  for (size_t i = 0; i < count; ++i) {
    switch (set) {
      case ScanSet::Blanks:
        bytes[i] = blanks[i % sizeof blanks];
        break;
      case ScanSet::Whitespace:
        bytes[i] = spaces[i % sizeof spaces];
        break;
      case ScanSet::TokenBytes:
        bytes[i] = tokens[i % sizeof tokens];
        break;
    }
  }
  return bytes;
}

inline int LineFeedsIn(const std::string& bytes, size_t count) {
  int feeds = 0;
  for (size_t i = 0; i < count; ++i) {
    feeds += bytes[i] == '\n';
  }
  return feeds;
}

using SeparatorScan = SeparatorRun (*)(const uint8_t*, int);
using TokenScan = int (*)(const uint8_t*, int);

// Runs of many lengths, each broken once by every byte value at every place
// (at the length itself: past the end, which must not count). Lengths about
// each width of compare and of the blocks of four.
inline constexpr int ShortRunLengths[] = {
    0,  1,  7,  8,   9,   15,  16,  17,  31,  32,  33,  63, 64,
    65, 79, 80, 127, 128, 129, 159, 160, 161, 255, 256, 300};

inline void ExpectSeparatorsFollowTheRule(SeparatorScan scan, ScanSet set) {
  for (const int length : ShortRunLengths) {
    std::string bytes = RunOf(set, static_cast<size_t>(length)) + RunOf(set, 2);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const SeparatorRun whole = scan(data, length);
    ASSERT_EQ(length, whole.length) << "whole run, length " << length;
    ASSERT_EQ(LineFeedsIn(bytes, static_cast<size_t>(length)), whole.lineFeeds)
        << "whole run, length " << length;
    for (int at = 0; at < length; ++at) {
      const char kept = bytes[static_cast<size_t>(at)];
      for (int b = 0; b < 256; ++b) {
        bytes[static_cast<size_t>(at)] = static_cast<char>(b);
        const int expected = InScanSet(set, b) ? length : at;
        const SeparatorRun run = scan(data, length);
        ASSERT_EQ(expected, run.length)
            << "length " << length << ", byte " << b << " at " << at;
        ASSERT_EQ(LineFeedsIn(bytes, static_cast<size_t>(expected)),
                  run.lineFeeds)
            << "length " << length << ", byte " << b << " at " << at;
      }
      bytes[static_cast<size_t>(at)] = kept;
    }
  }
}

inline void ExpectTokenBytesFollowTheRule(TokenScan scan) {
  for (const int length : ShortRunLengths) {
    std::string bytes =
        RunOf(ScanSet::TokenBytes, static_cast<size_t>(length)) +
        RunOf(ScanSet::TokenBytes, 2);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    ASSERT_EQ(length, scan(data, length)) << "whole run, length " << length;
    for (int at = 0; at < length; ++at) {
      const char kept = bytes[static_cast<size_t>(at)];
      for (int b = 0; b < 256; ++b) {
        bytes[static_cast<size_t>(at)] = static_cast<char>(b);
        const int expected = InScanSet(ScanSet::TokenBytes, b) ? length : at;
        ASSERT_EQ(expected, scan(data, length))
            << "length " << length << ", byte " << b << " at " << at;
      }
      bytes[static_cast<size_t>(at)] = kept;
    }
  }
}

// Long runs, where the line feeds of whole blocks gather in byte lanes that
// are summed now and then: lengths about each sum, runs of line feeds only
// (a lane's count at its highest) and of every kind, ended by a byte out of
// the set or by the end, from an aligned start and from an odd one.
inline void ExpectLongRunsCountTheirLineFeeds(SeparatorScan scan, ScanSet set) {
  const int lengths[] = {1000,  4047,  4048,   4049,  4111,  4112,  4113,
                         8063,  8064,  8065,   8095,  8096,  8097,  8127,
                         8128,  8129,  16191,  16192, 16193, 16257, 65535,
                         65536, 65537, 262143, 262144};
  for (const int length : lengths) {
    for (const bool onlyLineFeeds : {true, false}) {
      for (const size_t start : {size_t{0}, size_t{1}}) {
        const std::string run =
            onlyLineFeeds ? std::string(static_cast<size_t>(length), '\n')
                          : RunOf(set, static_cast<size_t>(length));
        const int feeds = LineFeedsIn(run, run.size());
        const std::string ended = std::string(start, 'x') + run + "x\n\n";
        const auto* data =
            reinterpret_cast<const uint8_t*>(ended.data()) + start;
        SCOPED_TRACE("length " + std::to_string(length) +
                     (onlyLineFeeds ? ", line feeds only" : ", every kind") +
                     ", start " + std::to_string(start));
        const SeparatorRun byByte = scan(data, length + 3);
        EXPECT_EQ(length, byByte.length);
        EXPECT_EQ(feeds, byByte.lineFeeds);
        const SeparatorRun byEnd = scan(data, length);
        EXPECT_EQ(length, byEnd.length);
        EXPECT_EQ(feeds, byEnd.lineFeeds);
        const SeparatorRun cut = scan(data, length - 1);
        EXPECT_EQ(length - 1, cut.length);
        EXPECT_EQ(LineFeedsIn(run, run.size() - 1), cut.lineFeeds);
      }
    }
  }
}

// Every separator scan of one variant, with both sets, and its token scan.
inline void ExpectScansFollowTheRules(SeparatorScan blanks,
                                      SeparatorScan whitespace,
                                      TokenScan tokenBytes) {
  {
    SCOPED_TRACE("blanks");
    ExpectSeparatorsFollowTheRule(blanks, ScanSet::Blanks);
    ExpectLongRunsCountTheirLineFeeds(blanks, ScanSet::Blanks);
  }
  {
    SCOPED_TRACE("whitespace");
    ExpectSeparatorsFollowTheRule(whitespace, ScanSet::Whitespace);
    ExpectLongRunsCountTheirLineFeeds(whitespace, ScanSet::Whitespace);
  }
  SCOPED_TRACE("token bytes");
  ExpectTokenBytesFollowTheRule(tokenBytes);
}

using LastLineFeedScan = int (*)(const uint8_t*, int);

// The last line feed is found wherever it falls against the vectors and
// words of a scan (and an earlier one is never taken for it), among bytes
// that differ from 10 by one bit (11, 138) or none; -1 when there is none.
inline void ExpectLastLineFeedFound(LastLineFeedScan scan) {
  for (const int length : {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 130, 4100}) {
    std::string bytes(static_cast<size_t>(length), '\x8a');
    for (int i = 0; i < length; i += 3) {
      bytes[static_cast<size_t>(i)] = '\v';
    }
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    ASSERT_EQ(-1, scan(data, length)) << length;
    for (int at = 0; at < length; ++at) {
      std::string marked = bytes;
      marked[static_cast<size_t>(at)] = '\n';
      if (at > 0) {
        marked[static_cast<size_t>(at / 2)] = '\n';
      }
      ASSERT_EQ(at,
                scan(reinterpret_cast<const uint8_t*>(marked.data()), length))
          << length << " bytes, the last line feed at " << at;
    }
  }
}

}  // namespace intcheck
