#include <intcheck/platform/scan.h>

#include <cpuid.h>
#include <immintrin.h>

namespace intcheck {

namespace {

// Each kind of run: which bytes continue it, 16 at a time with SSE2 (which
// every x86-64 has), 32 at a time with AVX2, and one at a time. The vectors
// have 0xFF for each byte that continues the run.

// Tab, line feed, carriage return and space: a byte is one when it is 32 or
// 10, or when it becomes 13 with bit 2 set (9 and 13 do, nothing else).
struct Blanks {
  static constexpr bool Byte(uint8_t b) {
    return b == 9 || b == 10 || b == 13 || b == 32;
  }
  static __m128i InRun16(__m128i v) {
    const __m128i spaceOrLf =
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(32)),
                     _mm_cmpeq_epi8(v, _mm_set1_epi8(10)));
    const __m128i tabOrCr =
        _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(4)), _mm_set1_epi8(13));
    return _mm_or_si128(spaceOrLf, tabOrCr);
  }
  // vpshufb yields table[b & 15] for a byte b below 128 and 0 for the others,
  // so b is in the set exactly when the look-up gives b back; the unused
  // entries are 0, which no byte with a nonzero low nibble equals.
  __attribute__((target("avx2"))) static __m256i InRun32(__m256i v) {
    const __m256i table = _mm256_setr_epi8(
        ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0, ' ', 0, 0, 0,
        0, 0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0);
    return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, v), v);
  }
};

// The six whitespace bytes: 9 to 13 (b - 9 at most 4, unsigned) and space.
struct Whitespace {
  static constexpr bool Byte(uint8_t b) {
    return (b >= 9 && b <= 13) || b == 32;
  }
  static __m128i InRun16(__m128i v) {
    const __m128i offset = _mm_sub_epi8(v, _mm_set1_epi8(9));
    const __m128i control =
        _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(4)), offset);
    return _mm_or_si128(control, _mm_cmpeq_epi8(v, _mm_set1_epi8(32)));
  }
  // The look-up of Blanks: each of the six has a low nibble of its own.
  __attribute__((target("avx2"))) static __m256i InRun32(__m256i v) {
    const __m256i table = _mm256_setr_epi8(
        ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0, ' ', 0,
        0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0);
    return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, v), v);
  }
};

// The bytes of a token: all but the six.
struct TokenBytes {
  static constexpr bool Byte(uint8_t b) { return !Whitespace::Byte(b); }
  static __m128i InRun16(__m128i v) {
    return _mm_andnot_si128(Whitespace::InRun16(v), _mm_set1_epi8(-1));
  }
  __attribute__((target("avx2"))) static __m256i InRun32(__m256i v) {
    return _mm256_andnot_si256(Whitespace::InRun32(v), _mm256_set1_epi8(-1));
  }
};

template <typename Run>
int ScanSse2(const uint8_t* bytes, int count) {
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    const __m128i v =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    const unsigned mask =
        static_cast<unsigned>(_mm_movemask_epi8(Run::InRun16(v)));
    if (mask != 0xFFFF) {
      return i + __builtin_ctz(~mask);
    }
  }
  while (i < count && Run::Byte(bytes[i])) {
    ++i;
  }
  return i;
}

template <typename Run>
__attribute__((target("avx2"))) __m256i InRunAt(const uint8_t* at) {
  return Run::InRun32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)));
}

__attribute__((target("avx2"))) unsigned Mask32(__m256i inRun) {
  return static_cast<unsigned>(_mm256_movemask_epi8(inRun));
}

template <typename Run>
__attribute__((target("avx2"))) int ScanAvx2(const uint8_t* bytes, int count) {
  int i = 0;
  // 128 bytes a round, one test for all four.
  for (; i + 128 <= count; i += 128) {
    const uint8_t* at = bytes + i;
    const __m256i all = _mm256_and_si256(
        _mm256_and_si256(InRunAt<Run>(at), InRunAt<Run>(at + 32)),
        _mm256_and_si256(InRunAt<Run>(at + 64), InRunAt<Run>(at + 96)));
    if (Mask32(all) != 0xFFFFFFFFu) {
      break;
    }
  }
  for (; i + 32 <= count; i += 32) {
    const unsigned mask = Mask32(InRunAt<Run>(bytes + i));
    if (mask != 0xFFFFFFFFu) {
      return i + __builtin_ctz(~mask);
    }
  }
  return i + ScanSse2<Run>(bytes + i, count - i);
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

template <typename Run>
int Scan(const uint8_t* bytes, int count) {
  if (count < 128) {
    return ScanSse2<Run>(bytes, count);
  }
  if (width == WidthUnknown) {
    width = HasAvx2() ? WidthAvx2 : WidthSse2;
  }
  return width == WidthAvx2 ? ScanAvx2<Run>(bytes, count)
                            : ScanSse2<Run>(bytes, count);
}

}  // namespace

int ScanBlanks(const uint8_t* bytes, int count) {
  return Scan<Blanks>(bytes, count);
}

int ScanWhitespace(const uint8_t* bytes, int count) {
  return Scan<Whitespace>(bytes, count);
}

int ScanTokenBytes(const uint8_t* bytes, int count) {
  return Scan<TokenBytes>(bytes, count);
}

int CountLineFeeds(const uint8_t* bytes, int count) {
  // SSE2: each line feed subtracts one (-1 is 0xFF) from its lane's byte
  // counter, summed into the total before a lane can wrap past 255.
  int feeds = 0;
  int i = 0;
  const __m128i lineFeed = _mm_set1_epi8(10);
  while (i + 16 <= count) {
    __m128i lanes = _mm_setzero_si128();
    for (int round = 0; round < 255 && i + 16 <= count; ++round, i += 16) {
      const __m128i v =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
      lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(v, lineFeed));
    }
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    feeds += _mm_cvtsi128_si32(sums) +
             _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
  }
  for (; i < count; ++i) {
    feeds += bytes[i] == 10;
  }
  return feeds;
}

}  // namespace intcheck
