// Must not compile: "é" is not in code page 866. The build's message names
// the reason and the literal.
#include <intcheck/text/short_text.h>

constexpr intcheck::ShortText Comment = intcheck::Text(u8"café");
