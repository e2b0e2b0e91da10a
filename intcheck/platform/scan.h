#pragma once

// Scanning bytes with the widest compares the processor offers. A
// contestant's output may end in gigabytes of blanks, and skipping them must
// run at the speed of reading the file.

#include <cstdint>

namespace intcheck {

// The number of blanks (tab 9, line feed 10, carriage return 13, space 32) at
// the start of bytes[0..count). Any other byte, byte 26 included, ends the run.
int ScanBlanks(const uint8_t* bytes, int count);

}  // namespace intcheck
