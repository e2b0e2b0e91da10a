#pragma once

// The syntax of an integer token: an optional sign, then decimal digits
// within the signed 32-bit range, or "$" and hexadecimal digits forming a
// 32-bit two's-complement pattern (negated modulo 2^32 after "-").

#include <cstdint>

#include <intcheck/text/short_text.h>

namespace intcheck {

// Converts the whole token; false when any of it does not match.
bool ParseInteger(const ShortText& token, int32_t* value);

}  // namespace intcheck
