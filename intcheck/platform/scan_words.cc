#include <intcheck/platform/scan_words.h>

#include <bit>
#include <cstring>

namespace intcheck {

namespace {

constexpr uint64_t Ones = 0x0101010101010101u;
constexpr uint64_t Highs = 0x8080808080808080u;

// The high bit of each byte of word that equals b; exact, no borrow between
// bytes.
constexpr uint64_t EqualBytes(uint64_t word, uint8_t b) {
  const uint64_t x = word ^ (Ones * b);
  return ~(((x & ~Highs) + ~Highs) | x) & Highs;
}

// The high bit of each byte of word from 9 to 13: word - 9 below 5, each byte
// taken alone (the low seven bits never borrow across a byte).
constexpr uint64_t ControlWhitespaceBytes(uint64_t word) {
  // Bytes 9..13 are below 128; of those, x = b + 119 sets the high bit from
  // b = 9 on, and b + 114 from b = 14 on.
  const uint64_t low = word & ~Highs;
  const uint64_t fromNine = (low + Ones * 119) & Highs;
  const uint64_t fromFourteen = (low + Ones * 114) & Highs;
  return fromNine & ~fromFourteen & ~word & Highs;
}

struct Blanks {
  static uint64_t InRun(uint64_t word) {
    return EqualBytes(word, 9) | EqualBytes(word, 10) | EqualBytes(word, 13) |
           EqualBytes(word, 32);
  }
  static constexpr bool Byte(uint8_t b) {
    return b == 9 || b == 10 || b == 13 || b == 32;
  }
};

struct Whitespace {
  static uint64_t InRun(uint64_t word) {
    return ControlWhitespaceBytes(word) | EqualBytes(word, 32);
  }
  static constexpr bool Byte(uint8_t b) {
    return (b >= 9 && b <= 13) || b == 32;
  }
};

struct TokenBytes {
  static uint64_t InRun(uint64_t word) {
    return ~Whitespace::InRun(word) & Highs;
  }
  static constexpr bool Byte(uint8_t b) { return !Whitespace::Byte(b); }
};

// The line feeds of word: one bit each at the bottom of its byte, which the
// product sums into the top byte.
int WordLineFeeds(uint64_t word) {
  return static_cast<int>(((EqualBytes(word, 10) >> 7) * Ones) >> 56);
}

// Eight bytes at a time; the byte that ends the run is found byte by byte.
template <typename Run>
int ScanRun(const uint8_t* bytes, int count) {
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    if (Run::InRun(word) != Highs) {
      break;
    }
  }
  while (i < count && Run::Byte(bytes[i])) {
    ++i;
  }
  return i;
}

// The same of separators, their line feeds counted in the same pass.
template <typename Run>
SeparatorRun ScanSeparators(const uint8_t* bytes, int count) {
  int i = 0;
  int feeds = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    if (Run::InRun(word) != Highs) {
      break;
    }
    feeds += WordLineFeeds(word);
  }
  for (; i < count && Run::Byte(bytes[i]); ++i) {
    feeds += bytes[i] == 10;
  }
  return {i, feeds};
}

}  // namespace

SeparatorRun ScanBlanksByWords(const uint8_t* bytes, int count) {
  return ScanSeparators<Blanks>(bytes, count);
}

SeparatorRun ScanWhitespaceByWords(const uint8_t* bytes, int count) {
  return ScanSeparators<Whitespace>(bytes, count);
}

int ScanTokenBytesByWords(const uint8_t* bytes, int count) {
  return ScanRun<TokenBytes>(bytes, count);
}

int CountLineFeedsByWords(const uint8_t* bytes, int count) {
  int feeds = 0;
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    feeds += WordLineFeeds(word);
  }
  for (; i < count; ++i) {
    feeds += bytes[i] == 10;
  }
  return feeds;
}

int LastLineFeedByWords(const uint8_t* bytes, int count) {
  int i = count;
  for (; i >= 8; i -= 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i - 8, sizeof word);
    const uint64_t feeds = EqualBytes(word, 10);
    if (feeds != 0) {
      return i - 8 + (63 - std::countl_zero(feeds)) / 8;
    }
  }
  while (i > 0 && bytes[i - 1] != 10) {
    --i;
  }
  return i - 1;
}

}  // namespace intcheck
