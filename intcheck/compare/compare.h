#pragma once

// The check of a problem whose answer is one integer.

#include <cstdint>

namespace intcheck {

// The contestant's and the jury's values, once read by CompareIntegers.
extern int32_t contestantValue;
extern int32_t juryValue;

// Reads the contestant's 32-bit integer, then the jury's, and ends the check
// with the verdict of their comparison.
[[noreturn]] void CompareIntegers();

// The same for decimal integers of any size. In the classic convention
// they are the tokens of ReadLongInteger, at most 255 bytes; in the others
// tokens of any length, compared as they stream in (CompareIntegerTokens),
// and a long value is shown by its length and the digits around its first
// difference from the other. With spaceChangeSensitive (the package format's
// flag space_change_sensitive) the runs of whitespace before and after the
// value must also be the answer's, byte for byte: the output is otherwise a
// format error, once the values are equal.
[[noreturn]] void CompareIntegersOfAnySize(bool spaceChangeSensitive = false);

}  // namespace intcheck
