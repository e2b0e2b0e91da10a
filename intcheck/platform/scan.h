#pragma once

// Scanning bytes with the widest compares the processor offers. A
// contestant's output may end in gigabytes of blanks, or hold a token of
// millions of digits, and passing either must run at the speed of reading
// the file.

#include <cstdint>

namespace intcheck {

// A run of separators at the start of some bytes: its length, and the line
// feeds in it, found in the same pass over the bytes.
struct SeparatorRun {
  int length;
  int lineFeeds;
};

// The run of blanks (tab 9, line feed 10, carriage return 13, space 32) at
// the start of bytes[0..count). Any other byte, byte 26 included, ends it.
SeparatorRun ScanBlanks(const uint8_t* bytes, int count);

// The run of whitespace bytes of the problem package format (tab 9, line
// feed 10, vertical tab 11, form feed 12, carriage return 13, space 32) at
// the start of bytes[0..count).
SeparatorRun ScanWhitespace(const uint8_t* bytes, int count);

// The number of bytes before the first of those six in bytes[0..count): the
// rest of a token of that format, NUL and byte 26 included.
int ScanTokenBytes(const uint8_t* bytes, int count);

// The number of line feeds in bytes[0..count).
int CountLineFeeds(const uint8_t* bytes, int count);

// The place of the last line feed in bytes[0..count), or -1 when there is
// none: where the current line began, found from the end of a buffer that
// may hold a single line of any length.
int LastLineFeed(const uint8_t* bytes, int count);

}  // namespace intcheck
