// Must not compile in a classic build: "é" is not in code page 866. The
// build's message names its code point. Built for another convention it
// compiles, and the comment holds it as UTF-8.
#include <intcheck/library/comment.h>

constexpr intcheck::Comment Message = u8"café";
