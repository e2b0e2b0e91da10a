#pragma once

// A stream read exactly as it is written, as a validator of data reads its
// input: each separator asked for by name, and every refusal told with the
// line and the column (1-based, in bytes) where it lies, also when the
// stream is a pipe. Whitespace is not skipped here: a space, a tab or a
// carriage return where none is asked for is a refusal.

#include <cstdint>

#include <intcheck/library/check_stream.h>
#include <intcheck/text/short_text.h>

namespace intcheck {

// A byte as a message names it, as LookAheadShown does.
ShortText ByteShown(uint8_t byte);

// The byte at the look-ahead as a message names it: "a space", "a tab",
// "a line feed", "a carriage return", a printable ASCII byte in quotes
// ("\"x\""), any other as "byte 0x1a"; at the end "the end of the data".
ShortText LookAheadShown(const CheckStream& stream);

// Ends the check for a problem at the byte of the stream at offset
// (CheckStream::LookAheadOffset, or a token's first byte on the look-ahead's
// line), by the stream's role: the message, then "(line 3, column 7)", in a
// jury's file "(line 3, column 7 of NAME)".
[[noreturn]] void FailAt(const CheckStream& stream, int64_t offset,
                         const ShortText& message);

// Takes one space, the byte 32; anything else is refused.
void ExpectSpace(CheckStream& stream);

// Takes one line feed, the byte 10: a carriage return before it is refused.
void ExpectNewline(CheckStream& stream);

// Refuses anything more in the stream, a line feed or a space included.
void ExpectEnd(CheckStream& stream);

}  // namespace intcheck
