// Must not compile: a text of 256 bytes does not fit a ShortText.
#include <intcheck/text/short_text.h>

constexpr intcheck::ShortText Comment = intcheck::Text(
    u8"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"
    u8"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"
    u8"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"
    u8"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
