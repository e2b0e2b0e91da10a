#pragma once

// The problem package format's default comparison of a contestant's output
// with the jury's answer, token by token: tokens are runs of bytes between
// its six whitespace bytes, compared one by one and as they stream in, so
// that a token of any length takes constant memory; a different number of
// tokens is a rejection. The flags after feedback_dir choose the rules:
// case_sensitive (else ASCII letters fold), space_change_sensitive (every
// whitespace run, leading and trailing ones included, must be the answer's)
// and the tolerances: with float_absolute_tolerance ε, float_relative_tolerance
// ε or float_tolerance ε (both), each answer token that is a number of the
// grammar (intcheck/numbers/decimal.h; integers are numbers) is compared as
// one, exactly: accepted when |s - a| <= ε, or <= ε·|a|, within either when
// both are set. The contestant's token must then be a number too.

#include <intcheck/library/flags.h>
#include <intcheck/numbers/decimal.h>
#include <intcheck/readers/readers.h>
#include <intcheck/text/short_text.h>

namespace intcheck {

// The flags the comparison takes besides the two always taken, the
// tolerances' (readers/readers.h): declared (DeclareFlags) before
// StartCheck.
inline constexpr const Flag (&TokenFlags)[3] = ToleranceFlags;

// The rules of a comparison of tokens.
struct TokenRules {
  bool caseSensitive = false;
  bool spaceChangeSensitive = false;
  DecimalTolerance tolerance;
  // The tolerances for messages.
  ToleranceTexts shown;

  bool Numbers() const {
    return tolerance.hasAbsolute || tolerance.hasRelative;
  }
};

// Reads the rules from the flags given (after StartCheck, the flags declared
// with TokenFlags), the tolerance by ToleranceFromFlags with none when no
// tolerance flag is given.
void ReadTokenRules(TokenRules* rules);

// Compares the rest of outputStream with the rest of answerStream token by
// token and ends the check: accepted when every token matches and both hold
// as many; otherwise rejected with one line for the judges that says where
// (line and token number) and shows both tokens around their first
// difference, or which side ran out of tokens first. An answer that could
// not be opened is a checker error that says why.
[[noreturn]] void CompareTokens(const TokenRules& rules);

}  // namespace intcheck
