#pragma once

// Integer tokens of any length compared straight from two streams, piece by
// piece from each stream's buffer: no copy of a token, constant memory, at
// the speed of reading. For a checker whose answers are one or many long
// integers.

#include <intcheck/library/check_stream.h>
#include <intcheck/numbers/integer_tokens.h>

namespace intcheck {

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
