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
#include <intcheck/text/short_text.h>

namespace intcheck {

inline constexpr char FlagFloatAbsoluteTolerance[] = "float_absolute_tolerance";
inline constexpr char FlagFloatRelativeTolerance[] = "float_relative_tolerance";
inline constexpr char FlagFloatTolerance[] = "float_tolerance";

// The flags the comparison takes besides the two always taken: declared
// (DeclareFlags) before StartCheck.
inline constexpr Flag TokenFlags[] = {{FlagFloatAbsoluteTolerance, true},
                                      {FlagFloatRelativeTolerance, true},
                                      {FlagFloatTolerance, true}};

// The rules of a comparison of tokens.
struct TokenRules {
  bool caseSensitive = false;
  bool spaceChangeSensitive = false;
  DecimalTolerance tolerance;
  // The tolerances as given, for messages.
  ShortText absoluteText;
  ShortText relativeText;

  bool Numbers() const {
    return tolerance.hasAbsolute || tolerance.hasRelative;
  }
};

// Reads the rules from the flags given (after StartCheck, the flags declared
// with TokenFlags). float_tolerance beside another tolerance, or a tolerance
// that is not a number of the grammar at least 0, is a checker error; a flag
// given twice already is (BindFlags).
void ReadTokenRules(TokenRules* rules);

// Compares the rest of outputStream with the rest of answerStream token by
// token and ends the check: accepted when every token matches and both hold
// as many; otherwise rejected with one line for the judges that says where
// (line and token number) and shows both tokens around their first
// difference, or which side ran out of tokens first. An answer that could
// not be opened is a checker error that says why.
[[noreturn]] void CompareTokens(const TokenRules& rules);

}  // namespace intcheck
