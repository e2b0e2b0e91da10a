#pragma once

// The problem package format's default comparison of a contestant's output
// with the jury's answer, token by token: tokens are runs of bytes between
// its six whitespace bytes, compared one by one and as they stream in, so
// that a token of any length takes constant memory; a different number of
// tokens is a rejection. The flags after feedback_dir choose the rules:
// case_sensitive (else ASCII letters fold), space_change_sensitive (every
// whitespace run, leading and trailing ones included, must be the answer's).

#include <intcheck/library/flags.h>

namespace intcheck {

// The rules of a comparison of tokens.
struct TokenRules {
  bool caseSensitive = false;
  bool spaceChangeSensitive = false;
};

// Reads the rules from the flags given (after StartCheck).
void ReadTokenRules(TokenRules* rules);

// Compares the rest of outputStream with the rest of answerStream token by
// token and ends the check: accepted when every token matches and both hold
// as many; otherwise rejected with one line for the judges that says where
// (line and token number) and shows both tokens around their first
// difference, or which side ran out of tokens first.
[[noreturn]] void CompareTokens(const TokenRules& rules);

}  // namespace intcheck
