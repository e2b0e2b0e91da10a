/*
 * A compile-time lookup table that turns a decimal exponent into its scale with one array read, in
 * place of a loop of multiplications.
 */
#pragma once

// The powers of ten that fit in 64 bits unsigned, 10^0 to 10^19: the scales
// of the digit parsers and of the decimals' fast comparisons.

#include <cstdint>

namespace intcheck {

inline constexpr uint64_t PowersOfTen64[20] = {1u,
                                               10u,
                                               100u,
                                               1000u,
                                               10000u,
                                               100000u,
                                               1000000u,
                                               10000000u,
                                               100000000u,
                                               1000000000u,
                                               10000000000u,
                                               100000000000u,
                                               1000000000000u,
                                               10000000000000u,
                                               100000000000000u,
                                               1000000000000000u,
                                               10000000000000000u,
                                               100000000000000000u,
                                               1000000000000000000u,
                                               10000000000000000000u};

}  // namespace intcheck
