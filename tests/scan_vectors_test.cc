// The SSE2 and AVX2 compares of scan_vectors.h each on its own (the scans of
// scan.h take one or the other by the processor and the length), held to
// the byte rules of every scan.

#include <intcheck/platform/scan_vectors.h>

#include <gtest/gtest.h>

#include "tests/scan_rules.h"

namespace intcheck {

namespace {

TEST(ScanVectorsTest, Sse2ScansFollowTheByteRules) {
  ExpectScansFollowTheRules(SeparatorsSse2<BlankLanes>,
                            SeparatorsSse2<WhitespaceLanes>,
                            RunSse2<TokenLanes>);
}

TEST(ScanVectorsTest, Avx2ScansFollowTheByteRules) {
  if (!__builtin_cpu_supports("avx2")) {
    GTEST_SKIP() << "the processor lacks AVX2";
  }
  ExpectScansFollowTheRules(SeparatorsAvx2<BlankLanes>,
                            SeparatorsAvx2<WhitespaceLanes>,
                            RunAvx2<TokenLanes>);
}

}  // namespace

}  // namespace intcheck
