#pragma once

// Integer tokens of any length compared straight from two streams, piece by
// piece from each stream's buffer: no copy of a token, constant memory, at
// the speed of reading. For a checker whose answers are one or many long
// integers.

#include <intcheck/library/check_stream.h>
#include <intcheck/numbers/decimal.h>
#include <intcheck/numbers/integer_tokens.h>

namespace intcheck {

// Tokens of any kind compared as they stream from the output and the
// answer, in constant memory: what a message shows of each is kept on the
// way, the first bytes and those around the first difference.

// A token of at most ShownTokenBytes is shown whole; a longer one by the
// bytes around the first difference, so that the line stays readable.
inline constexpr int ShownTokenBytes = 40;

// One token as a message shows it, kept while it streams.
struct TokenView {
  int64_t length;
  ShortText head;    // its first ShownTokenBytes bytes
  ShortText before;  // the last bytes before the first difference
  ShortText from;    // bytes from the first difference on
};

// The two tokens being compared, the contestant's (0) and the jury's (1).
struct TokenPair {
  TokenView views[2];
  bool differ;
  int64_t differenceAt;  // 0-based byte of the first difference
  int64_t same;          // bytes equal on both sides before it
};

// Reads the token begun in each stream (BeginToken) to its end, piece by
// piece from their buffers, into *pair; with fold, ASCII letters of either
// case are the same. With numbers set, each side's bytes are fed to
// numbers[side] too.
void StreamTokenPair(CheckStream& output, CheckStream& answer, bool fold,
                     TokenPair* pair, DecimalParser* numbers);

// A token of a pair as a message shows it: quoted whole when short, else
// around the first difference, with its length ("... (N bytes)").
ShortText ShownToken(const TokenPair& pair, int side);

// The place of the first byte where a and b differ in [0, count), or count;
// with fold, ASCII letters of either case are the same.
int FirstTokenDifference(const uint8_t* a, const uint8_t* b, int count,
                         bool fold);

// Appends bytes[0..count) to text as far as limit bytes.
void AppendBytesUpTo(ShortText* text, const uint8_t* bytes, int count,
                     int limit);

// Reads the next token of each stream, left (the contestant's output) and
// right (the jury's answer), as decimal integers of any length
// (ParseLongInteger's syntax) alongside, into comparison, and returns their
// order: below, at or above zero as left's value is less than, equal to or
// greater than right's. comparison->Shown(0) and Shown(1) then show them.
// A problem ends the check by the stream's role, left's first: a missing
// token (ReportNoInteger), then a token that is not an integer
// (ReportTokenProblem); once left's token is found not to be one, right is
// read no further.
int CompareIntegerTokens(CheckStream& left, CheckStream& right,
                         IntegerTokenComparison* comparison);

}  // namespace intcheck
