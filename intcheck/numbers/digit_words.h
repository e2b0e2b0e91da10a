#pragma once

// Digits eight at a time in a 64-bit word, the first byte the lowest (as
// LoadLittleEndian reads them): which of a word's bytes are digits and the
// value they write. The one home of these steps for every parser of digits,
// the integers' and the decimals'.

#include <bit>
#include <cstdint>

#include <intcheck/text/bytes.h>

namespace intcheck {

inline constexpr uint64_t OnesInBytes = 0x0101010101010101u;

// Eight bytes, each XOR '0': a digit becomes its value.
inline uint64_t DigitWord(const uint8_t* bytes) {
  return LoadLittleEndian(bytes) ^ (OnesInBytes * '0');
}

// The number of digits at the start of a DigitWord, 0 to 8. A byte is none
// when it has a high nibble or + 6 carries into it; a carry reaches the next
// byte only from one that is none already, so the first is found exactly.
inline int DigitsInWord(uint64_t word) {
  return std::countr_zero((word | (word + OnesInBytes * 6)) &
                          (OnesInBytes * 0xF0)) >>
         3;
}

// The value of eight digit values, one a byte, the first the most
// significant: pairs joined by *10 and a shift, then pairs of pairs and the
// two halves by one multiplication each.
inline uint64_t EightDigitsValue(uint64_t values) {
  values = values * 10 + (values >> 8);
  constexpr uint64_t Pairs = 0x000000FF000000FFu;
  return ((values & Pairs) * (100 + (uint64_t{1000000} << 32)) +
          ((values >> 16) & Pairs) * (1 + (uint64_t{10000} << 32))) >>
         32;
}

// The value of the first count (0 to 8) digits of a DigitWord: moved up to
// its top, zeros below them.
inline uint64_t WordValue(uint64_t word, int count) {
  return EightDigitsValue((word << ((64 - 8 * count) & 63)) &
                          (0 - uint64_t{count != 0}));
}

}  // namespace intcheck
