#pragma once

// The scans of scan.h with the compares of x86 processors: SSE2, 16 bytes at
// a time, which every x86-64 has, and AVX2, 32 at a time. Internal to the
// platform library: scan-auto.cc takes AVX2 where the compiler's target
// promises it, and else asks the processor once.
//
// The AVX2 code is compiled for AVX2 whatever the target of the build, and
// calls no code that is not: the compiler then clears the upper halves of
// the registers (vzeroupper) on every way out of it. Were one left set, the
// SSE code that runs next (the line counts, the copies of the C library)
// would pay a state transition on every instruction, which halves the speed
// of skipping blanks; tests/vzeroupper_check.py holds every program to it.

#include <immintrin.h>

#include <cstdint>

#include <intcheck/platform/scan.h>

namespace intcheck {

// Each kind of run: which bytes continue it, one at a time, 16 at a time and
// 32 at a time. The vectors have 0xFF for each byte that continues the run.

// Tab, line feed, carriage return and space: a byte is one when it is 32 or
// 10, or when it becomes 13 with bit 2 set (9 and 13 do, nothing else).
struct BlankLanes {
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
  [[gnu::target("avx2")]] static __m256i InRun32(__m256i v) {
    const __m256i table = _mm256_setr_epi8(
        ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0, ' ', 0, 0, 0,
        0, 0, 0, 0, 0, '\t', '\n', 0, 0, '\r', 0, 0);
    return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, v), v);
  }
  // For each byte 0 when it is a blank other than a line feed, 1 for a line
  // feed, and 16 or more for any other byte (see the note after the lanes).
  [[gnu::target("avx2")]] static __m256i Marks32(__m256i v) {
    constexpr char No = static_cast<char>(0x80);
    const __m256i table =
        _mm256_setr_epi8(' ', No, No, No, No, No, No, No, No, '\t', '\n' ^ 1,
                         No, No, '\r', No, No, ' ', No, No, No, No, No, No, No,
                         No, '\t', '\n' ^ 1, No, No, '\r', No, No);
    return _mm256_xor_si256(_mm256_shuffle_epi8(table, v), v);
  }
};

// The six whitespace bytes: 9 to 13 (b - 9 at most 4, unsigned) and space.
struct WhitespaceLanes {
  static constexpr bool Byte(uint8_t b) {
    return (b >= 9 && b <= 13) || b == 32;
  }
  static __m128i InRun16(__m128i v) {
    const __m128i offset = _mm_sub_epi8(v, _mm_set1_epi8(9));
    const __m128i control =
        _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8(4)), offset);
    return _mm_or_si128(control, _mm_cmpeq_epi8(v, _mm_set1_epi8(32)));
  }
  // The look-up of BlankLanes: each of the six has a low nibble of its own.
  [[gnu::target("avx2")]] static __m256i InRun32(__m256i v) {
    const __m256i table = _mm256_setr_epi8(
        ' ', 0, 0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0, ' ', 0,
        0, 0, 0, 0, 0, 0, 0, '\t', '\n', '\v', '\f', '\r', 0, 0);
    return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, v), v);
  }
  // As BlankLanes::Marks32, of the six.
  [[gnu::target("avx2")]] static __m256i Marks32(__m256i v) {
    constexpr char No = static_cast<char>(0x80);
    const __m256i table =
        _mm256_setr_epi8(' ', No, No, No, No, No, No, No, No, '\t', '\n' ^ 1,
                         '\v', '\f', '\r', No, No, ' ', No, No, No, No, No, No,
                         No, No, '\t', '\n' ^ 1, '\v', '\f', '\r', No, No);
    return _mm256_xor_si256(_mm256_shuffle_epi8(table, v), v);
  }
};

// Marks32 of a run's lanes looks a byte b up by its low nibble as InRun32
// does and gives the entry XOR b. The entry for a byte of the run is that
// byte, so the mark of a run byte is 0, but the line feed's entry is 10 ^ 1,
// so its mark is 1. Any other byte below 128 with the nibble of a run byte
// differs from the entry above the nibble (a mark of 16 or more); one with
// another nibble meets the entry 128 (a mark of 128 or more); a byte of 128
// or more looks up 0 (its mark is itself). Summed with saturation, the marks
// of a block of four vectors stay below 8 in every lane exactly when the
// block is all of the run, and then they count its line feeds.

// The bytes of a token: all but the six.
struct TokenLanes {
  static constexpr bool Byte(uint8_t b) { return !WhitespaceLanes::Byte(b); }
  static __m128i InRun16(__m128i v) {
    return _mm_andnot_si128(WhitespaceLanes::InRun16(v), _mm_set1_epi8(-1));
  }
  [[gnu::target("avx2")]] static __m256i InRun32(__m256i v) {
    return _mm256_andnot_si256(WhitespaceLanes::InRun32(v),
                               _mm256_set1_epi8(-1));
  }
};

// The bits set in the mask of a compare, without the popcnt instruction,
// which not every x86-64 has.
inline int MaskBits(uint32_t mask) {
  mask -= (mask >> 1) & 0x55555555u;
  mask = (mask & 0x33333333u) + ((mask >> 2) & 0x33333333u);
  return static_cast<int>(
      (((mask + (mask >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// The bits of mask below bit n, n below 32.
inline uint32_t MaskBelow(uint32_t mask, int n) {
  return mask & ((uint32_t{1} << n) - 1);
}

// The sum of the 16 bytes of lanes.
inline int SumLanes16(__m128i lanes) {
  const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
  return _mm_cvtsi128_si32(sums) +
         _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
}

[[gnu::target("avx2")]] inline int SumLanes32(__m256i lanes) {
  const __m256i sums = _mm256_sad_epu8(lanes, _mm256_setzero_si256());
  const __m128i halves = _mm_add_epi64(_mm256_castsi256_si128(sums),
                                       _mm256_extracti128_si256(sums, 1));
  return _mm_cvtsi128_si32(halves) +
         _mm_cvtsi128_si32(_mm_unpackhi_epi64(halves, halves));
}

// A run of Lanes at the start of bytes[0..count), the line feeds in it
// counted as it is passed: a whole block of four vectors with one test, its
// line feeds gathered in byte lanes (each lane at most four a block, summed
// before it can pass 255); the block where the run ends, vector by vector.
// Most runs (a separator between two tokens) end in the first vector, which
// is tried alone first.
template <typename Lanes>
SeparatorRun SeparatorsSse2(const uint8_t* bytes, int count) {
  const __m128i lineFeed = _mm_set1_epi8(10);
  int i = 0;
  int feeds = 0;
  bool whole = true;
  if (count >= 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const uint32_t run =
        static_cast<uint32_t>(_mm_movemask_epi8(Lanes::InRun16(v)));
    const uint32_t lf =
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lineFeed)));
    if (run != 0xFFFF) {
      const int length = __builtin_ctz(~run);
      return {length, MaskBits(MaskBelow(lf, length))};
    }
    feeds = MaskBits(lf);
    i = 16;
  }
  while (whole && i + 64 <= count) {
    __m128i lanes = _mm_setzero_si128();
    for (int block = 0; block < 63 && i + 64 <= count; ++block, i += 64) {
      const auto* at = reinterpret_cast<const __m128i*>(bytes + i);
      const __m128i a = _mm_loadu_si128(at);
      const __m128i b = _mm_loadu_si128(at + 1);
      const __m128i c = _mm_loadu_si128(at + 2);
      const __m128i d = _mm_loadu_si128(at + 3);
      const __m128i all =
          _mm_and_si128(_mm_and_si128(Lanes::InRun16(a), Lanes::InRun16(b)),
                        _mm_and_si128(Lanes::InRun16(c), Lanes::InRun16(d)));
      if (_mm_movemask_epi8(all) != 0xFFFF) {
        whole = false;
        break;
      }
      lanes = _mm_sub_epi8(
          lanes, _mm_add_epi8(_mm_add_epi8(_mm_cmpeq_epi8(a, lineFeed),
                                           _mm_cmpeq_epi8(b, lineFeed)),
                              _mm_add_epi8(_mm_cmpeq_epi8(c, lineFeed),
                                           _mm_cmpeq_epi8(d, lineFeed))));
    }
    feeds += SumLanes16(lanes);
  }
  for (; i + 16 <= count; i += 16) {
    const __m128i v =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    const uint32_t run =
        static_cast<uint32_t>(_mm_movemask_epi8(Lanes::InRun16(v)));
    const uint32_t lf =
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lineFeed)));
    if (run != 0xFFFF) {
      const int length = __builtin_ctz(~run);
      return {i + length, feeds + MaskBits(MaskBelow(lf, length))};
    }
    feeds += MaskBits(lf);
  }
  for (; i < count && Lanes::Byte(bytes[i]); ++i) {
    feeds += bytes[i] == 10;
  }
  return {i, feeds};
}

// The same 32 bytes a vector, each whole block tested and its line feeds
// counted by the sum of its marks (Marks32), in fewer operations a vector
// than a compare for each. The bytes after the last whole vector are taken
// one by one: nothing here calls code compiled without AVX.
template <typename Lanes>
[[gnu::target("avx2")]] SeparatorRun SeparatorsAvx2(const uint8_t* bytes,
                                                    int count) {
  const __m256i lineFeed = _mm256_set1_epi8(10);
  // A lane of a block's summed marks with any of these bits is not all run.
  const __m256i notRun = _mm256_set1_epi8(static_cast<char>(0xF8));
  int i = 0;
  int feeds = 0;
  bool whole = true;
  if (count >= 32) {
    const __m256i v =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes));
    const uint32_t run =
        static_cast<uint32_t>(_mm256_movemask_epi8(Lanes::InRun32(v)));
    const uint32_t lf = static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(v, lineFeed)));
    if (run != 0xFFFFFFFFu) {
      const int length = __builtin_ctz(~run);
      return {length, MaskBits(MaskBelow(lf, length))};
    }
    feeds = MaskBits(lf);
    i = 32;
  }
  while (whole && i + 128 <= count) {
    __m256i lanes = _mm256_setzero_si256();
    for (int block = 0; block < 63 && i + 128 <= count; ++block, i += 128) {
      const auto* at = reinterpret_cast<const __m256i*>(bytes + i);
      const __m256i a = _mm256_loadu_si256(at);
      const __m256i b = _mm256_loadu_si256(at + 1);
      const __m256i c = _mm256_loadu_si256(at + 2);
      const __m256i d = _mm256_loadu_si256(at + 3);
      const __m256i marks = _mm256_adds_epu8(
          _mm256_adds_epu8(Lanes::Marks32(a), Lanes::Marks32(b)),
          _mm256_adds_epu8(Lanes::Marks32(c), Lanes::Marks32(d)));
      if (!_mm256_testz_si256(marks, notRun)) {
        whole = false;
        break;
      }
      lanes = _mm256_add_epi8(lanes, marks);
    }
    feeds += SumLanes32(lanes);
  }
  for (; i + 32 <= count; i += 32) {
    const __m256i v =
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i));
    const uint32_t run =
        static_cast<uint32_t>(_mm256_movemask_epi8(Lanes::InRun32(v)));
    const uint32_t lf = static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(v, lineFeed)));
    if (run != 0xFFFFFFFFu) {
      const int length = __builtin_ctz(~run);
      return {i + length, feeds + MaskBits(MaskBelow(lf, length))};
    }
    feeds += MaskBits(lf);
  }
  for (; i < count && Lanes::Byte(bytes[i]); ++i) {
    feeds += bytes[i] == 10;
  }
  return {i, feeds};
}

// A run of Lanes with no count of line feeds: the bytes of a token.
template <typename Lanes>
int RunSse2(const uint8_t* bytes, int count) {
  int i = 0;
  if (count >= 16) {
    const uint32_t first =
        static_cast<uint32_t>(_mm_movemask_epi8(Lanes::InRun16(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)))));
    if (first != 0xFFFF) {
      return __builtin_ctz(~first);
    }
    i = 16;
  }
  for (; i + 64 <= count; i += 64) {
    const auto* at = reinterpret_cast<const __m128i*>(bytes + i);
    const __m128i all =
        _mm_and_si128(_mm_and_si128(Lanes::InRun16(_mm_loadu_si128(at)),
                                    Lanes::InRun16(_mm_loadu_si128(at + 1))),
                      _mm_and_si128(Lanes::InRun16(_mm_loadu_si128(at + 2)),
                                    Lanes::InRun16(_mm_loadu_si128(at + 3))));
    if (_mm_movemask_epi8(all) != 0xFFFF) {
      break;
    }
  }
  for (; i + 16 <= count; i += 16) {
    const uint32_t mask =
        static_cast<uint32_t>(_mm_movemask_epi8(Lanes::InRun16(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i)))));
    if (mask != 0xFFFF) {
      return i + __builtin_ctz(~mask);
    }
  }
  while (i < count && Lanes::Byte(bytes[i])) {
    ++i;
  }
  return i;
}

template <typename Lanes>
[[gnu::target("avx2")]] uint32_t RunMask32(const uint8_t* at) {
  return static_cast<uint32_t>(_mm256_movemask_epi8(Lanes::InRun32(
      _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)))));
}

template <typename Lanes>
[[gnu::target("avx2")]] int RunAvx2(const uint8_t* bytes, int count) {
  int i = 0;
  if (count >= 32) {
    const uint32_t first = RunMask32<Lanes>(bytes);
    if (first != 0xFFFFFFFFu) {
      return __builtin_ctz(~first);
    }
    i = 32;
  }
  for (; i + 128 <= count; i += 128) {
    const auto* at = reinterpret_cast<const __m256i*>(bytes + i);
    const __m256i all = _mm256_and_si256(
        _mm256_and_si256(Lanes::InRun32(_mm256_loadu_si256(at)),
                         Lanes::InRun32(_mm256_loadu_si256(at + 1))),
        _mm256_and_si256(Lanes::InRun32(_mm256_loadu_si256(at + 2)),
                         Lanes::InRun32(_mm256_loadu_si256(at + 3))));
    if (static_cast<uint32_t>(_mm256_movemask_epi8(all)) != 0xFFFFFFFFu) {
      break;
    }
  }
  for (; i + 32 <= count; i += 32) {
    const uint32_t mask = RunMask32<Lanes>(bytes + i);
    if (mask != 0xFFFFFFFFu) {
      return i + __builtin_ctz(~mask);
    }
  }
  while (i < count && Lanes::Byte(bytes[i])) {
    ++i;
  }
  return i;
}

// The line feeds in bytes[0..count): each subtracts one (-1 is 0xFF) from
// its lane's byte counter, summed into the total before a lane can wrap.
inline int LineFeedsSse2(const uint8_t* bytes, int count) {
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
    feeds += SumLanes16(lanes);
  }
  for (; i < count; ++i) {
    feeds += bytes[i] == 10;
  }
  return feeds;
}

// The place of the last line feed in bytes[0..count), or -1: four vectors
// at a time from the end with one test, then the vector that holds it.
inline int LastLineFeedSse2(const uint8_t* bytes, int count) {
  const __m128i lineFeed = _mm_set1_epi8(10);
  int i = count;
  for (; i >= 64; i -= 64) {
    const auto* at = reinterpret_cast<const __m128i*>(bytes + i - 64);
    const __m128i any = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(_mm_loadu_si128(at), lineFeed),
                     _mm_cmpeq_epi8(_mm_loadu_si128(at + 1), lineFeed)),
        _mm_or_si128(_mm_cmpeq_epi8(_mm_loadu_si128(at + 2), lineFeed),
                     _mm_cmpeq_epi8(_mm_loadu_si128(at + 3), lineFeed)));
    if (_mm_movemask_epi8(any) != 0) {
      break;
    }
  }
  for (; i >= 16; i -= 16) {
    const uint32_t mask =
        static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i - 16)),
            lineFeed)));
    if (mask != 0) {
      return i - 16 + 31 - __builtin_clz(mask);
    }
  }
  while (i > 0 && bytes[i - 1] != 10) {
    --i;
  }
  return i - 1;
}

// The same 32 bytes a vector, four at a time; the bytes before the first
// whole vector one by one.
[[gnu::target("avx2")]] inline int LastLineFeedAvx2(const uint8_t* bytes,
                                                    int count) {
  const __m256i lineFeed = _mm256_set1_epi8(10);
  int i = count;
  for (; i >= 128; i -= 128) {
    const auto* at = reinterpret_cast<const __m256i*>(bytes + i - 128);
    const __m256i any = _mm256_or_si256(
        _mm256_or_si256(
            _mm256_cmpeq_epi8(_mm256_loadu_si256(at), lineFeed),
            _mm256_cmpeq_epi8(_mm256_loadu_si256(at + 1), lineFeed)),
        _mm256_or_si256(
            _mm256_cmpeq_epi8(_mm256_loadu_si256(at + 2), lineFeed),
            _mm256_cmpeq_epi8(_mm256_loadu_si256(at + 3), lineFeed)));
    if (!_mm256_testz_si256(any, any)) {
      break;
    }
  }
  for (; i >= 32; i -= 32) {
    const uint32_t mask = static_cast<uint32_t>(_mm256_movemask_epi8(
        _mm256_cmpeq_epi8(_mm256_loadu_si256(
                              reinterpret_cast<const __m256i*>(bytes + i - 32)),
                          lineFeed)));
    if (mask != 0) {
      return i - 32 + 31 - __builtin_clz(mask);
    }
  }
  while (i > 0 && bytes[i - 1] != 10) {
    --i;
  }
  return i - 1;
}

}  // namespace intcheck
