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

// The same for decimal integers of any size that fits in a token.
[[noreturn]] void CompareIntegersOfAnySize();

}  // namespace intcheck
