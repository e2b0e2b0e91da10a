#include <intcheck/platform/scan.h>

#include <cpuid.h>
#include <immintrin.h>

namespace intcheck {

namespace {

constexpr bool IsBlank(uint8_t b) {
  return b == 9 || b == 10 || b == 13 || b == 32;
}

// SSE2, which every x86-64 has: a byte is a blank when it is 32 or 10, or
// when it becomes 13 with bit 2 set (9 and 13 do, nothing else).
__m128i Blanks16(__m128i v) {
  const __m128i spaceOrLf = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(32)),
                                         _mm_cmpeq_epi8(v, _mm_set1_epi8(10)));
  const __m128i tabOrCr =
      _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(4)), _mm_set1_epi8(13));
  return _mm_or_si128(spaceOrLf, tabOrCr);
}

int ScanSse2(const uint8_t* bytes, int count) {
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m128i v =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(Blanks16(v)));
    if (mask != 0xFFFF) {
      return i + __builtin_ctz(~mask);
    }
  }
  while (i < count && IsBlank(bytes[i])) {
    ++i;
  }
  return i;
}

// AVX2: one table look-up per 32 bytes. vpshufb yields table[b & 15] for a
// byte b below 128 and 0 for the others, so b is a blank exactly when the
// look-up gives b back; the unused entries are 0, which no byte with a
// nonzero low nibble equals. The result has 0xFF for each blank.
__attribute__((target("avx2"))) __m256i Blanks32(const uint8_t* at) {
  const __m256i table = _mm256_setr_epi8(
      ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0, ' ', 0, 0, 0,
      0, 0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0);
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, v), v);
}

__attribute__((target("avx2"))) unsigned Mask32(__m256i blanks) {
  return static_cast<unsigned>(_mm256_movemask_epi8(blanks));
}

__attribute__((target("avx2"))) int ScanAvx2(const uint8_t* bytes, int count) {
  int i = 0;
  // 128 bytes a round, one test for all four.
  for (; i + 128 <= count; i += 128) {
    const uint8_t* at = bytes + i;
    const __m256i all = _mm256_and_si256(
        _mm256_and_si256(Blanks32(at), Blanks32(at + 32)),
        _mm256_and_si256(Blanks32(at + 64), Blanks32(at + 96)));
    if (Mask32(all) != 0xFFFFFFFFu) {
      break;
    }
  }
  for (; i + 32 <= count; i += 32) {
    const unsigned mask = Mask32(Blanks32(bytes + i));
    if (mask != 0xFFFFFFFFu) {
      return i + __builtin_ctz(~mask);
    }
  }
  return i + ScanSse2(bytes + i, count - i);
}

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

}  // namespace

int ScanBlanks(const uint8_t* bytes, int count) {
  if (count < 128) {
    return ScanSse2(bytes, count);
  }
  if (width == WidthUnknown) {
    width = HasAvx2() ? WidthAvx2 : WidthSse2;
  }
  return width == WidthAvx2 ? ScanAvx2(bytes, count) : ScanSse2(bytes, count);
}

}  // namespace intcheck
