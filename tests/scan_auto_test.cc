// scan-auto.cc, built for one target of the compiler (which this test's
// build names), held to the byte rules of every scan.

#include <gtest/gtest.h>

#include "tests/scan_rules.h"
#include <intcheck/platform/scan.h>

namespace intcheck {

namespace {

// Whether this processor runs the variant: the one built for AVX2 needs it.
bool ProcessorRunsVariant() {
#if defined(SCAN_AUTO_NEEDS_AVX2)
  return __builtin_cpu_supports("avx2");
#else
  return true;
#endif
}

TEST(ScanAutoTest, ScansOfThisTargetFollowTheByteRules) {
  if (!ProcessorRunsVariant()) {
    GTEST_SKIP() << "the processor lacks the compares of this variant";
  }
  ExpectScansFollowTheRules(ScanBlanks, ScanWhitespace, ScanTokenBytes);
  ExpectLastLineFeedFound(LastLineFeed);
  for (const int length : {0, 1, 15, 16, 17, 4079, 4080, 4081, 70000}) {
    const std::string feeds(static_cast<size_t>(length), '\n');
    const std::string blanks = RunOf(ScanSet::Blanks, feeds.size());
    EXPECT_EQ(
        length,
        CountLineFeeds(reinterpret_cast<const uint8_t*>(feeds.data()), length));
    EXPECT_EQ(LineFeedsIn(blanks, blanks.size()),
              CountLineFeeds(reinterpret_cast<const uint8_t*>(blanks.data()),
                             length));
  }
}

}  // namespace

}  // namespace intcheck
