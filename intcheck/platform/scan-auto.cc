#include <intcheck/platform/scan.h>

#include <intcheck/platform/scan_words.h>

// The compares that the compiler's target offers choose the scans, so that
// a program joined into one source file, which a judge compiles with its
// own command for its own processor, is as fast as the installed one: AVX2
// where the target promises it (-march=native on a recent x86-64); on any
// other x86-64 SSE2, which its baseline has, and AVX2 when the processor
// turns out to have it; on every other processor the portable
// word-at-a-time loop of scan_words.cc.

#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>

#include <intcheck/platform/scan_vectors.h>
#endif

namespace intcheck {

#if defined(__AVX2__)

SeparatorRun ScanBlanks(const uint8_t* bytes, int count) {
  return SeparatorsAvx2<BlankLanes>(bytes, count);
}

SeparatorRun ScanWhitespace(const uint8_t* bytes, int count) {
  return SeparatorsAvx2<WhitespaceLanes>(bytes, count);
}

int ScanTokenBytes(const uint8_t* bytes, int count) {
  return RunAvx2<TokenLanes>(bytes, count);
}

int CountLineFeeds(const uint8_t* bytes, int count) {
  return LineFeedsSse2(bytes, count);
}

int LastLineFeed(const uint8_t* bytes, int count) {
  return LastLineFeedAvx2(bytes, count);
}

#elif defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))

namespace {

// Whether both the processor and the operating system (which must save the
// YMM registers) support AVX2.
bool HasAvx2() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX)) {
    return false;
  }
  unsigned low = 0, high = 0;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  if ((low & 6) != 6) {
    return false;
  }
  return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_AVX2);
}

// Asked on the first long scan only: a check of a few bytes never pays for
// cpuid, which is slow under a hypervisor.
enum WidthKnown : uint8_t { WidthUnknown, WidthSse2, WidthAvx2 };
WidthKnown width = WidthUnknown;

// Whether a scan of count bytes takes AVX2.
bool WideScan(int count) {
  if (count < 128) {
    return false;
  }
  if (width == WidthUnknown) {
    width = HasAvx2() ? WidthAvx2 : WidthSse2;
  }
  return width == WidthAvx2;
}

}  // namespace

SeparatorRun ScanBlanks(const uint8_t* bytes, int count) {
  return WideScan(count) ? SeparatorsAvx2<BlankLanes>(bytes, count)
                         : SeparatorsSse2<BlankLanes>(bytes, count);
}

SeparatorRun ScanWhitespace(const uint8_t* bytes, int count) {
  return WideScan(count) ? SeparatorsAvx2<WhitespaceLanes>(bytes, count)
                         : SeparatorsSse2<WhitespaceLanes>(bytes, count);
}

int ScanTokenBytes(const uint8_t* bytes, int count) {
  return WideScan(count) ? RunAvx2<TokenLanes>(bytes, count)
                         : RunSse2<TokenLanes>(bytes, count);
}

int CountLineFeeds(const uint8_t* bytes, int count) {
  return LineFeedsSse2(bytes, count);
}

int LastLineFeed(const uint8_t* bytes, int count) {
  return WideScan(count) ? LastLineFeedAvx2(bytes, count)
                         : LastLineFeedSse2(bytes, count);
}

#else

SeparatorRun ScanBlanks(const uint8_t* bytes, int count) {
  return ScanBlanksByWords(bytes, count);
}

SeparatorRun ScanWhitespace(const uint8_t* bytes, int count) {
  return ScanWhitespaceByWords(bytes, count);
}

int ScanTokenBytes(const uint8_t* bytes, int count) {
  return ScanTokenBytesByWords(bytes, count);
}

int CountLineFeeds(const uint8_t* bytes, int count) {
  return CountLineFeedsByWords(bytes, count);
}

int LastLineFeed(const uint8_t* bytes, int count) {
  return LastLineFeedByWords(bytes, count);
}

#endif

}  // namespace intcheck
