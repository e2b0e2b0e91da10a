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

// Takes the look-ahead when it is the byte expected and the next one lies in
// the buffer: the usual case, in place; false otherwise, nothing taken.
inline bool TakeExpected(CheckStream& stream, uint8_t expected) {
  // In the classic tokens a byte 26 ends the data: the stream's own path.
  if (stream.current != expected || stream.AtEnd() ||
      stream.position >= stream.filled || !stream.packageTokens) {
    return false;
  }
  stream.line += expected == '\n';
  stream.current = stream.buffer[stream.position++];
  return true;
}

// ExpectSpace and ExpectNewline but for their usual case.
void ExpectByte(CheckStream& stream, uint8_t expected);

// Takes one space, the byte 32; anything else is refused.
inline void ExpectSpace(CheckStream& stream) {
  if (!TakeExpected(stream, ' ')) {
    ExpectByte(stream, ' ');
  }
}

// Takes one line feed, the byte 10: a carriage return before it is refused.
inline void ExpectNewline(CheckStream& stream) {
  if (!TakeExpected(stream, '\n')) {
    ExpectByte(stream, '\n');
  }
}

// Refuses anything more in the stream, a line feed or a space included.
void ExpectEnd(CheckStream& stream);

}  // namespace intcheck
