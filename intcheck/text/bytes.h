#pragma once

// Bytes read as wider words, the same on every processor.

#include <cstdint>

namespace intcheck {

// The eight bytes from bytes on as one word, the first the lowest. Written
// out so that the compiler makes it one load where that is the order.
inline uint64_t LoadLittleEndian(const uint8_t* bytes) {
  return uint64_t{bytes[0]} | uint64_t{bytes[1]} << 8 |
         uint64_t{bytes[2]} << 16 | uint64_t{bytes[3]} << 24 |
         uint64_t{bytes[4]} << 32 | uint64_t{bytes[5]} << 40 |
         uint64_t{bytes[6]} << 48 | uint64_t{bytes[7]} << 56;
}

}  // namespace intcheck
