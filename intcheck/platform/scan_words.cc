#include <intcheck/platform/scan_words.h>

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

constexpr bool IsBlank(uint8_t b) {
  return b == 9 || b == 10 || b == 13 || b == 32;
}

}  // namespace

int ScanBlanksByWords(const uint8_t* bytes, int count) {
  // Eight bytes at a time; the byte that ends the run is found byte by byte.
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, sizeof word);
    const uint64_t blanks = EqualBytes(word, 9) | EqualBytes(word, 10) |
                            EqualBytes(word, 13) | EqualBytes(word, 32);
    if (blanks != Highs) {
      break;
    }
  }
  while (i < count && IsBlank(bytes[i])) {
    ++i;
  }
  return i;
}

}  // namespace intcheck
