#pragma once

// Floating-point tokens as exact decimal values: their grammar, and whether
// one lies within a bound of another, decided without rounding. Internal to
// the readers.

#include <intcheck/text/short_text.h>

namespace intcheck {

// Whether the text is a floating-point number of the problem package
// format's grammar (see Real in readers.h).
bool IsRealGrammar(const ShortText& text);

// Whether |output - answer| <= bound, or, when relative, <= bound *
// |answer|; each text follows the grammar. An exponent beyond 10^15 in
// magnitude counts as 10^15.
bool WithinBound(const ShortText& output, const ShortText& answer,
                 const ShortText& bound, bool relative);

}  // namespace intcheck
